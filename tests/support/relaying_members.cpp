/*
 * Fills one room with members on loopback and, once all have joined, has each send calls at a
 * steady rate. A single thread updates them in turn, and the shared tally tells it when the room
 * is complete. Each member greets, joins on its welcome, and counts the calls that reach it and
 * the bytes of what others have written.
 */
#include "support/relaying_members.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "support/greeting.h"

namespace support {
namespace {

namespace wire = protocol::wire;
using protocol::SteadySeconds;

constexpr std::uint32_t kSceneView = 1;
// Sent by SendCall and looked for in OnPacket, so calls of other names are not counted.
constexpr std::uint32_t kCallName = 7;

}  // namespace

class RelayingMembers::Line final : private protocol::Transport::Receiver {
 public:
  Line(int port, const MemberOptions& options, Tally& tally)
      : options_(options),
        tally_(tally),
        transport_(protocol::Transport::Connect({"127.0.0.1", port}, options.from)) {}

  void Update(bool allIn) {
    transport_->Receive(*this);
    const double now = SteadySeconds();
    if (allIn && inRoom_ && !ended_) {
      // The schedule starts when all are in, so the time spent waiting for others does not turn
      // into a heap of overdue calls.
      if (next_ == 0) next_ = now;
      // A late pass sends each call that has come due, which keeps the rate: at 10 a second, a
      // pass 0.25 s late sends three.
      for (; next_ <= now; next_ += 1 / options_.callsPerSecond) SendCall();
    }
    transport_->Flush();
  }

 private:
  void OnOpened(int) override { Send(PlayerHello(options_.version, options_.region)); }

  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (message.has_welcome_time_ms()) Join();
      if (message.has_joined()) {
        // Kept to tell the member's own writes from those of others below.
        you_ = message.joined().you();
        inRoom_ = true;
        // Nothing here lowers it, so a member that ends later does not silence the rest.
        ++tally_.inRoom;
      }
      if (message.has_call() && message.call().name() == kCallName) ++tally_.callsReceived;
      // What the member wrote itself is no echo from another and is left out.
      if (message.has_written() && message.written().writer() != you_) {
        echoBytes_ += static_cast<long>(protocol::Pack(message).size());
        // Raises the shared figure to this member's total if that is greater: 900 replaces 700,
        // while 500 changes nothing. A failed exchange loads the current value into `most`, and
        // the comparison runs again.
        long most = tally_.mostEchoBytes;
        while (echoBytes_ > most && !tally_.mostEchoBytes.compare_exchange_weak(most, echoBytes_)) continue;
      }
    }
  }

  void OnClosed(int) override {
    ended_ = true;
    ++tally_.ended;
  }

  void Join() {
    wire::ClientMessage message;
    wire::Join& join = *message.mutable_join();
    join.set_way(wire::Join::OR_CREATE);
    join.mutable_room()->set_name(options_.room);
    join.mutable_room()->set_open(true);
    join.mutable_player()->set_name("honest");
    Send(message);
  }

  void SendCall() {
    wire::ClientMessage message;
    message.mutable_call()->set_view(kSceneView);
    message.mutable_call()->set_name(kCallName);
    // The count is shared by the members, so successive calls carry 0 to 999 whoever sends them,
    // and the 1001st carries 0 again.
    message.mutable_call()->add_arguments()->set_integer(static_cast<std::int32_t>(tally_.callsSent % 1000));
    Send(message);
    ++tally_.callsSent;
  }

  void Send(const wire::ClientMessage& message) {
    wire::ClientPacket packet;
    *packet.add_messages() = message;
    transport_->Send(0, packet.SerializeAsString(), protocol::Delivery::Reliable);
  }

  const MemberOptions& options_;
  Tally& tally_;
  std::unique_ptr<protocol::Transport> transport_;
  std::uint32_t you_ = 0;
  bool inRoom_ = false;
  bool ended_ = false;
  long echoBytes_ = 0;
  // When the next call is due, in SteadySeconds; 0 until the first pass with all in.
  double next_ = 0;
};

RelayingMembers::RelayingMembers(int port, const MemberOptions& options) : options_(options) {
  in_addr bytes{};
  if (inet_pton(AF_INET, options.from.c_str(), &bytes) != 1 || ntohl(bytes.s_addr) >> 24 != 127) {
    throw std::runtime_error(options.from + " is not a loopback address");
  }
  // Each line keeps a reference to options_, so the caller's object may go after this.
  for (int n = 0; n < options.members; ++n) lines_.push_back(std::make_unique<Line>(port, options_, tally_));
  thread_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      // Read once a pass, so all members act on the same answer. If one never gets in, no calls
      // are sent at all.
      const bool allIn = tally_.inRoom == options_.members;
      for (const auto& line : lines_) line->Update(allIn);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
}

// The thread must be done with the lines and the tally before they are destroyed.
RelayingMembers::~RelayingMembers() { thread_ = {}; }

}  // namespace support
