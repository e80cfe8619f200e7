// The room port's door: how many it lets in from one address, and how long it waits for a greeting.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <thread>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "server/rooms/room_server.h"
#include "support/greeting.h"
#include "support/lobby_visits.h"
#include "support/process.h"
#include "support/relaying_members.h"
#include "support/room_churn.h"
#include "support/room_flood.h"

namespace server {
namespace {

using protocol::Transport;
namespace wire = protocol::wire;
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

// The same, with the bystander taking in what comes meanwhile.
[[nodiscard]] bool Until(std::list<Caller>& callers, support::Bystander& bystander,
                         const std::function<bool()>& holds) {
  return Until(callers, [&] {
    bystander.Update();
    return holds();
  });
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

// Within a second of a peer's opening or end, the transport would tell every other peer again what bandwidth
// it may use, in a reliable command to each, which only repeats what the handshake told: with thousands of
// peers, one burst of datagrams at once, and of acknowledgements back. A bystander hears none while eight
// others come, and four of them go, and the server's signs of life show the seconds passing.
TEST(RoomServer, TellsNoPeerItsBandwidthAgainWhenOthersComeAndGo) {
  const RoomServer server("127.0.0.1", 0);
  support::Bystander bystander(server.Port(), "127.0.0.3");
  std::list<Caller> callers;
  ASSERT_TRUE(Until(callers, bystander, [&] { return bystander.Opened(); }));
  for (int n = 0; n < 8; ++n) callers.emplace_back(server.Port(), "127.0.0.4");
  ASSERT_TRUE(Until(callers, bystander, [&] { return std::ranges::all_of(callers, &Caller::opened); }));
  for (int n = 0; n < 4; ++n) callers.pop_front();
  const int signs = bystander.SignsOfLife();
  ASSERT_TRUE(
      Until(callers, bystander, [&] { return bystander.SignsOfLife() >= signs + 3 || bystander.Closed(); }));
  EXPECT_FALSE(bystander.Closed());
  EXPECT_EQ(bystander.BandwidthLimits(), 0);
}

// A peer that says nothing, for the four seconds before it would be ended for not greeting, is asked for a
// round trip once in four of the server's signs of life rather than with each: every one costs a datagram and
// its acknowledgement, from each of thousands of quiet peers.
TEST(RoomServer, AsksAQuietPeerForARoundTripOnceInFourSignsOfLife) {
  const RoomServer server("127.0.0.1", 0);
  support::Bystander bystander(server.Port(), "127.0.0.3");
  std::list<Caller> none;
  ASSERT_TRUE(Until(none, bystander, [&] { return bystander.Opened(); }));
  const int signs = bystander.SignsOfLife(), pings = bystander.Pings();
  ASSERT_TRUE(
      Until(none, bystander, [&] { return bystander.SignsOfLife() >= signs + 8 || bystander.Closed(); }));
  EXPECT_FALSE(bystander.Closed());
  EXPECT_LE(bystander.Pings() - pings, 3);
}

// Counted in the server's signs of life, one each half second of its own time, so that a busy machine slows
// the count as it slows the server.
TEST(RoomServer, EndsAConnectionThatHasNotGreetedWithinSeconds) {
  const RoomServer server("127.0.0.1", 0);
  support::Bystander mute(server.Port(), "127.0.0.3");
  std::list<Caller> none;
  ASSERT_TRUE(Until(none, mute, [&] { return mute.Opened(); }));
  // Its signs of life go on, so only the missing greeting can end it: after some five seconds, not sooner.
  ASSERT_TRUE(Until(none, mute, [&] { return mute.Closed(); }));
  EXPECT_GE(mute.SignsOfLife(), 6);
  EXPECT_LE(mute.SignsOfLife(), 12);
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

// Ten honest players in a room with free places call each other. Sixteen connections from each of three
// addresses join it, and each writes its own table once, with one key repeated near the largest packet: the
// table keeps the last value, and the echo carries no more. Nobody honest is cut, their calls reach each
// other, and what the writes brought each of them is within what the writers' connections could pay to pass
// on to the ten and the writer.
TEST(RoomServer, AWritesEchoCarriesWhatTheTableKeepsAndCutsNoReceiver) {
  const RoomServer server("127.0.0.1", 0);
  const Time::time_point begun = Time::now();
  const support::RelayingMembers honest(server.Port(), {.from = "127.0.0.5"});
  ASSERT_TRUE(Until([&] { return honest.Counts().inRoom == 10; }));
  std::list<support::RoomChurn> strangers;
  for (int address = 1; address <= 3; ++address) {
    strangers.emplace_back(server.Port(), support::ChurnOptions{.from = fmt::format("127.0.2.{}", address),
                                                                .connections = 16,
                                                                .room = "honest",
                                                                .joins = 1,
                                                                .tableBytes = 200,
                                                                .writes = 1,
                                                                .repeats = 290});
  }
  ASSERT_TRUE(Until([&] { return std::ranges::all_of(strangers, &support::RoomChurn::IsOver); }));
  int joined = 0;
  for (const support::RoomChurn& churn : strangers) joined += churn.Counts().joined;
  EXPECT_EQ(joined, 22);

  const long sentBefore = honest.Counts().callsSent;
  ASSERT_TRUE(
      Until([&] { return honest.Counts().callsSent >= sentBefore + 500 || honest.Counts().ended > 0; }));
  const long sent = honest.Counts().callsSent;
  EXPECT_TRUE(Until([&] { return honest.Counts().callsReceived >= sent * 9 * 9 / 10; }))
      << honest.Counts().callsReceived << " of " << sent * 9;
  EXPECT_EQ(honest.Counts().ended, 0);
  const double seconds = std::chrono::duration<double>(Time::now() - begun).count();
  EXPECT_LE(static_cast<double>(honest.Counts().mostEchoBytes), joined * (256 + 32 * seconds) * 1024 / 11);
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

// Counted in the signs of life of a player from another address, who stays while the handshakes wait. A
// caller that is not let in tries again only after longer and longer waits, so a new one calls at each sign.
TEST(RoomServer, EndsAHandshakeThatIsNotFinishedWithinSeconds) {
  const RoomServer server("127.0.0.1", 0, 2);
  support::Bystander player(server.Port(), "127.0.0.4");
  std::list<Caller> callers;
  ASSERT_TRUE(Until(callers, player, [&] { return player.Opened(); }));
  player.Say(protocol::Pack(support::PlayerHello("107", "eu")));
  support::LeaveHandshakes(server.Port(), "127.0.0.3", 2);
  const int signs = player.SignsOfLife();
  // Their address has no room until the server gives up on them: after some five seconds.
  ASSERT_TRUE(Until(callers, player, [&] {
    if (std::cmp_less(callers.size(), player.SignsOfLife() - signs + 1))
      callers.emplace_back(server.Port(), "127.0.0.3");
    return std::ranges::any_of(callers, &Caller::opened) || player.Closed();
  }));
  EXPECT_FALSE(player.Closed());
  EXPECT_GE(player.SignsOfLife() - signs, 6);
  EXPECT_LE(player.SignsOfLife() - signs, 12);
}

// A player in a room of its own that pings fifty times a second.
class Pinger final : private Transport::Receiver {
 public:
  explicit Pinger(int port) : line_(Transport::Connect({"127.0.0.1", port}, "127.0.0.1")) {}

  void Update() {
    line_->Receive(*this);
    const double now = protocol::SteadySeconds();
    if (inRoom && now >= next_) {
      next_ = now + 0.02;
      wire::ClientMessage message;
      message.set_ping(static_cast<std::uint64_t>(now * 1e6));
      Send(message, protocol::Delivery::Unreliable);
      ++pings;
    }
    line_->Flush();
  }

  bool inRoom = false;
  long pings = 0;
  long pongs = 0;
  bool closed = false;

 private:
  void OnOpened(int) override { Send(support::PlayerHello("107", "eu"), protocol::Delivery::Reliable); }
  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (message.has_welcome_time_ms()) Send(support::OpenRoomJoin("honest"), protocol::Delivery::Reliable);
      inRoom = inRoom || message.has_joined();
      pongs += message.has_pong();
    }
  }
  void OnClosed(int) override { closed = true; }
  void Send(const wire::ClientMessage& message, protocol::Delivery delivery) {
    line_->Send(0, protocol::Pack(message), delivery);
  }

  std::unique_ptr<Transport> line_;
  double next_ = 0;
};

class LobbyVisitors : public testing::TestWithParam<bool> {};

// Beside a busy region, 600 listed rooms from twenty addresses, thirty-two connections from one address enter
// the lobby again as fast as they may: connecting again each time, or through a room of their own. Once their
// address has spent its burst, they draw no more than its share of room lists, and still get whole lists in
// turn; a player in a room beside them is answered as before. How long its answers take is a figure of
// `room_load --visitors`.
TEST_P(LobbyVisitors, DrawWhatTheirAddressPaysForAndLeaveAPlayerAnswered) {
  const RoomServer server("127.0.0.1", 0);
  std::list<support::RoomChurn> rooms;
  for (int address = 1; address <= 20; ++address) {
    rooms.emplace_back(server.Port(), support::ChurnOptions{.from = fmt::format("127.0.1.{}", address),
                                                            .connections = 30,
                                                            .room = fmt::format("room {}", address),
                                                            .orCreate = true,
                                                            .joins = 1,
                                                            .tableBytes = 160,
                                                            .listed = true});
  }
  Pinger honest(server.Port());
  const auto run = [&](const std::function<bool()>& holds) {
    const auto deadline = Time::now() + support::Patience();
    while (!holds() && Time::now() < deadline) {
      honest.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return holds();
  };
  const auto joined = [&] {
    return std::ranges::count_if(rooms, [](const auto& churn) { return churn.Counts().joined == 30; }) == 20;
  };
  ASSERT_TRUE(run([&] { return joined() && honest.inRoom; }));

  // Their address's purse opens after this.
  const Time::time_point begun = Time::now();
  const support::LobbyVisits visits(server.Port(), {.from = "127.0.0.9", .reconnect = GetParam()});
  ASSERT_TRUE(run([&] { return static_cast<double>(visits.Counts().listBytes) > kDrawnBurst; }));
  const int listsBefore = visits.Counts().wholeLists;
  const long pingsBefore = honest.pings, pongsBefore = honest.pongs;
  // Some ten seconds beyond the burst, until a few more whole lists have come.
  const Time::time_point start = Time::now();
  ASSERT_TRUE(run([&] { return Time::now() - start >= std::chrono::seconds(10); }));
  ASSERT_TRUE(run([&] { return visits.Counts().wholeLists >= listsBefore + 5; })) << "served in turn";
  const double seconds = std::chrono::duration<double>(Time::now() - begun).count();
  EXPECT_LT(static_cast<double>(visits.Counts().listBytes),
            kDrawnBurst + 1.1 * seconds * kDrawnBytesPerSecond)
      << (visits.Counts().wholeLists - listsBefore) << " whole lists, " << visits.Counts().ended << " ended";
  // The answers to those sent in that time, nine in ten on loopback, though they may be dropped.
  EXPECT_GE((honest.pongs - pongsBefore) * 10, (honest.pings - pingsBefore) * 9)
      << honest.pongs - pongsBefore << " of " << honest.pings - pingsBefore;
  EXPECT_FALSE(honest.closed);
}

INSTANTIATE_TEST_SUITE_P(, LobbyVisitors, testing::Bool());

}  // namespace
}  // namespace server
