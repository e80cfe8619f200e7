#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/transport.h"

namespace online {

// A client's line to the room port. Destroying it hangs up.
class Link {
 public:
  enum class Status { Opening, Open, Closed };

  struct Packet {
    std::string bytes;
    double arrivedAt = 0;  // protocol::SteadySeconds
  };

  struct Traffic {
    std::uint64_t bytesIn = 0;
    std::uint64_t bytesOut = 0;
  };

  // What has happened since the last poll.
  struct News {
    Status status = Status::Opening;
    std::vector<Packet> packets;
    Traffic traffic;
  };

  virtual ~Link() = default;
  virtual News Poll() = 0;
  virtual void Send(std::string_view bytes, protocol::Delivery delivery) = 0;
  virtual void Flush() = 0;
  // Hangs up at that time (protocol::SteadySeconds), polled or not.
  virtual void CloseAt(double time) = 0;
};

// Neither fails: a link that cannot be made is one that reports itself closed.
// A thread keeps this link alive while its owner is too busy to poll.
std::unique_ptr<Link> Dial(const protocol::Address& address);
// This one lives only as long as it is polled. It sends from `from`, or from any address.
std::unique_ptr<Link> DialWithoutThread(const protocol::Address& address, const std::string& from = {});

}  // namespace online
