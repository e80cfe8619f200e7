#pragma once

#include <algorithm>
#include <string>

#include "protocol/wire.h"

namespace server {

namespace wire = protocol::wire;

class Lobby;
class Room;

// Permits a steady rate, and bursts up to a limit.
class Allowance {
 public:
  Allowance(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), left_(burst) {}

  bool Spend(double amount, double now) {
    left_ = std::min(burst_, left_ + (now - last_) * perSecond_);
    last_ = now;
    if (amount > left_) return false;
    left_ -= amount;
    return true;
  }

 private:
  double perSecond_;
  double burst_;
  double left_;
  double last_ = 0;
};

// One connection to the room port. Its greeting makes it a player or a chatter.
struct Client {
  void Send(const wire::ServerMessage& message, protocol::Delivery delivery = protocol::Delivery::Reliable) {
    outbox.Add(protocol::Pack(message), delivery);
  }
  bool HasGreeted() const { return lobby || !chatScope.empty(); }

  double openedAt = 0;
  Lobby* lobby = nullptr;
  Room* room = nullptr;
  // Chatters meet only those of the same application and version.
  std::string chatScope;

  protocol::Outbox outbox;
  // The bursts cover all that piles up on a line that stalls for as long as a connection can bear.
  Allowance messages{400, 4000};
  Allowance bytes{32 * 1024, 256 * 1024};
  Allowance chatLines{2, 40};
};

}  // namespace server
