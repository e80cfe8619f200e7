#include "support/arrivals.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <enet/enet.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "support/greeting.h"

namespace support {
namespace {

namespace wire = protocol::wire;

// The loopback addresses whose datagrams lose their acknowledgements, in network order.
std::mutex deafMutex;
std::set<std::uint32_t> deafAddresses;
std::atomic<int> deafCount = 0;

bool IsDeaf(int socket) {
  if (deafCount == 0) return false;
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
    return false;
  const std::scoped_lock lock(deafMutex);
  return deafAddresses.contains(local.sin_addr.s_addr);
}

std::uint16_t Read16(const std::uint8_t* at) {
  std::uint16_t value;
  std::memcpy(&value, at, sizeof value);
  return ntohs(value);
}

// Leaves out the acknowledgements of data, in place, and returns the new size. Those of the handshake and of
// pings (on channel 0xFF) stay, so that the connection opens.
std::size_t WithoutAcknowledgements(std::uint8_t* data, std::size_t size) {
  if (size < 2) return size;
  const std::uint16_t peer = Read16(data);
  if (peer & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return size;
  std::size_t at = peer & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader)
                                                              : offsetof(ENetProtocolHeader, sentTime);
  std::size_t kept = at;
  while (at + sizeof(ENetProtocolCommandHeader) <= size) {
    const std::uint8_t command = data[at];
    const std::uint8_t channel = data[at + 1];
    std::size_t length = enet_protocol_command_size(command);
    if (length == 0 || at + length > size) break;
    switch (command & ENET_PROTOCOL_COMMAND_MASK) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        length += Read16(data + at + offsetof(ENetProtocolSendReliable, dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        length += Read16(data + at + offsetof(ENetProtocolSendUnreliable, dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        length += Read16(data + at + offsetof(ENetProtocolSendUnsequenced, dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        length += Read16(data + at + offsetof(ENetProtocolSendFragment, dataLength));
        break;
      default:
        break;
    }
    if (at + length > size) break;
    const bool acknowledges = (command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    if (!acknowledges || channel == 0xFF) {
      std::memmove(data + kept, data + at, length);
      kept += length;
    }
    at += length;
  }
  return kept;
}

}  // namespace
}  // namespace support

// Every datagram of this process passes here; only those of the deaf addresses change.
extern "C" ssize_t sendmsg(int socket, const msghdr* message, int flags) {
  using Send = ssize_t (*)(int, const msghdr*, int);
  static const auto real = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "sendmsg"));
  if (!support::IsDeaf(socket)) return real(socket, message, flags);
  std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> datagram;
  std::size_t size = 0;
  for (std::size_t i = 0; i < message->msg_iovlen; ++i) {
    const iovec& buffer = message->msg_iov[i];
    if (buffer.iov_len == 0) continue;
    if (size + buffer.iov_len > datagram.size()) return real(socket, message, flags);
    std::memcpy(datagram.data() + size, buffer.iov_base, buffer.iov_len);
    size += buffer.iov_len;
  }
  iovec stripped{datagram.data(), support::WithoutAcknowledgements(datagram.data(), size)};
  msghdr copy = *message;
  copy.msg_iov = &stripped;
  copy.msg_iovlen = 1;
  const ssize_t sent = real(socket, &copy, flags);
  return sent < 0 ? sent : static_cast<ssize_t>(size);
}

namespace support {

class Arrivals::Line final : private protocol::Transport::Receiver {
 public:
  Line(int port, const std::string& from, Arrivals& lines) : port_(port), from_(from), lines_(lines) {
    Dial();
  }

  void Update() {
    if (redial_) Dial();
    transport_->Receive(*this);
    transport_->Flush();
    lines_.bytesIn_ += transport_->BytesIn() - std::exchange(counted_, transport_->BytesIn());
  }

  std::atomic<bool> endedOnce = false;

 private:
  void Dial() {
    redial_ = false;
    counted_ = 0;
    transport_ = protocol::Transport::Connect({"127.0.0.1", port_}, from_);
  }

  void OnOpened(int) override { Send(PlayerHello("107", "eu")); }

  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (message.has_room_list()) {
        const wire::RoomList& list = message.room_list();
        if (list.whole()) {
          ++lines_.listsBegun_;
          heard_ = 0;
          whole_ = false;
        }
        if (!whole_) {
          lines_.wholeListBytes_ += list.ByteSizeLong();
          heard_ += static_cast<std::size_t>(list.rooms_size());
          whole_ = heard_ >= lines_.options_.rooms;
          if (whole_) ++lines_.wholeLists_;
        }
      }
      if (!message.has_welcome_time_ms()) continue;
      wire::ClientMessage enter;
      enter.mutable_join_lobby();
      Send(enter);
    }
  }

  void OnClosed(int) override {
    ++lines_.ended_;
    endedOnce = true;
    redial_ = true;
  }

  void Send(const wire::ClientMessage& message) {
    wire::ClientPacket packet;
    *packet.add_messages() = message;
    transport_->Send(0, packet.SerializeAsString(), protocol::Delivery::Reliable);
  }

  int port_;
  std::string from_;
  Arrivals& lines_;
  std::unique_ptr<protocol::Transport> transport_;
  bool redial_ = false;
  std::uint64_t counted_ = 0;  // of the transport's bytes in
  std::size_t heard_ = 0;      // listings since the last whole list began
  bool whole_ = true;          // that list has come whole
};

Arrivals::Arrivals(int port, const ArrivalOptions& options) : options_(options) {
  in_addr address{};
  if (inet_pton(AF_INET, options.from.c_str(), &address) != 1 || !options.from.starts_with("127."))
    throw std::runtime_error(options.from + " is not a loopback address");
  if (!options.acknowledge) {
    const std::scoped_lock lock(deafMutex);
    deafAddresses.insert(address.s_addr);
    ++deafCount;
  }
  for (int n = 0; n < options.connections; ++n)
    lines_.push_back(std::make_unique<Line>(port, options.from, *this));
  thread_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const auto& line : lines_) line->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

Arrivals::~Arrivals() {
  thread_ = {};
  lines_.clear();
  if (options_.acknowledge) return;
  in_addr address{};
  inet_pton(AF_INET, options_.from.c_str(), &address);
  const std::scoped_lock lock(deafMutex);
  deafAddresses.erase(address.s_addr);
  --deafCount;
}

int Arrivals::EachEnded() const {
  return static_cast<int>(
      std::ranges::count_if(lines_, [](const auto& line) { return line->endedOnce.load(); }));
}

}  // namespace support
