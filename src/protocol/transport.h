#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/room_rules.h"

namespace protocol {

// Seconds on a clock that never jumps.
double SteadySeconds();

struct Address {
  std::string host;
  int port = 0;

  // From "HOST:PORT"; throws std::invalid_argument.
  static Address Parse(std::string_view text);
  bool operator==(const Address&) const = default;
};

// Packets over UDP, reliable and in order or neither, to and from numbered peers. It notices a peer
// that has gone silent or does not take what it is sent, and ends a handshake that is not finished within
// seconds. A listening transport also ends a peer that acknowledges nothing of what waits for it, and shares
// what it sends at once among the IP addresses that have data waiting. For one thread at a time.
class Transport {
 public:
  class Receiver {
   public:
    virtual void OnOpened(int peer) = 0;
    virtual void OnPacket(int peer, std::string_view bytes, Delivery delivery) = 0;
    // Also for a connection that never opened. The peer's number is free again.
    virtual void OnClosed(int peer) = 0;
    // Before `bytes` that the peer has not acknowledged are sent again: whether they may go now, paid for.
    // Until they may, they wait.
    virtual bool MaySendAgain(int /*peer*/, std::size_t /*bytes*/) { return true; }

   protected:
    ~Receiver() = default;
  };

  // Both throw std::runtime_error. A listening transport ignores an attempt to connect from an IP address
  // that already has `peersPerAddress` of its peers, those still opening among them, and keeps nothing of
  // it. The only peer of a connecting transport is number 0; it sends from `from`, or from any address.
  static std::unique_ptr<Transport> Listen(const Address& address, int maxPeers, int peersPerAddress);
  static std::unique_ptr<Transport> Connect(const Address& address, const std::string& from = {});

  virtual ~Transport() = default;

  // Hands over all that has arrived, without waiting.
  virtual void Receive(Receiver& receiver) = 0;
  virtual void Send(int peer, std::string_view bytes, Delivery delivery) = 0;
  virtual void Flush() = 0;
  // Ends a connection now, after one try at what is still to be sent. OnClosed is not called.
  virtual void Close(int peer) = 0;

  // Reliable bytes handed to the transport for the peer that it has yet to acknowledge.
  virtual std::size_t Unacknowledged(int peer) const = 0;
  // The peer's IPv4 address, in network order.
  virtual std::uint32_t AddressOf(int peer) const = 0;
  virtual int Port() const = 0;
  // UDP payload since the start.
  virtual std::uint64_t BytesIn() const = 0;
  virtual std::uint64_t BytesOut() const = 0;
};

}  // namespace protocol
