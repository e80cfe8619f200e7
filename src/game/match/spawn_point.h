#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// Marks where a player's feet are put, and which way the player then faces.
class SpawnPoint : public Component {
 public:
  Object& Transform() const { return Owner(); }
};

class SpawnPointPlayer : public SpawnPoint {};
class SpawnPointGoodGuys : public SpawnPointPlayer {};
class SpawnPointBadGuys : public SpawnPointPlayer {};

// Marks the home of a side's flag.
class TeamIntelPosition : public Component {};
class GoodTeamIntelPosition : public TeamIntelPosition {};
class BadTeamIntelPosition : public TeamIntelPosition {};

}  // namespace Tamrick::inline Dunmere
