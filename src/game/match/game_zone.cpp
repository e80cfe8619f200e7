/*
 * Picks the point where a player appears. In a deathmatch, SpawnPointFor collects the positions of
 * the players in the game, each point gets the distance to its nearest one, and distance bands are
 * tried from the strictest to the loosest. In a match with sides, the choice is random among the
 * side's own points. The intel mode keeps that choice and puts both intels back when the game
 * ends.
 */
#include "game/match/game_zone.h"

#include "engine/core/random.h"
#include "game/match/game_manager.h"
#include "game/match/pick_up_intel.h"
#include "game/player/player_controller.h"

namespace Tamrick::inline Dunmere {
namespace {

constexpr float kFarthest = std::numeric_limits<float>::max();

}  // namespace

std::vector<GameZoneMP::SpawnPointInfo> GameZoneMP::BuildSpawnPointsInfo(
    const SpawnList& points, const std::vector<Vec3>& others) const {
  std::vector<SpawnPointInfo> infos;
  for (const auto& point : points) infos.push_back(CreateSpawnPointInfo(*point, others));
  return infos;
}

GameZoneMP::SpawnPointInfo GameZoneMP::CreateSpawnPointInfo(SpawnPoint& point,
                                                            const std::vector<Vec3>& others) const {
  // With no other players the distance stays at kFarthest, which fails a band with a finite upper
  // end but passes the open ones.
  SpawnPointInfo info{point, kFarthest};
  for (const Vec3 other : others) {
    const Vec3 away = other - point.Transform().Position();
    float distance = std::hypot(away.x, away.z);
    // With the default settings, a player 3 above and 4 away on the flat counts as 4 * 2.5 + 0 =
    // 10 away.
    if (away.y > SpawnSetup.FloorToFloorHeight) {
      distance = distance * SpawnSetup.AnotherFloorMultiplier + SpawnSetup.AnotherFloorDistanceAdded;
    }
    info.DistMin = std::min(info.DistMin, distance);
  }
  return info;
}

bool GameZoneMP::GrabOptimalSpawnPoints(const std::vector<SpawnPointInfo>& infos,
                                        std::vector<Ref<SpawnPoint>>& selected, float Minimal,
                                        float Maximal) {
  for (const SpawnPointInfo& info : infos) {
    // Both ends belong to the band. Matches are appended to `selected`, so the caller can reuse
    // the list only while it is still empty.
    if (info.DistMin >= Minimal && info.DistMin <= Maximal) selected.push_back(info.SPoint);
  }
  return !selected.empty();
}

Ref<SpawnPoint> GameZoneDeathMatch::GetPlayerSpawnPoint(const std::vector<Vec3>& others) const {
  const auto infos = BuildSpawnPointsInfo(PlayerSpawns, others);
  const std::pair<float, float> bands[] = {
      {SpawnSetup.OptimalSpawnDistanceMin, SpawnSetup.OptimalSpawnDistanceMax},
      {SpawnSetup.OptimalSpawnDistanceMin, kFarthest},
      {SpawnSetup.MinimalSpawnDistanceToOtherPlayers, kFarthest}};
  std::vector<Ref<SpawnPoint>> selected;
  // By default the bands are 5 to 15, then 5 and up, then 2 and up. Points at 3 and 20 fail the
  // first band, and the second takes the one at 20.
  for (const auto& [nearest, farthest] : bands) {
    if (GrabOptimalSpawnPoints(infos, selected, nearest, farthest)) return Random::Among(selected);
  }
  // Reached when no point fits even the loosest band; a crowded point is better than none.
  return Random::Among(PlayerSpawns);
}

Ref<SpawnPoint> GameZoneDeathMatch::SpawnPointFor(Team) const {
  std::vector<Vec3> others;
  for (const auto& [id, player] : GameManager::allPlayersInGame) {
    if (player) others.push_back(player->Position());
  }
  return GetPlayerSpawnPoint(others);
}

Ref<SpawnPoint> GameTeamEliminationMatch::GetGoodPlayerSpawnPoint() const {
  return Random::Among(PlayerSpawnsGood);
}

Ref<SpawnPoint> GameTeamEliminationMatch::GetBadPlayerSpawnPoint() const {
  return Random::Among(PlayerSpawnsBad);
}

Ref<SpawnPoint> GameTeamEliminationMatch::SpawnPointFor(Team team) const {
  if (team == Team::good) return GetGoodPlayerSpawnPoint();
  return team == Team::bad ? GetBadPlayerSpawnPoint() : nullptr;
}

void GameZoneIntelMatch::OnGameOver() {
  // Both intels must be set by now, as neither is checked.
  GoodTeamIntel->ResetPosition();
  BadTeamIntel->ResetPosition();
}

}  // namespace Tamrick::inline Dunmere
