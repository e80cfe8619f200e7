/*
 * Checks which spawn points a death match zone may draw, given where the other players stand.
 */
#include <set>

#include "engine/world_test.h"
#include "game/match/game_zone.h"

namespace Tamrick {
namespace {

using Spawning = WorldTest;

TEST_F(Spawning, ADeathMatchPointComesFromTheBestBandThatHasOne) {
  struct Case {
    std::vector<Vec3> others;
    std::set<float> points, chosen;  // along x
  };
  // With one player at 0, the point at 8 is preferred to those at 3 and 30, then a far one to a
  // near one; near points are used when nothing else is left.
  const Case cases[] = {
      {{{0, 0, 0}}, {3, 8, 30}, {8}}, {{{0, 0, 0}}, {3, 40}, {40}},
      {{{0, 0, 0}}, {1, 3}, {3}},     {{{0, 0, 0}}, {1, -1}, {1, -1}},
      {{}, {1, 40}, {1, 40}},         {{{0, 0, 0}, {9, 0, 0}}, {8, 20}, {20}},  // the nearest player decides
      {{{0, 3, 0}}, {4, 30}, {4}},  // on the floor above, 4 m count as 10
      {{{0, -3, 0}}, {4, 30}, {30}},
  };
  for (const auto& [others, points, chosen] : cases) {
    auto& zone = NewObject().Add<GameZoneDeathMatch>();
    for (const float x : points)
      zone.PlayerSpawns.emplace_back(zone.Owner().AddChild("point", {x, 0, 0}).Add<SpawnPointPlayer>());
    std::set<float> drawn;
    // The draw is random: 60 tries all but surely show both points of a pair.
    for (int draw = 0; draw < 60; ++draw)
      drawn.insert(zone.GetPlayerSpawnPoint(others)->Transform().Position().x);
    EXPECT_EQ(drawn, chosen) << testing::PrintToString(points);
  }
}

}  // namespace
}  // namespace Tamrick
