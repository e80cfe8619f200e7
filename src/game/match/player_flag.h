#pragma once

#include "game/match/match_types.h"
#include "game/prelude.h"

namespace online {
class StateStream;
}

namespace Tamrick::inline Dunmere {

// Shows the flag that a player carries.
class PlayerFlag : public Component {
 public:
  Ref<Object> redTeamFlag;   // the bad side's
  Ref<Object> blueTeamFlag;  // the good side's
  bool userHasFlag = false;

  void SetUserTeam(Team newTeam) { team = newTeam; }
  void ResetFlags();
  void OnRespawn() { ResetFlags(); }
  void OnPlayerDie() { ResetFlags(); }
  void ActivateCapturedFlag(Team flagTeam);
  // Shows the flag of that side's enemy.
  void ActivateFlagRelated(Team playerTeam);
  void SerializeState(online::StateStream& stream);

 private:
  Team team = Team::none;
};

}  // namespace Tamrick::inline Dunmere
