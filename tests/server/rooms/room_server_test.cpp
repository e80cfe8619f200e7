// The room port's door: how many it lets in from one address, and how long it waits for a greeting.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <thread>

#include "protocol/transport.h"
#include "server/rooms/room_server.h"
#include "support/process.h"
#include "support/room_churn.h"
#include "support/room_flood.h"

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

[[nodiscard]] bool Until(const std::function<bool()>& holds) {
  std::list<Caller> none;
  return Until(none, holds);
}

// Eight members who only listen, and one who writes its table as often as its allowance of bytes lets it in:
// what the writes would show the others, bytes times receivers, is over its allowance.
TEST(RoomServer, EndsAMemberForWhatItWouldHaveItPassOn) {
  const RoomServer server("127.0.0.1", 0);
  const support::RoomChurn listeners(
      server.Port(),
      {.from = "127.0.0.3", .connections = 8, .orCreate = true, .joins = 1, .tableBytes = 100});
  ASSERT_TRUE(Until([&] { return listeners.Counts().joined == 8; }));
  const support::RoomChurn writer(
      server.Port(), {.from = "127.0.0.4", .connections = 1, .joins = 1, .tableBytes = 3'500, .writes = 60});
  ASSERT_TRUE(Until([&] { return writer.Counts().ended == 1 || writer.Counts().written == 60; }));
  EXPECT_EQ(writer.Counts().ended, 1);
  EXPECT_LT(writer.Counts().written, 20);
  EXPECT_EQ(listeners.Counts().ended, 0);
}

struct Joins {
  support::ChurnOptions churn;
  int fewest, most;  // of those taken
};

class RoomServerJoins : public testing::TestWithParam<Joins> {};

// Each join shows the joiner's table to every member, so the table is kept small and joins are limited in
// rate: from one connection, and from one address into one room.
TEST_P(RoomServerJoins, AreTakenWithinTheirLimits) {
  const RoomServer server("127.0.0.1", 0);
  support::ChurnOptions options = GetParam().churn;
  options.orCreate = true;
  const support::RoomChurn churn(server.Port(), options);
  ASSERT_TRUE(Until([&] { return churn.IsOver(); }));
  EXPECT_GE(churn.Counts().joined, GetParam().fewest);
  EXPECT_LE(churn.Counts().joined, GetParam().most);
  EXPECT_EQ(churn.Counts().ended, 0);
}

INSTANTIATE_TEST_SUITE_P(, RoomServerJoins,
                         testing::Values(Joins{{.connections = 1, .joins = 1, .tableBytes = 3'500}, 1, 1},
                                         Joins{{.connections = 1, .joins = 1, .tableBytes = 5'000}, 0, 0},
                                         Joins{{.connections = 1, .joins = 20, .tableBytes = 100}, 10, 11},
                                         Joins{{.connections = 32, .joins = 1, .tableBytes = 100}, 16, 17}));

TEST(RoomServer, EndsAHandshakeThatIsNotFinishedWithinSeconds) {
  const RoomServer server("127.0.0.1", 0, 2);
  support::LeaveHandshakes(server.Port(), "127.0.0.3", 2);
  const Time::time_point begun = Time::now();
  std::list<Caller> callers;
  Caller& late = callers.emplace_back(server.Port(), "127.0.0.3");
  ASSERT_TRUE(Until(callers, [&] { return late.opened; }));
  const auto waited = Time::now() - begun;
  EXPECT_GT(waited, std::chrono::seconds(4));
  EXPECT_LT(waited, std::chrono::seconds(8));
}

}  // namespace
}  // namespace server
