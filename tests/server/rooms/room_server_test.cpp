// The room port's door: how many it lets in from one address, and how long it waits for a greeting.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <thread>

#include "protocol/transport.h"
#include "server/rooms/room_server.h"
#include "support/process.h"

namespace server {
namespace {

using protocol::Transport;
using Time = std::chrono::steady_clock;

// A connection to the room port that says nothing.
class Caller final : private Transport::Receiver {
 public:
  Caller(int port, const std::string& from) : line_(Transport::Connect({"127.0.0.1", port}, from)) {}

  void Update() {
    line_->Receive(*this);
    line_->Flush();
  }

  bool opened = false;
  bool closed = false;

 private:
  void OnOpened(int) override { opened = true; }
  void OnPacket(int, std::string_view, protocol::Delivery) override {}
  void OnClosed(int) override { closed = true; }

  std::unique_ptr<Transport> line_;
};

[[nodiscard]] bool Until(std::list<Caller>& callers, const std::function<bool()>& holds) {
  const auto deadline = Time::now() + support::Patience();
  while (!holds()) {
    if (Time::now() > deadline) return false;
    for (Caller& caller : callers) caller.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(RoomServer, TakesItsShareFromOneAddressAndIgnoresTheRestUntilThereIsRoom) {
  const RoomServer server("127.0.0.1", 0, 2);
  // None answers the server before all have asked, so the first two are still opening when the third asks.
  std::list<Caller> callers;
  Caller& first = callers.emplace_back(server.Port(), "127.0.0.3");
  Caller& second = callers.emplace_back(server.Port(), "127.0.0.3");
  Caller& third = callers.emplace_back(server.Port(), "127.0.0.3");
  Caller& other = callers.emplace_back(server.Port(), "127.0.0.4");
  ASSERT_TRUE(Until(callers, [&] { return first.opened && second.opened && other.opened; }));
  EXPECT_FALSE(third.opened);

  callers.pop_front();  // hangs up
  EXPECT_TRUE(Until(callers, [&] { return third.opened; }));
  EXPECT_FALSE(second.closed || other.closed);
}

TEST(RoomServer, EndsAConnectionThatHasNotGreetedWithinSeconds) {
  const RoomServer server("127.0.0.1", 0);
  std::list<Caller> callers;
  Caller& mute = callers.emplace_back(server.Port(), "");
  ASSERT_TRUE(Until(callers, [&] { return mute.opened; }));
  const Time::time_point opened = Time::now();
  ASSERT_TRUE(Until(callers, [&] { return mute.closed; }));
  // Its signs of life go on, so only the missing greeting can end it.
  EXPECT_LT(Time::now() - opened, std::chrono::seconds(8));
}

}  // namespace
}  // namespace server
