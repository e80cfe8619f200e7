// Four clients say anything to the room and chat service; all that it answers must be well formed.
// Build with: protocol/rooms.proto protocol/wire.cpp server/allowance.cpp server/chat/channels.cpp
// Build with: server/rooms/lobby.cpp
// Build with: server/rooms/property_table.cpp server/rooms/room.cpp server/rooms/switchboard.cpp
// Build with: -lprotobuf-lite -lfmt
#include <cstdlib>
#include <functional>

#include "fuzz/steps.h"
#include "server/log.h"
#include "server/rooms/switchboard.h"

void server::Log(LogLevel, std::string_view) {}

namespace {

namespace wire = protocol::wire;
using protocol::Delivery;
using Receiver = protocol::Transport::Receiver;

constexpr int kPeers = 4;
// The last peer, which Arrive sends to the chat; 0 to 2 go to the room.
constexpr int kChatter = 3;

class ScriptedTransport final : public protocol::Transport {
 public:
  // The switchboard asks for its events, so `next` must be set before each Tick; calling an empty
  // std::function throws.
  void Receive(Receiver& receiver) override { next(receiver); }
  void Send(int, std::string_view bytes, Delivery) override {
    wire::ServerPacket packet;
    // Every answer passes here, whichever peer it is for, and has to be within the size limit and
    // parse as a packet.
    if (bytes.size() > protocol::kMaxServerPacket || !protocol::Parse(bytes, packet)) std::abort();
  }
  void Flush() override {}
  void Close(int) override {}
  std::size_t Unacknowledged(int) const override { return 0; }
  // Peers 0 and 2 share one address, 1 and 3 the other, so the server also meets several clients
  // behind one address.
  std::uint32_t AddressOf(int peer) const override { return peer % 2; }
  int Port() const override { return 0; }
  std::uint64_t BytesIn() const override { return 0; }
  std::uint64_t BytesOut() const override { return 0; }

  std::function<void(Receiver&)> next;
};

// Takes a peer into the chat or the one room, which chance alone would seldom manage.
void Arrive(Receiver& receiver, int peer) {
  // The hello and the join travel in one packet, the hello first, so a single event takes the peer
  // all the way in.
  wire::ClientPacket packet;
  wire::Hello& hello = *packet.add_messages()->mutable_hello();
  hello.set_protocol_version(protocol::kRoomProtocolVersion);
  peer == kChatter ? hello.set_chat_application("a") : hello.set_region("eu");
  wire::Join& join = *packet.add_messages()->mutable_join();
  // With one name for all, the first to come creates the room and the later ones join it.
  join.set_way(wire::Join::OR_CREATE);
  join.add_lobby_keys("k");
  join.mutable_room()->set_name("r");
  join.mutable_room()->set_open(true);
  join.mutable_room()->set_visible(true);
  receiver.OnOpened(peer);
  receiver.OnPacket(peer, packet.SerializeAsString(), Delivery::Reliable);
}

void Play(Receiver& receiver, const fuzz::Step& step) {
  // The choice is split by bits: two for the peer, three for the action and, in the caller, three
  // for the time. So 45 is peer 1 (45 % 4), action 3 (11 % 8), a raw unreliable packet, and the
  // clock moves by 1 (45 >> 5).
  const int peer = step.choice % kPeers;
  switch (step.choice / kPeers % 8) {
    case 0:
      return Arrive(receiver, peer);
    case 1:
      return receiver.OnOpened(peer);
    case 2:
      return receiver.OnClosed(peer);
    case 3:
      return receiver.OnPacket(peer, step.bytes, Delivery::Unreliable);
    default:
      wire::ClientMessage message;
      // Bytes that do not parse send nothing, but the tick still runs and time still passes.
      if (protocol::Parse(step.bytes, message))
        receiver.OnPacket(peer, protocol::Pack(message), Delivery::Reliable);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScriptedTransport transport;
  server::Switchboard switchboard(transport);
  double now = 0;
  transport.next = [](Receiver& receiver) {
    // Peer 2 is left out, so the steps also have a peer that has not yet opened.
    for (const int peer : {0, 1, kChatter}) Arrive(receiver, peer);
  };
  switchboard.Tick(now);
  for (const fuzz::Step& step : fuzz::Steps(data, size)) {
    // The lambda refers to this turn's step, so it is replaced on each turn before the Tick that
    // runs it.
    transport.next = [&](Receiver& receiver) { Play(receiver, step); };
    switchboard.Tick(now += step.choice >> 5);
  }
  return 0;
}
