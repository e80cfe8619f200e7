#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/currency.h"

namespace Tamrick::inline Dunmere {

enum class MissionType { HeadShot, LongShot, DoubleKill, TripleKill, QuadKill, WinMatch, Score };
enum class MissionDependantType { Weapon, Map, GameMode };

// The weapon, map or mode that a report must name to count.
struct MissionDependant {
  MissionDependantType mDType{};
  std::string mDTypeId;

  void Members(JsonMembers& json);
};

struct PlayerMission {
  int MissionId = 0;
  std::string MissionName, Description, MissionImageName, ImageUrl;
  Dunmere::RewardType RewardType{}, SkipByType{};
  int RewardAmount = 0, SkipByAmount = 0;
  Dunmere::MissionType MissionType{};
  Dunmere::MissionDependant MissionDependant;
  int TotalToComplete = 0, CurrentCompleted = 0;
  bool Completed = false, Claimed = false;

  // In whole hundreds, so 0 until the mission is complete.
  int CompletedPercentage() const {
    return TotalToComplete > 0 ? CurrentCompleted / TotalToComplete * 100 : 0;
  }

  void Members(JsonMembers& json);
};

struct PlayerMissionData {
  std::vector<PlayerMission> playerMissions;  // empty until they have been loaded
  float timer = 0;                            // seconds until the service hands out new ones

  void Members(JsonMembers& json);
};

// The reply of every mission call.
struct ServerMissionData {
  std::vector<PlayerMission> data;
  float refresh_after = 0;

  bool IsComplete() const { return !data.empty(); }
  void Members(JsonMembers& json);
};

}  // namespace Tamrick::inline Dunmere
