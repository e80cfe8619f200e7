#pragma once

#include <vector>

#include "game/match/match_types.h"
#include "game/match/spawn_point.h"

namespace Tamrick::inline Dunmere {

class PickUpIntel;

using SpawnList = std::vector<Ref<SpawnPointPlayer>>;

// Chooses where the local player spawns. A map scene has the one of its mode, on the object tagged
// "SpawnPoint".
class GameZoneMP : public Component {
 public:
  struct SpawnSettings {
    float OptimalSpawnDistanceMin = 5;
    float OptimalSpawnDistanceMax = 15;
    float MinimalSpawnDistanceToOtherPlayers = 2;
    // A player more than this above a point counts as further away than on the flat.
    float FloorToFloorHeight = 2;
    float AnotherFloorMultiplier = 2.5f;
    float AnotherFloorDistanceAdded = 0;
  };

  struct SpawnPointInfo {
    Ref<SpawnPoint> SPoint;
    float DistMin = 0;  // to the nearest other player
  };

  SpawnSettings SpawnSetup;

  // Empty for a side that does not play in this mode.
  virtual Ref<SpawnPoint> SpawnPointFor(Team team) const = 0;
  virtual void OnGameOver() {}

  std::vector<SpawnPointInfo> BuildSpawnPointsInfo(const SpawnList& points,
                                                   const std::vector<Vec3>& others) const;
  SpawnPointInfo CreateSpawnPointInfo(SpawnPoint& point, const std::vector<Vec3>& others) const;
  static bool GrabOptimalSpawnPoints(const std::vector<SpawnPointInfo>& infos,
                                     std::vector<Ref<SpawnPoint>>& selected, float Minimal, float Maximal);
};

class GameZoneDeathMatch : public GameZoneMP {
 public:
  SpawnList PlayerSpawns;

  // Near enough to the other players to find a fight, and not on top of one.
  Ref<SpawnPoint> GetPlayerSpawnPoint(const std::vector<Vec3>& others) const;
  Ref<SpawnPoint> SpawnPointFor(Team team) const override;
};

class GameTeamEliminationMatch : public GameZoneMP {
 public:
  SpawnList PlayerSpawnsGood, PlayerSpawnsBad;

  Ref<SpawnPoint> GetGoodPlayerSpawnPoint() const;
  Ref<SpawnPoint> GetBadPlayerSpawnPoint() const;
  Ref<SpawnPoint> SpawnPointFor(Team team) const override;
};

class GameZoneIntelMatch : public GameTeamEliminationMatch {
 public:
  Ref<PickUpIntel> GoodTeamIntel, BadTeamIntel;

  void OnGameOver() override;
};

}  // namespace Tamrick::inline Dunmere
