#pragma once

#include <array>

#include "playtests/library/soldier.h"
#include "support/room_churn.h"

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

// Skirmishes until every soldier fights in the squad's room and a round runs. Returns their numbers there.
std::vector<int> EnterTheFight(const std::vector<Soldier*>& soldiers);
// Skirmishes on until `over` holds and each soldier has since seen a round end. None may leave the room, or
// come back as another player.
void FightOn(const std::vector<Soldier*>& soldiers, const std::vector<int>& ids,
             const std::function<bool()>& over);

// Ada and Bob, each with their own options, fight in one room through the churn, and on until a round ends
// after it.
void FightThroughChurn(const support::Server& server, const std::array<ClientOptions, 2>& options,
                       const support::ChurnOptions& churn);

}  // namespace playtest
