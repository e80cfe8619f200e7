#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/transport.h"

namespace online {

class Connection;

// A client of the chat service. It is online while connected, and has no identity there: a line says
// of its sender only what is written in it. Destroying it disconnects.
class ChatClient {
 public:
  ChatClient();
  ~ChatClient();

  // Called from inside Service, which they must not destroy the client from.
  std::function<void()> onConnected;
  std::function<void(const std::string& channel, const std::vector<std::string>& lines)> onLines;

  // Replaces any earlier connection. Clients meet those of the same application and version. The
  // game's chat is at Rooms().addresses.main.
  void Connect(const protocol::Address& address, std::string_view application, std::string_view version);
  void Disconnect();
  bool IsConnected() const { return connected_; }
  // Receives, calls the handlers and sends: once a frame.
  void Service();

  // Both do nothing unless connected. The last `history` lines, 30 at most, come first.
  void Subscribe(std::string_view channel, int history);
  // The line comes back like any other. The service drops one of more than 2048 bytes.
  void Publish(std::string_view channel, std::string_view line);

 private:
  std::unique_ptr<Connection> connection_;
  bool connected_ = false;
};

}  // namespace online
