#include "support/room_flood.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Tally = RoomFlood::Tally;

// A host has at most 4095 peers.
constexpr int kPeersPerHost = 4000;
// Thousands of attempts in the same instant would overflow the server's socket, and so lose the other
// players' datagrams too, which no server can prevent: this floods its table of peers instead.
constexpr int kDialsPerPass = 500;
constexpr auto kPass = 10ms;
// A server without a limit answers thousands at once.
constexpr int kSocketBuffer = 4 * 1024 * 1024;
constexpr std::size_t kChannels = 2;

struct HostCloser {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, HostCloser>;

ENetAddress LoopbackAddress(const std::string& host, int port) {
  in_addr bytes{};
  if (inet_pton(AF_INET, host.c_str(), &bytes) != 1 || ntohl(bytes.s_addr) >> 24 != 127) {
    throw std::runtime_error(host + " is not a loopback address");
  }
  return {.host = bytes.s_addr, .port = static_cast<enet_uint16>(port)};
}

struct Line {
  Host host;
  int undialled = 0;
};

void Dial(Line& line, const ENetAddress& server, int& allowance) {
  for (; line.undialled > 0 && allowance > 0; --line.undialled, --allowance) {
    ENetPeer* peer = enet_host_connect(line.host.get(), &server, kChannels, 0);
    // Milliseconds: an attempt without an answer is soon given up, and made again.
    if (peer) enet_peer_timeout(peer, 0, 1000, 3000);
  }
}

void Serve(Line& line, Tally& tally) {
  ENetEvent event;
  while (enet_host_service(line.host.get(), &event, 0) > 0) {
    bool ended = event.type == ENET_EVENT_TYPE_DISCONNECT;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      ++tally.open;
      ++tally.decided;
      event.peer->data = &tally;
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // The server's goodbye is an empty packet on the reliable channel; the rest are signs of life.
      ended = event.packet->dataLength == 0 && event.channelID == 0;
      enet_packet_destroy(event.packet);
      if (ended) enet_peer_reset(event.peer);
    }
    if (!ended) continue;
    // An attempt that never opened was given up.
    if (std::exchange(event.peer->data, nullptr)) {
      --tally.open;
    } else {
      ++tally.decided;
    }
    ++line.undialled;
  }
}

void Flood(const std::stop_token& stop, std::vector<Line>& lines, const ENetAddress& server,
           Clock::time_point end, Tally& tally) {
  while (!stop.stop_requested() && Clock::now() < end) {
    int allowance = kDialsPerPass;
    for (Line& line : lines) {
      Dial(line, server, allowance);
      Serve(line, tally);
    }
    std::this_thread::sleep_for(kPass);
  }
}

}  // namespace

RoomFlood::RoomFlood(int port, const FloodOptions& options) {
  [[maybe_unused]] static const int started = enet_initialize();
  const ENetAddress local = LoopbackAddress(options.from, 0);
  const ENetAddress server = LoopbackAddress("127.0.0.1", port);
  std::vector<Line> lines;
  for (int left = options.connections; left > 0; left -= kPeersPerHost) {
    const int peers = std::min(left, kPeersPerHost);
    const Line& line = lines.emplace_back(Host(enet_host_create(&local, peers, kChannels, 0, 0)), peers);
    if (!line.host) throw std::runtime_error("cannot open a socket for the flood");
    enet_socket_set_option(line.host->socket, ENET_SOCKOPT_RCVBUF, kSocketBuffer);
  }
  thread_ =
      std::jthread([this, lines = std::move(lines), server, end = Clock::now() + options.lasting](
                       const std::stop_token& stop) mutable { Flood(stop, lines, server, end, tally_); });
}

void LeaveHandshakes(int port, const std::string& from, int count) {
  [[maybe_unused]] static const int started = enet_initialize();
  const ENetAddress local = LoopbackAddress(from, 0);
  const ENetAddress server = LoopbackAddress("127.0.0.1", port);
  const Host host(enet_host_create(&local, count, kChannels, 0, 0));
  if (!host) throw std::runtime_error("cannot open a socket for the handshakes");
  for (int n = 0; n < count; ++n) enet_host_connect(host.get(), &server, kChannels, 0);
  // Destroying the host sends nothing more, and nobody answers at its port.
  enet_host_flush(host.get());
}

struct Bystander::Peers {
  Host host;
  static inline thread_local Bystander* updating = nullptr;

  // Each datagram, before ENet looks at it: its commands, one after the other.
  static int ENET_CALLBACK Look(ENetHost* host, ENetEvent* /*event*/) {
    if (updating == nullptr) return 0;
    const enet_uint8* data = host->receivedData;
    const std::size_t size = host->receivedDataLength;
    if (size < 2) return 0;
    std::size_t at = (data[0] & (ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8)) != 0 ? 4 : 2;
    while (at + sizeof(ENetProtocolCommandHeader) <= size) {
      const int command = data[at] & ENET_PROTOCOL_COMMAND_MASK;
      const std::size_t fixed = enet_protocol_command_size(data[at]);
      if (fixed == 0 || at + fixed > size) break;
      // Where a command carries data, the data follows its fixed part, which gives its length.
      std::size_t carried = 0;
      const bool fragment = command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
                            command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
      if (fragment || (command >= ENET_PROTOCOL_COMMAND_SEND_RELIABLE &&
                       command <= ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED)) {
        const std::size_t length = fragment ? 6 : fixed - 2;
        carried = static_cast<std::size_t>((data[at + length] << 8) | data[at + length + 1]);
      }
      if (command == ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT) ++updating->bandwidthLimits_;
      if (command == ENET_PROTOCOL_COMMAND_PING) ++updating->pings_;
      if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE && carried == 0) ++updating->signsOfLife_;
      at += fixed + carried;
    }
    return 0;
  }
};

Bystander::Bystander(int port, const std::string& from) {
  [[maybe_unused]] static const int started = enet_initialize();
  const ENetAddress local = LoopbackAddress(from, 0);
  const ENetAddress server = LoopbackAddress("127.0.0.1", port);
  peers_ = std::make_unique<Peers>(Host(enet_host_create(&local, 1, kChannels, 0, 0)));
  if (!peers_->host) throw std::runtime_error("cannot open a socket for the bystander");
  peers_->host->intercept = &Peers::Look;
  if (!enet_host_connect(peers_->host.get(), &server, kChannels, 0))
    throw std::runtime_error("cannot begin a handshake");
  enet_host_flush(peers_->host.get());
}

Bystander::~Bystander() = default;

void Bystander::Say(const std::string& bytes) {
  // The transport's first byte of a reliable packet says whether more parts follow it: 0, none.
  ENetPacket* packet = enet_packet_create(nullptr, bytes.size() + 1, ENET_PACKET_FLAG_RELIABLE);
  packet->data[0] = 0;
  std::memcpy(packet->data + 1, bytes.data(), bytes.size());
  if (enet_peer_send(&peers_->host->peers[0], 0, packet) != 0) {
    enet_packet_destroy(packet);
    throw std::runtime_error("the bystander cannot say anything yet");
  }
  enet_host_flush(peers_->host.get());
}

void Bystander::Update() {
  Peers::updating = this;
  ENetEvent event;
  while (enet_host_service(peers_->host.get(), &event, 0) > 0) {
    opened_ = opened_ || event.type == ENET_EVENT_TYPE_CONNECT;
    closed_ = closed_ || event.type == ENET_EVENT_TYPE_DISCONNECT;
    if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
    // The server's goodbye is an empty packet on the reliable channel.
    closed_ = closed_ || (event.packet->dataLength == 0 && event.channelID == 0);
    enet_packet_destroy(event.packet);
  }
  Peers::updating = nullptr;
}

}  // namespace support
