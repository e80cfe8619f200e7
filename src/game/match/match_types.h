#pragma once

#include <cstdint>

// Each of these travels as one byte.
namespace Tamrick::inline Dunmere {

// Any is a filter's value: no room has it.
enum class MPGameType : uint8_t { DeathMatch, TeamFlag, TeamEliminationMatch, Any };

constexpr bool HasSides(MPGameType mode) {
  return mode == MPGameType::TeamFlag || mode == MPGameType::TeamEliminationMatch;
}

enum class GameState : uint8_t { Waiting, Running, GameOver };

// Also known as PlayerExtension::Team. A death-match player's side is none.
enum class Team : uint8_t { spectrator, good, bad, none };

}  // namespace Tamrick::inline Dunmere
