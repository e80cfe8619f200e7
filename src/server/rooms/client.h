#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "protocol/wire.h"
#include "server/allowance.h"

namespace server {

namespace wire = protocol::wire;

class Lobby;
class Room;

// One connection to the room port. Its greeting makes it a player or a chatter.
struct Client {
  void Send(const wire::ServerMessage& message, protocol::Delivery delivery = protocol::Delivery::Reliable) {
    outbox.Add(protocol::Pack(message), delivery);
  }
  bool HasGreeted() const { return lobby || !chatScope.empty(); }

  double openedAt = 0;
  std::uint32_t address = 0;  // IPv4, in network order
  Lobby* lobby = nullptr;
  Room* room = nullptr;
  // Chatters meet only those of the same application and version.
  std::string chatScope;

  protocol::Outbox outbox;
  // The bursts cover all that piles up on a line that stalls for as long as a connection can bear.
  Allowance messages{400, 4000};
  Allowance bytes{32 * 1024, 256 * 1024};
  Allowance chatLines{2, 40};
  // What the service passes on for this connection, in bytes times receivers. A player at ten in a room
  // passes on 2 to 5 kB/s, and up to some 40 kB in a second as it joins.
  Allowance passedOn{32 * 1024, 256 * 1024};
  // Into a room; each join brings the joiner the room's whole state and shows the joiner to every member.
  Allowance joins{0.5, 10};
  // Left to charge to `passedOn` for the message being handled.
  std::size_t unchargedPassedOn = 0;
};

}  // namespace server
