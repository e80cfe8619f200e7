#include "protocol/transport.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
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
// A peer that has data on its way and acknowledges none of it for this long, in round trips, is ended:
// nothing else that it sends keeps it. Within these bounds in seconds: no sooner than silence would end it,
// as a client held up on a busy machine neither acknowledges nor speaks for a while, and late enough for a
// slow line that loses a packet and its resend in a row.
constexpr double kDeafRoundTrips = 8;
constexpr double kFewestDeafSeconds = kSilenceLimit;
constexpr double kMostDeafSeconds = 16;
// A handshake's first datagram needs no answer, so its source may be forged; left alone, ENet keeps the
// attempt for some 30 s, and it counts against its address's share of the peers.
constexpr double kHandshakeLimit = 5;
constexpr double kSignOfLifeInterval = 0.5;
constexpr double kUpkeepInterval = 0.1;
// ENet asks a peer that it has not heard from for this long for a round trip, a datagram and an
// acknowledgement back. Signs of life keep the line open both ways, so this only keeps the round trip known:
// at ENet's own half second it was the most that a quiet peer cost.
constexpr enet_uint32 kPingIntervalMs = 2000;
constexpr double kResendInterval = 0.02;
// A flood must not keep the caller from sending.
constexpr double kLongestReceive = 0.02;
// While more has arrived than the transport could take in, a peer's silence or what it has not acknowledged
// may lie in its socket: no peer is judged on them then.
constexpr double kBehind = 0.2;
constexpr std::size_t kMaxUnacknowledged = 2 * kMaxServerPacket;
// A longer reliable packet goes in parts, so that ENet never holds more of a peer's data than its window:
// ENet looks through all that it holds for a peer each time it sends, and each time it takes in a new
// connection. Each part begins with whether more follow.
constexpr std::size_t kPart = 16 * 1024;
constexpr char kLastPart = 0;
constexpr char kMorePart = 1;
// Of a peer's data in ENet's hands: less than its window, 64 kB, so that ENet never walks past commands that
// the window holds back.
constexpr std::size_t kHeldForAPeer = 56 * 1024;
// ENet sends one datagram to each peer in a pass over all its peers, and passes again while any peer has
// more: a peer is handed at most this much at each flush, new or sent again, so a flush takes a dozen passes.
constexpr std::size_t kMostAFlush = kPart + 1;
// Of reliable data handed to ENet at each flush, new or sent again, shared evenly by the IP addresses that
// have some waiting. At a flush each 8 ms, the thread sends at most some 30 MB a second of it, and keeps half
// of its time for the rest.
constexpr std::size_t kBytesPerFlush = 256 * 1024;
constexpr std::size_t kAtOnce = 1200;
// What an address's share may save up: a flush's, or two parts where that is less.
constexpr double kMostShare = 2.0 * (kPart + 1);
// Before the first resend, in milliseconds: about a tick, so that a loss on loopback costs little.
constexpr enet_uint32 kShortestResendWaitMs = 10;
constexpr enet_uint32 kLongestResendCheckMs = 1000;
// While whoever pays for a peer owes, what it would have sent again waits, and is looked at this often.
constexpr enet_uint32 kUnpaidResendCheckMs = 100;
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

// ENet doubles the wait after every loss, which on a bad line soon stalls a channel for many seconds: the
// wait for a resend grows with each try up to twice the round trip, or 300 ms on a quick line.
enet_uint32 FirstResendWait(const ENetPeer& peer) {
  return std::max(kShortestResendWaitMs, peer.roundTripTime + 4 * peer.roundTripTimeVariance);
}

enet_uint32 ResendWait(const ENetPeer& peer, int sendAttempts) {
  const enet_uint32 limit = std::max<enet_uint32>(300, 2 * peer.roundTripTime);
  const int doublings = std::clamp(sendAttempts - 1, 0, 8);
  return std::min(limit, FirstResendWait(peer) << doublings);
}

enum class Role { Listens, Connects };

// Packets in order, which takes no memory until it is first used: the transport has one for every peer that
// it may have.
class PacketQueue {
 public:
  bool empty() const { return first_ == packets_.size(); }
  ENetPacket* front() const { return packets_[first_]; }
  void push_back(ENetPacket* packet) { packets_.push_back(packet); }
  void pop_front() {
    if (++first_ < packets_.size()) return;
    packets_.clear();
    first_ = 0;
  }
  std::vector<ENetPacket*> TakeAll() {
    packets_.erase(packets_.begin(), packets_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
    return std::exchange(packets_, {});
  }

 private:
  std::vector<ENetPacket*> packets_;
  std::size_t first_ = 0;
};

class EnetTransport final : public Transport {
 public:
  // Without `bindAt`, any address and port.
  EnetTransport(const ENetAddress* bindAt, int maxPeers, Role role)
      : role_(role),
        incomingLimit_(role == Role::Listens ? kMaxClientPacket : kMaxServerPacket),
        peers_(maxPeers),
        host_(enet_host_create(bindAt, maxPeers, kChannels, 0, 0)) {
    if (!host_) throw std::runtime_error(std::strerror(errno));
    host_->maximumPacketSize = incomingLimit_;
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
    bool more = true;
    // Each call to service looks at every peer, to send, before and after it reads up to 256 datagrams; so
    // what those datagrams bring is handed over first, without looking at the peers again for each.
    while (SteadySeconds() < now_ + kLongestReceive) {
      // Within a second of any peer's opening or end, ENet tells every peer again what bandwidth it may use,
      // in a reliable command to each: 4,000 datagrams at once, and as many acknowledgements back, for a
      // crowd's arrival or a single connection. Neither side limits its bandwidth, so it would only repeat
      // what the handshake told.
      host_->recalculateBandwidthLimits = 0;
      if (enet_host_check_events(host_, &event) <= 0 && enet_host_service(host_, &event, 0) <= 0) {
        more = false;
        break;
      }
      Handle(event, receiver);
    }
    if (!more) caughtUp_ = now_;
    if (now_ >= nextResend_) {
      nextResend_ = now_ + kResendInterval;
      SendAgain(receiver);
    }
    LookAfterSome(receiver);
  }

  void Send(int peer, std::string_view bytes, Delivery delivery) override {
    Peer& state = peers_[peer];
    if (!state.inUse) return;
    if (delivery == Delivery::Unreliable) return Hand(peer, Packet(state, bytes, 0));
    if (bytes.empty()) return Queue(peer, Packet(state, {}, ENET_PACKET_FLAG_RELIABLE));
    // A packet of the size of a datagram, to a peer with nothing waiting, goes at once: so do a room's
    // relays.
    const bool atOnce = bytes.size() <= kAtOnce && state.queue.empty() && HeldByEnet(state) < kHeldForAPeer;
    for (std::size_t at = 0; at < bytes.size(); at += kPart) {
      const std::string_view part = bytes.substr(at, kPart);
      ENetPacket* packet = Packet(state, {}, ENET_PACKET_FLAG_RELIABLE, part.size() + 1);
      packet->data[0] = static_cast<enet_uint8>(at + kPart < bytes.size() ? kMorePart : kLastPart);
      std::memcpy(packet->data + 1, part.data(), part.size());
      if (atOnce) {
        Hand(peer, packet);
      } else {
        Queue(peer, packet);
      }
    }
  }

  void Flush() override {
    // What went at once, a room's relays among them, goes before the queued bulk that the flush hands out.
    FlushEnet();
    HandOver();
    FlushEnet();
  }

  void Close(int peer) override {
    Peer& state = peers_[peer];
    if (!state.inUse) return;
    while (!state.queue.empty() && HeldByEnet(state) < kHeldForAPeer) HandNext(peer);
    // ENet's own goodbye would make the other end throw away what it has received but not yet read.
    Hand(peer, Packet(state, {}, ENET_PACKET_FLAG_RELIABLE));
    FlushEnet();
    Forget(peer);
  }

  std::size_t Unacknowledged(int peer) const override { return peers_[peer].unacknowledged; }
  std::uint32_t AddressOf(int peer) const override { return host_->peers[peer].address.host; }
  int Port() const override { return host_->address.port; }
  std::uint64_t BytesIn() const override { return bytesIn_; }
  std::uint64_t BytesOut() const override { return bytesOut_; }

 private:
  struct Peer {
    bool inUse = false;
    double lastHeard = 0;
    double lastSent = 0;
    // Handed to this transport and not yet acknowledged, whether still in `queue` or with ENet.
    std::size_t unacknowledged = 0;
    double handshakeSince = 0;  // 0 while none is under way
    // Reliable packets that ENet is not yet given, and their bytes.
    PacketQueue queue;
    std::size_t queued = 0;
    bool waiting = false;          // in its address's `Share::peers`
    bool inFlight = false;         // in `inFlight_`
    enet_uint32 nextResendMs = 0;  // before which none of its reliable data is due to be sent again
    std::string assembling;        // the parts so far of a reliable packet
  };

  void FlushEnet() {
    enet_host_flush(host_);
    bytesIn_ += std::exchange(host_->totalReceivedData, 0);
    bytesOut_ += std::exchange(host_->totalSentData, 0);
  }

  static std::size_t HeldByEnet(const Peer& state) { return state.unacknowledged - state.queued; }

  ENetPacket* Packet(Peer& state, std::string_view bytes, enet_uint32 flags, std::size_t size = 0) {
    ENetPacket* packet = enet_packet_create(bytes.empty() ? nullptr : bytes.data(),
                                            bytes.empty() ? size : bytes.size(), flags);
    state.unacknowledged += packet->dataLength;
    packet->userData = &state;
    packet->freeCallback = [](ENetPacket* done) {
      static_cast<Peer*>(done->userData)->unacknowledged -= done->dataLength;
    };
    return packet;
  }

  void Queue(int peer, ENetPacket* packet) {
    Peer& state = peers_[peer];
    state.queue.push_back(packet);
    state.queued += packet->dataLength;
    if (!std::exchange(state.waiting, true)) shares_[AddressOf(peer)].peers.push_back(peer);
  }

  void HandNext(int peer) {
    Peer& state = peers_[peer];
    ENetPacket* packet = state.queue.front();
    state.queue.pop_front();
    state.queued -= packet->dataLength;
    Hand(peer, packet);
  }

  // ENet resends a reliable command after a wait of its own; here the wait is ours (SendAgain), so that each
  // resend can be paid for.
  void Hand(int peer, ENetPacket* packet) {
    peers_[peer].lastSent = now_;
    const bool reliable = (packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
    ENetPeer& to = host_->peers[peer];
    // ENet applies the limit on what may come in to what goes out as well.
    const std::size_t limit = std::exchange(host_->maximumPacketSize, kMaxServerPacket);
    const int sent = enet_peer_send(&to, reliable ? kReliableChannel : kUnreliableChannel, packet);
    host_->maximumPacketSize = limit;
    if (sent != 0) return enet_packet_destroy(packet);
    // Beyond a datagram, ENet sends even an unreliable packet in reliable fragments.
    ENetList* outgoing = &to.outgoingCommands;
    for (ENetListIterator i = enet_list_previous(enet_list_end(outgoing)); i != enet_list_end(outgoing);
         i = enet_list_previous(i)) {
      auto* command = reinterpret_cast<ENetOutgoingCommand*>(i);
      if (command->packet != packet) break;
      command->roundTripTimeout = kNeverMs;
    }
    Peer& state = peers_[peer];
    const enet_uint32 due = enet_time_get() + ResendWait(to, 1);
    if (!state.inFlight) {
      state.inFlight = true;
      state.nextResendMs = due;
      inFlight_.push_back(peer);
    } else if (ENET_TIME_LESS(due, state.nextResendMs)) {
      state.nextResendMs = due;
    }
  }

  // Each address with reliable data waiting hands ENet an even share of each flush, its connections in turn,
  // as far as their windows take it. What a share does not cover of the next packet waits for the next flush,
  // and so do the address's connections after it: a flush looks at what it hands out, not at all that waits.
  void HandOver() {
    bool any = false;
    for (auto& [address, share] : shares_) {
      share.waiting = std::exchange(share.sendsAgain, false) || !share.peers.empty();
      any = any || share.waiting;
    }
    if (!any) return;
    std::erase_if(shares_, [](const auto& entry) { return !entry.second.waiting; });
    const double each = static_cast<double>(kBytesPerFlush) / static_cast<double>(shares_.size());
    for (auto& [address, share] : shares_) {
      share.left = std::min(share.left + each, std::max(each, kMostShare));
      for (std::size_t turns = share.peers.size(); turns > 0; --turns) {
        const int peer = share.peers.front();
        Peer& state = peers_[peer];
        if (!state.queue.empty() && static_cast<double>(state.queue.front()->dataLength) > share.left) break;
        share.peers.pop_front();
        for (std::size_t handed = 0; !state.queue.empty() && handed < kMostAFlush &&
                                     static_cast<double>(state.queue.front()->dataLength) <= share.left &&
                                     HeldByEnet(state) < kHeldForAPeer;) {
          handed += state.queue.front()->dataLength;
          share.left -= static_cast<double>(state.queue.front()->dataLength);
          HandNext(peer);
        }
        if (state.queue.empty()) {
          state.waiting = false;
        } else {
          share.peers.push_back(peer);
        }
      }
    }
  }

  // What a peer has not acknowledged within its wait goes again, at the cost of whoever pays for the peer:
  // until they may pay, it waits. Sent commands are in the order of their sending.
  void SendAgain(Receiver& receiver) {
    const enet_uint32 nowMs = enet_time_get();
    for (std::size_t turns = inFlight_.size(); turns > 0; --turns) {
      const int peer = inFlight_.front();
      inFlight_.pop_front();
      ENetPeer& to = host_->peers[peer];
      ENetList* sent = &to.sentReliableCommands;
      if (!peers_[peer].inUse || (enet_list_empty(sent) && enet_list_empty(&to.outgoingCommands))) {
        peers_[peer].inFlight = false;
        continue;
      }
      inFlight_.push_back(peer);
      Peer& state = peers_[peer];
      if (ENET_TIME_LESS(nowMs, state.nextResendMs)) continue;
      due_.clear();
      std::size_t bytes = 0;
      enet_uint32 next = nowMs + kLongestResendCheckMs;
      const enet_uint32 first = ResendWait(to, 1);
      for (ENetListIterator i = enet_list_begin(sent); i != enet_list_end(sent); i = enet_list_next(i)) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(i);
        const enet_uint32 wait = ResendWait(to, command->sendAttempts);
        if (ENET_TIME_DIFFERENCE(nowMs, command->sentTime) < wait) {
          if (ENET_TIME_LESS(command->sentTime + wait, next)) next = command->sentTime + wait;
          // The rest were sent later, and none waits less than the first time.
          if (ENET_TIME_DIFFERENCE(nowMs, command->sentTime) < first) break;
          continue;
        }
        if (command->packet == nullptr) continue;
        // The rest is due at the next look.
        if (bytes >= kMostAFlush) {
          next = nowMs;
          break;
        }
        due_.push_back(command);
        bytes += command->fragmentLength + enet_protocol_command_size(command->command.header.command);
      }
      state.nextResendMs = next;
      if (due_.empty()) continue;
      // From the address's share of the flushes, as what goes for the first time is.
      Share& share = shares_[AddressOf(peer)];
      if (share.left < static_cast<double>(bytes)) {
        share.sendsAgain = true;
        state.nextResendMs = nowMs;
        continue;
      }
      if (!receiver.MaySendAgain(peer, bytes)) {
        state.nextResendMs = nowMs + kUnpaidResendCheckMs;
        continue;
      }
      share.left -= static_cast<double>(bytes);
      // As ENet itself puts back what it sends again; it goes at the next flush, and waits again from there.
      const ENetListIterator front = enet_list_begin(&to.outgoingCommands);
      for (ENetOutgoingCommand* command : due_) {
        to.reliableDataInTransit -= command->fragmentLength;
        ++to.packetsLost;
        enet_list_insert(front, enet_list_remove(&command->outgoingCommandList));
      }
      if (ENET_TIME_LESS(nowMs + first, state.nextResendMs)) state.nextResendMs = nowMs + first;
    }
  }

  void Adopt(ENetPeer& peer) {
    Peer& state = peers_[peer.incomingPeerID];
    state.inUse = true;
    state.handshakeSince = 0;
    state.lastHeard = now_;
    state.assembling.clear();
    // Silence is judged in LookAfter.
    enet_peer_timeout(&peer, kNeverMs, kNeverMs, kNeverMs);
    if (role_ == Role::Listens) enet_peer_ping_interval(&peer, kPingIntervalMs);
  }

  void Forget(int peer) {
    Peer& state = peers_[peer];
    state.inUse = false;
    if (std::exchange(state.waiting, false)) std::erase(shares_[AddressOf(peer)].peers, peer);
    for (ENetPacket* packet : state.queue.TakeAll()) enet_packet_destroy(packet);
    state.queued = 0;
    state.assembling.clear();
    enet_peer_reset(&host_->peers[peer]);
  }

  void End(int peer, Receiver& receiver) {
    enet_peer_disconnect_now(&host_->peers[peer], 0);
    Forget(peer);
    receiver.OnClosed(peer);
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
    Peer& state = peers_[peer];
    if (!state.inUse) return;
    state.lastHeard = now_;
    const bool reliable = event.channelID == kReliableChannel;
    if (!packet || (reliable && packet->dataLength == 0)) {
      Forget(peer);
      receiver.OnClosed(peer);
      return;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(packet->data), packet->dataLength);
    if (bytes.empty()) return;
    if (!reliable) return receiver.OnPacket(peer, bytes, Delivery::Unreliable);
    const std::string_view part = bytes.substr(1);
    if ((bytes[0] != kLastPart && bytes[0] != kMorePart) ||
        state.assembling.size() + part.size() > incomingLimit_) {
      return End(peer, receiver);
    }
    if (bytes[0] == kMorePart) {
      state.assembling += part;
    } else if (state.assembling.empty()) {
      receiver.OnPacket(peer, part, Delivery::Reliable);
    } else {
      const std::string whole = std::move(state.assembling) + std::string(part);
      state.assembling.clear();
      receiver.OnPacket(peer, whole, Delivery::Reliable);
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

  // ENet clears a peer's earliest timeout at each acknowledgement; SendAgain leaves it to this. What is to go
  // again may all be back in ENet's queue, and in ours, rather than on its way.
  bool IsDeaf(const Peer& state, ENetPeer& peer) {
    if (role_ != Role::Listens || state.unacknowledged == 0) {
      peer.earliestTimeout = 0;
      return false;
    }
    const enet_uint32 nowMs = std::max<enet_uint32>(1, enet_time_get());
    if (peer.earliestTimeout == 0) peer.earliestTimeout = nowMs;
    const double seconds =
        std::clamp(kDeafRoundTrips * peer.roundTripTime / 1000, kFewestDeafSeconds, kMostDeafSeconds);
    return ENET_TIME_DIFFERENCE(nowMs, peer.earliestTimeout) > seconds * 1000;
  }

  // Each peer is looked at once in each interval, a slice of them at each call, so that the signs of life
  // and ends that upkeep sends come a few at a time rather than in a spurt of thousands.
  void LookAfterSome(Receiver& receiver) {
    upkeepDue_ = std::min(upkeepDue_ + (now_ - lastUpkeep_) / kUpkeepInterval, 1.0);
    lastUpkeep_ = now_;
    const auto count = static_cast<std::size_t>(upkeepDue_ * static_cast<double>(peers_.size()));
    upkeepDue_ -= static_cast<double>(count) / static_cast<double>(peers_.size());
    for (std::size_t turn = 0; turn < count; ++turn) {
      const int peer = static_cast<int>(nextLookedAt_);
      nextLookedAt_ = (nextLookedAt_ + 1) % peers_.size();
      if (peers_[peer].inUse) {
        LookAfter(peer, receiver);
      } else {
        EndAStaleHandshake(peer);
      }
    }
  }

  void LookAfter(int peer, Receiver& receiver) {
    const Peer& state = peers_[peer];
    if (now_ - caughtUp_ > kBehind) {
      if (now_ - state.lastSent > kSignOfLifeInterval) Send(peer, {}, Delivery::Unreliable);
      return;
    }
    if (now_ - state.lastHeard > kSilenceLimit || state.unacknowledged > kMaxUnacknowledged ||
        IsDeaf(state, host_->peers[peer])) {
      return End(peer, receiver);
    }
    if (now_ - state.lastSent > kSignOfLifeInterval) Send(peer, {}, Delivery::Unreliable);
  }

  Role role_;
  std::size_t incomingLimit_;  // of a packet, in bytes
  std::vector<Peer> peers_;
  ENetHost* host_;
  std::deque<int> inFlight_;  // peers that may have reliable data to send again
  struct Share {
    double left = 0;  // bytes
    bool waiting = false;
    bool sendsAgain = false;  // has something to send again that its share did not cover
    std::deque<int> peers;    // with packets in their queues, in their turns
  };
  std::unordered_map<std::uint32_t, Share> shares_;  // by address
  std::vector<ENetOutgoingCommand*> due_;
  double now_ = SteadySeconds();
  double lastUpkeep_ = now_;
  double upkeepDue_ = 0;  // of a whole round of the peers
  std::size_t nextLookedAt_ = 0;
  double nextResend_ = 0;
  double caughtUp_ = 0;  // when all that had arrived was last taken in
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
