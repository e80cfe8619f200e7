#include "server/rooms/room_server.h"

#include <chrono>

#include "server/rooms/switchboard.h"

namespace server {
namespace {

// Sending each message as it comes would take a datagram, and a system call, for each.
constexpr std::chrono::milliseconds kTick{8};

void Serve(const std::stop_token& stop, protocol::Transport* transport) {
  using Clock = std::chrono::steady_clock;
  Switchboard switchboard(*transport);
  const Clock::time_point start = Clock::now();
  while (!stop.stop_requested()) {
    const Clock::time_point now = Clock::now();
    switchboard.Tick(std::chrono::duration<double>(now - start).count());
    std::this_thread::sleep_until(now + kTick);
  }
}

}  // namespace

RoomServer::RoomServer(const std::string& bindAddress, int port, int connectionsPerAddress)
    : transport_(protocol::Transport::Listen({bindAddress, port}, kMaxConnections, connectionsPerAddress)),
      port_(transport_->Port()),
      thread_(Serve, transport_.get()) {}

RoomServer::~RoomServer() = default;

}  // namespace server
