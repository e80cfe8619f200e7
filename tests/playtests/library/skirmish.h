#pragma once

#include "playtests/library/soldier.h"

namespace playtest {

struct SkirmishOrders {
  std::string side;  // as for Soldier::Spawn
  bool fires = true;
  // Goes for the nearest enemy; otherwise runs in circles.
  bool hunts = true;
};

// One move of a player who wants to be in the fight of the squad's room, from whatever screen is showing:
// past the menu's popups, into the room, through the panels, and at the enemy. Returns what the player saw.
driver::World Skirmish(Soldier& soldier, const SkirmishOrders& orders);

}  // namespace playtest
