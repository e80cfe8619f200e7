#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>

#include "online/room_client.h"
#include "playtests/library/squad.h"

namespace playtest {
namespace {

using Time = std::chrono::steady_clock;

constexpr std::uint8_t kBad = 2;
constexpr int kRaisesASecond = 20;
constexpr std::chrono::seconds kRaising{10};

struct Setting {
  Mode mode;
  bool countsDeaths;
};

class SideScore : public testing::TestWithParam<Setting> {};

// A member on the bad side raises the good side's score twenty times a second, in both ways that a write
// has, while nobody dies. Only as many raises as its own deaths could have made may count.
TEST_P(SideScore, AMemberRaisesItOnlyAsOftenAsItCouldDie) {
  Squad squad({.mode = GetParam().mode});
  Soldier &ada = squad.Enlist("Ada"), &bob = squad.Enlist("Bob");
  ada.Spawn("team-good");
  bob.Spawn("team-bad");
  squad.StartRound();

  online::RoomClient raiser(squad.server.roomPort);
  raiser.session.Connect("eu", "107");
  ASSERT_TRUE(online::RepeatUntil([&] { raiser.Update(); }, [&] { return raiser.Heard("lobby"); }));
  raiser.session.JoinRoom(RoomChoice().name);
  ASSERT_TRUE(online::RepeatUntil([&] { raiser.Update(); }, [&] { return raiser.Heard("joined"); }));
  raiser.session.SetPlayerProperties({{"PT", kBad}});

  const Time::time_point start = Time::now();
  for (int raise = 0; Time::now() < start + kRaising; ++raise) {
    if (raise % 2 == 0) {
      raiser.session.AddToRoomProperty("GTS", 1);
    } else {
      const int seen = raiser.session.Room().properties.At("GTS").As<int>().value_or(0);
      raiser.session.SetRoomProperties({{"GTS", seen + 1}});
    }
    const Time::time_point next = start + raise * std::chrono::milliseconds(1000 / kRaisesASecond);
    while (Time::now() < next) raiser.Update();
  }

  // Each raise was answered before the last one, and all see the same score.
  int score = -1;
  ada.WaitUntil("the score to settle", [&] {
    raiser.Update();
    score = raiser.session.Room().properties.At("GTS").As<int>().value_or(0);
    return ada.World().scores.at(0) == score && bob.World().scores.at(0) == score;
  });
  const double seconds = std::chrono::duration<double>(Time::now() - start).count();
  fmt::print("the good side's score after {:.1f} s of raises: {}\n", seconds, score);
  const double most =
      GetParam().countsDeaths ? protocol::kRaisesInHand + seconds / protocol::kShortestLife : 0;
  EXPECT_LE(score, most);
  EXPECT_EQ(ada.World().scores.at(1), 0);
  EXPECT_TRUE(ada.Self().alive && bob.Self().alive);
}

INSTANTIATE_TEST_SUITE_P(
    , SideScore, testing::Values(Setting{Mode::TeamElimination, true}, Setting{Mode::TeamFlag, false}),
    [](const auto& info) { return info.param.countsDeaths ? "TeamElimination" : "Flag"; });

}  // namespace
}  // namespace playtest
