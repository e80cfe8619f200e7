#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace protocol {
class Transport;
}

namespace server {

inline constexpr int kMaxConnections = 4000;
inline constexpr std::size_t kMaxRooms = 1000;  // in a lobby
// In bytes: a room's listing, so that a lobby's whole list fits one packet, and around each entry of a room
// list its tag and length.
inline constexpr std::size_t kMaxListing = 768;
inline constexpr std::size_t kEntryFraming = 3;
// Enough for a household behind one address, with a room and a chat connection for each device, and
// few enough that a flood from one address takes under 1 % of the connections.
inline constexpr int kDefaultConnectionsPerAddress = 32;
// Of the lobby's changes to each watcher, in bytes a second, however many rooms change: a slow phone line's
// share. The burst is a second's worth, above the largest listing.
inline constexpr double kListingBytesPerSecond = 4 * 1024;
// Of what the service sends at one address's asking, whichever of its connections asks, in bytes a second.
// The burst is what a household of 16 players arriving together takes: the whole lists of a full lobby, and
// what joining one of the game's rooms brings each (some 40 kB).
inline constexpr double kDrawnBytesPerSecond = 1024 * 1024;
inline constexpr double kDrawnBurst = 16 * (kMaxRooms * (kMaxListing + kEntryFraming) + 64 * 1024.0);

// The room and chat service on a UDP port. It serves from a thread of its own until destroyed.
class RoomServer {
 public:
  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  RoomServer(const std::string& bindAddress, int port,
             int connectionsPerAddress = kDefaultConnectionsPerAddress);
  ~RoomServer();

  int Port() const { return port_; }

 private:
  std::unique_ptr<protocol::Transport> transport_;
  int port_;
  std::jthread thread_;
};

}  // namespace server
