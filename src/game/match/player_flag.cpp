/*
 * Switches the two carried flag objects on and off, and on the reading side of a stream works them
 * out again from userHasFlag.
 */
#include "game/match/player_flag.h"

#include "online/rooms/state_stream.h"

namespace Tamrick::inline Dunmere {

void PlayerFlag::ResetFlags() {
  userHasFlag = false;
  redTeamFlag->SetActive(false);
  blueTeamFlag->SetActive(false);
}

void PlayerFlag::ActivateCapturedFlag(Team flagTeam) {
  if (flagTeam == Team::good) blueTeamFlag->SetActive(true);
  if (flagTeam == Team::bad) redTeamFlag->SetActive(true);
}

void PlayerFlag::ActivateFlagRelated(Team playerTeam) {
  if (playerTeam == Team::good) redTeamFlag->SetActive(true);
  if (playerTeam == Team::bad) blueTeamFlag->SetActive(true);
}

void PlayerFlag::SerializeState(online::StateStream& stream) {
  stream.Sync(userHasFlag);
  // The team does not travel, so the reader needs SetUserTeam first: under Team::none neither flag
  // is switched on.
  if (stream.IsWriting()) return;
  if (userHasFlag) {
    ActivateFlagRelated(team);
  } else {
    ResetFlags();
  }
}

}  // namespace Tamrick::inline Dunmere
