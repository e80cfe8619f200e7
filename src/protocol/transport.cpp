#include "protocol/transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace protocol {
namespace {

// Lost reliable packets must not hold up the unreliable ones, so each kind has a channel. An empty
// packet is the transport's own: a goodbye on the reliable channel, a sign of life on the other.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr std::size_t kChannels = 2;

constexpr double kSilenceLimit = 9;
// A handshake's first datagram needs no answer, so its source may be forged; left alone, ENet keeps the
// attempt for some 30 s, and it counts against its address's share of the peers.
constexpr double kHandshakeLimit = 5;
constexpr double kSignOfLifeInterval = 0.5;
constexpr double kUpkeepInterval = 0.1;
// A flood must not keep the caller from sending.
constexpr double kLongestReceive = 0.05;
constexpr std::size_t kMaxUnacknowledged = 2 * kMaxServerPacket;
constexpr int kServerSocketBuffer = 4 * 1024 * 1024;
constexpr enet_uint32 kNeverMs = 1'000'000'000;

ENetAddress Resolve(const Address& address) {
  [[maybe_unused]] static const int started = enet_initialize();
  ENetAddress resolved{.port = static_cast<enet_uint16>(address.port)};
  if (enet_address_set_host(&resolved, address.host.c_str()) != 0) {
    throw std::runtime_error(fmt::format("unknown host {}", address.host));
  }
  return resolved;
}

// ENet doubles the wait after every loss, which on a bad line soon stalls a channel for many seconds.
void LimitResendWait(ENetPeer& peer) {
  const enet_uint32 limit = std::max<enet_uint32>(300, 2 * peer.roundTripTime);
  ENetList* sent = &peer.sentReliableCommands;
  for (ENetListIterator i = enet_list_begin(sent); i != enet_list_end(sent); i = enet_list_next(i)) {
    auto* command = reinterpret_cast<ENetOutgoingCommand*>(i);
    command->roundTripTimeout = std::min(command->roundTripTimeout, limit);
    peer.nextTimeout = peer.host->serviceTime;
  }
}

enum class Role { Listens, Connects };

class EnetTransport final : public Transport {
 public:
  // Without `bindAt`, any address and port.
  EnetTransport(const ENetAddress* bindAt, int maxPeers, Role role)
      : peers_(maxPeers), host_(enet_host_create(bindAt, maxPeers, kChannels, 0, 0)) {
    if (!host_) throw std::runtime_error(std::strerror(errno));
    host_->maximumPacketSize = role == Role::Listens ? kMaxClientPacket : kMaxServerPacket;
    host_->maximumWaitingData = 4 * host_->maximumPacketSize;
    if (role == Role::Connects) return;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBuffer);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBuffer);
  }

  ~EnetTransport() override {
    for (std::size_t peer = 0; peer < peers_.size(); ++peer) Close(static_cast<int>(peer));
    enet_host_destroy(host_);
  }

  // ENet counts the peers of the address in its table before it takes a new one, and answers nothing
  // when there are this many.
  void LimitPeersOfOneAddress(int peers) { host_->duplicatePeers = peers; }

  void Dial(const ENetAddress& address) {
    Adopt(*enet_host_connect(host_, &address, kChannels, 0));
    Flush();
  }

  void Receive(Receiver& receiver) override {
    now_ = SteadySeconds();
    ENetEvent event;
    while (SteadySeconds() < now_ + kLongestReceive && enet_host_service(host_, &event, 0) > 0) {
      Handle(event, receiver);
    }
    if (now_ < nextUpkeep_) return;
    nextUpkeep_ = now_ + kUpkeepInterval;
    for (std::size_t peer = 0; peer < peers_.size(); ++peer) {
      if (peers_[peer].inUse) {
        LookAfter(static_cast<int>(peer), receiver);
      } else {
        EndAStaleHandshake(static_cast<int>(peer));
      }
    }
  }

  void Send(int peer, std::string_view bytes, Delivery delivery) override {
    Peer& state = peers_[peer];
    if (!state.inUse) return;
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    state.lastSent = now_;
    state.unacknowledged += bytes.size();
    packet->userData = &state;
    packet->freeCallback = [](ENetPacket* done) {
      static_cast<Peer*>(done->userData)->unacknowledged -= done->dataLength;
    };
    // ENet applies the limit on what may come in to what goes out as well.
    const std::size_t limit = std::exchange(host_->maximumPacketSize, kMaxServerPacket);
    if (enet_peer_send(&host_->peers[peer], reliable ? kReliableChannel : kUnreliableChannel, packet) != 0) {
      enet_packet_destroy(packet);
    }
    host_->maximumPacketSize = limit;
  }

  void Flush() override {
    enet_host_flush(host_);
    bytesIn_ += std::exchange(host_->totalReceivedData, 0);
    bytesOut_ += std::exchange(host_->totalSentData, 0);
  }

  void Close(int peer) override {
    if (!peers_[peer].inUse) return;
    // ENet's own goodbye would make the other end throw away what it has received but not yet read.
    Send(peer, {}, Delivery::Reliable);
    Flush();
    Forget(peer);
  }

  std::uint32_t AddressOf(int peer) const override { return host_->peers[peer].address.host; }
  int Port() const override { return host_->address.port; }
  std::uint64_t BytesIn() const override { return bytesIn_; }
  std::uint64_t BytesOut() const override { return bytesOut_; }

 private:
  struct Peer {
    bool inUse = false;
    double lastHeard = 0;
    double lastSent = 0;
    std::size_t unacknowledged = 0;
    double handshakeSince = 0;  // 0 while none is under way
  };

  void Adopt(ENetPeer& peer) {
    Peer& state = peers_[peer.incomingPeerID];
    state.inUse = true;
    state.handshakeSince = 0;
    state.lastHeard = now_;
    // Silence is judged in LookAfter.
    enet_peer_timeout(&peer, kNeverMs, kNeverMs, kNeverMs);
  }

  void Forget(int peer) {
    peers_[peer].inUse = false;
    enet_peer_reset(&host_->peers[peer]);
  }

  void Handle(const ENetEvent& event, Receiver& receiver) {
    const int peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Adopt(*event.peer);
      // Nothing is thrown away to spare the line. The handshake would fail on this value.
      event.peer->packetThrottleDeceleration = 0;
      receiver.OnOpened(peer);
      return;
    }
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet,
                                                                             enet_packet_destroy);
    if (!peers_[peer].inUse) return;
    peers_[peer].lastHeard = now_;
    const bool reliable = event.channelID == kReliableChannel;
    if (packet && packet->dataLength > 0) {
      receiver.OnPacket(peer, {reinterpret_cast<const char*>(packet->data), packet->dataLength},
                        reliable ? Delivery::Reliable : Delivery::Unreliable);
    } else if (!packet || reliable) {
      Forget(peer);
      receiver.OnClosed(peer);
    }
  }

  // Until its handshake ends, a peer is ENet's alone. Upkeep sees it within a tenth of a second of its start.
  void EndAStaleHandshake(int peer) {
    ENetPeer& opening = host_->peers[peer];
    double& since = peers_[peer].handshakeSince;
    if (opening.state == ENET_PEER_STATE_DISCONNECTED) {
      since = 0;
    } else if (since == 0) {
      since = now_;
    } else if (now_ - since > kHandshakeLimit) {
      since = 0;
      enet_peer_reset(&opening);
    }
  }

  void LookAfter(int peer, Receiver& receiver) {
    const Peer& state = peers_[peer];
    if (now_ - state.lastHeard > kSilenceLimit || state.unacknowledged > kMaxUnacknowledged) {
      enet_peer_disconnect_now(&host_->peers[peer], 0);
      Forget(peer);
      receiver.OnClosed(peer);
      return;
    }
    if (now_ - state.lastSent > kSignOfLifeInterval) Send(peer, {}, Delivery::Unreliable);
    LimitResendWait(host_->peers[peer]);
  }

  std::vector<Peer> peers_;
  ENetHost* host_;
  double now_ = SteadySeconds();
  double nextUpkeep_ = 0;
  std::uint64_t bytesIn_ = 0;
  std::uint64_t bytesOut_ = 0;
};

}  // namespace

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Address Address::Parse(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon != std::string_view::npos && colon > 0) {
    int port = 0;
    const char* end = text.data() + text.size();
    const bool whole = std::from_chars(text.data() + colon + 1, end, port).ptr == end;
    if (whole && port > 0 && port <= 65535) return {std::string(text.substr(0, colon)), port};
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not HOST:PORT", text));
}

std::unique_ptr<Transport> Transport::Listen(const Address& address, int maxPeers, int peersPerAddress) {
  const ENetAddress resolved = Resolve(address);
  try {
    auto transport = std::make_unique<EnetTransport>(&resolved, maxPeers, Role::Listens);
    transport->LimitPeersOfOneAddress(peersPerAddress);
    return transport;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on UDP {}:{}: {}", address.host, address.port, error.what()));
  }
}

std::unique_ptr<Transport> Transport::Connect(const Address& address, const std::string& from) {
  const ENetAddress resolved = Resolve(address);
  std::optional<ENetAddress> local;
  if (!from.empty()) local = Resolve({from, 0});
  auto transport = std::make_unique<EnetTransport>(local ? &*local : nullptr, 1, Role::Connects);
  transport->Dial(resolved);
  return transport;
}

}  // namespace protocol
