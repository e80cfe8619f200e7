#pragma once

#include <string>

#include "game/match/match_types.h"

// What happens in a match, as the rules tell it to the panels.
namespace Tamrick::inline Dunmere {

struct WhoKilled {
  int playerId = 0;  // the killer
  int playerIdWhoGotKilled = 0;
  std::string weaponId;
  std::string hitTag;
};

enum class FlagMessageType { DROP, CAPTURE, RETURN, PICKUP };

struct FlagMessages {
  Team flagTeam = Team::none;
  FlagMessageType type{};
  int playerId = -1;  // the carrier, when there is one
};

// The kinds of badge.
// clang-format off
enum class GameDataType {
  Score, Mission, Achivement, HeadShot, Kill, DoubleKill, TripleKill, QuadKill, RageKill, LongShot,
};
// clang-format on

}  // namespace Tamrick::inline Dunmere
