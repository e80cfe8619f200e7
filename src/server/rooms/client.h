#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "protocol/wire.h"
#include "server/allowance.h"
#include "server/rooms/room_server.h"

namespace server {

namespace wire = protocol::wire;

class Lobby;
class Room;

// What the service sends for one IP address, whichever of its connections causes it. It outlives them until
// it is full again, so that connecting again starts nothing afresh.
struct Purse {
  int connections = 0;
  // What its connections are sent at their own asking (whole lists, what a join brings, chat histories and
  // every other answer), and the listings that their writes change for every watcher.
  Allowance drawn{kDrawnBytesPerSecond, kDrawnBurst};
  // What the rooms pass on for all its connections, in bytes times receivers: as much as its connections may
  // each, at once.
  Allowance passedOn{kDefaultConnectionsPerAddress * 32 * 1024.0,
                     kDefaultConnectionsPerAddress * 256 * 1024.0};
  // What its connections have yet to acknowledge, as of this tick, and what chat has queued for them since.
  std::size_t backlog = 0;
  // New chat lines sent to its connections, counted in the datagrams that they fill, as each costs a send and
  // an acknowledgement: eight a second for each of sixteen players, beyond a whole history for each.
  Allowance linesHeard{8 * 16, 16 * protocol::kChatHistory};
};

// One connection to the room port. Its greeting makes it a player or a chatter.
struct Client {
  // An answer to this client's own message, which its address pays for.
  void Send(const wire::ServerMessage& message, protocol::Delivery delivery = protocol::Delivery::Reliable) {
    const std::string packed = protocol::Pack(message);
    unchargedDrawn += packed.size();
    outbox.Add(packed, delivery);
  }
  // Pays for what the service is to pass on for this client's message, from the connection's allowance and
  // its address's, before it is queued: both or neither. When either cannot pay, nothing is spent, and the
  // client has to go.
  bool PayToPassOn(std::size_t bytes, double now) {
    const auto amount = static_cast<double>(bytes);
    if (!passedOn.Allows(amount, now) || (purse && !purse->passedOn.Allows(amount, now))) {
      overdrawn = true;
      return false;
    }
    passedOn.Spend(amount, now);
    if (purse) purse->passedOn.Spend(amount, now);
    return true;
  }
  bool HasGreeted() const { return lobby || !chatScope.empty(); }
  // Whether its address owes nothing for what it has drawn, so that it may ask for more.
  bool MayDraw(double now) const { return !purse || purse->drawn.IsPaidUp(now); }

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
  Purse* purse = nullptr;  // of its address
  // Left to charge to the purse's `drawn` for the message being handled.
  std::size_t unchargedDrawn = 0;
  // A message of its asked for more to be passed on than it could pay for.
  bool overdrawn = false;
  // Bytes sent to it that it has yet to acknowledge, as of this tick, and what has been queued for it since.
  std::size_t backlog = 0;
};

}  // namespace server
