#pragma once

#include <memory>
#include <string>
#include <thread>

namespace protocol {
class Transport;
}

namespace server {

inline constexpr int kMaxConnections = 4000;
// Enough for a household behind one address, with a room and a chat connection for each device, and
// few enough that a flood from one address takes under 1 % of the connections.
inline constexpr int kDefaultConnectionsPerAddress = 32;
// Of the lobby's changes to each watcher, in bytes a second, however many rooms change: a slow phone line's
// share. The burst is a second's worth, above the largest listing.
inline constexpr double kListingBytesPerSecond = 4 * 1024;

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
