#pragma once

#include <memory>
#include <string>
#include <thread>

namespace protocol {
class Transport;
}

namespace server {

// The room and chat service on a UDP port. It serves from a thread of its own until destroyed.
class RoomServer {
 public:
  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  RoomServer(const std::string& bindAddress, int port);
  ~RoomServer();

  int Port() const { return port_; }

 private:
  std::unique_ptr<protocol::Transport> transport_;
  int port_;
  std::jthread thread_;
};

}  // namespace server
