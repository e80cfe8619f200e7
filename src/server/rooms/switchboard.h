#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "protocol/transport.h"
#include "server/chat/channels.h"
#include "server/rooms/lobby.h"

namespace server {

// Greets the clients of a transport, passes their messages to their lobby or to the chat, and drops
// those that flood or talk nonsense.
class Switchboard final : private protocol::Transport::Receiver {
 public:
  explicit Switchboard(protocol::Transport& transport) : transport_(transport) {}

  // Takes in all that has arrived, then sends each client its share in one go. `now` is the shared
  // clock, in seconds.
  void Tick(double now);

 private:
  void OnOpened(int peer) override;
  void OnPacket(int peer, std::string_view bytes, protocol::Delivery delivery) override;
  void OnClosed(int peer) override;
  // What the transport sends again is drawn, as the first sending was.
  bool MaySendAgain(int peer, std::size_t bytes) override;

  // False when the client has to go.
  bool Handle(Client& client, wire::ClientMessage& message);
  bool Greet(Client& client, const wire::Hello& hello);
  void Drop(int peer, std::string_view reason);
  void Tidy();
  std::uint64_t NowMs() const { return static_cast<std::uint64_t>(now_ * 1000); }

  protocol::Transport& transport_;
  double now_ = 0;
  double nextTidy_ = 0;
  std::unordered_map<int, Client> clients_;
  std::unordered_map<std::uint32_t, Purse> purses_;               // by address
  std::map<std::pair<std::string, std::string>, Lobby> lobbies_;  // by region and game version
  Channels chat_;
};

}  // namespace server
