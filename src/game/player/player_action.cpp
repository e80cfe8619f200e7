/*
 * Pairs each input action's two events with the two reactions that answer them, and attaches or
 * detaches those reactions for a part. The binders in the header choose a pairing, and Bind and
 * Unbind apply it to the events of the one PlayerAction they are called on. The pairings are
 * constants made of member pointers, so all players share them.
 */
#include "game/player/player_action.h"

namespace Tamrick::inline Dunmere::inline Player {

using On = IPlayerReaction;

// The order is start event, stop event, start reaction, stop reaction. The two of a pair have the
// same type, so swapping them would compile and answer a start as a stop.
const PlayerAction::Pairing PlayerAction::kJump{&PlayerAction::OnStartJumpAction,
                                                &PlayerAction::OnStopJumpAction, &On::OnStartJumpReaction,
                                                &On::OnStopJumpReaction};
const PlayerAction::Pairing PlayerAction::kCrouch{&PlayerAction::OnStartCrouchAction,
                                                  &PlayerAction::OnStopCrouchAction,
                                                  &On::OnStartCrouchReaction, &On::OnStopCrouchReaction};
const PlayerAction::Pairing PlayerAction::kFire{&PlayerAction::OnStartFireAction,
                                                &PlayerAction::OnStopFireAction, &On::OnStartFireReaction,
                                                &On::OnStopFireReaction};
const PlayerAction::Pairing PlayerAction::kZoom{&PlayerAction::OnStartZoomAction,
                                                &PlayerAction::OnStopZoomAction, &On::OnStartZoomReaction,
                                                &On::OnStopZoomReaction};
const PlayerAction::Pairing PlayerAction::kReload{&PlayerAction::OnStartReloadAction,
                                                  &PlayerAction::OnStopReloadAction,
                                                  &On::OnStartReloadReaction, &On::OnStopReloadReaction};
// A grenade's start is answered by the pin coming out, and its stop by the throw.
const PlayerAction::Pairing PlayerAction::kGrenade{&PlayerAction::OnStartGrenadeAction,
                                                   &PlayerAction::OnStopGrenadeAction,
                                                   &On::OnGrenadePinOutReaction, &On::OnGrenadeThrowReaction};
const PlayerAction::Pairing PlayerAction::kChangePrimaryWeapon{
    &PlayerAction::OnStartChangePrimaryWeaponAction, &PlayerAction::OnStopChangePrimaryWeaponAction,
    &On::OnStartPrimaryWeaponChangeReaction, &On::OnStopPrimaryWeaponChangeReaction};
const PlayerAction::Pairing PlayerAction::kChangeSecondaryWeapon{
    &PlayerAction::OnStartChangeSecondaryWeaponAction, &PlayerAction::OnStopChangeSecondaryWeaponAction,
    &On::OnStartSecondaryWeaponChangeReaction, &On::OnStopSecondaryWeaponChangeReaction};
const PlayerAction::Pairing PlayerAction::kChangeKnife{
    &PlayerAction::OnStartChangeKnifeAction, &PlayerAction::OnStopChangeKnifeAction,
    &On::OnStartKnifeChangeReaction, &On::OnStopKnifeChangeReaction};
// The reactions to the next and previous weapon are themselves named Action. They are methods of
// IPlayerReaction, not this class's events of the same names.
const PlayerAction::Pairing PlayerAction::kNextWeapon{
    &PlayerAction::OnStartNextWeaponAction, &PlayerAction::OnStopNextWeaponAction,
    &On::OnStartNextWeaponAction, &On::OnStopNextWeaponAction};
const PlayerAction::Pairing PlayerAction::kPreviousWeapon{
    &PlayerAction::OnStartPreviousWeaponAction, &PlayerAction::OnStopPreviousWeaponAction,
    &On::OnStartPreviousWeaponAction, &On::OnStopPreviousWeaponAction};

void PlayerAction::Bind(const Pairing& action, PlayerBaseNetwork& part) {
  (this->*action.start).Add(&part, action.onStart);
  (this->*action.stop).Add(&part, action.onStop);
}

// Needs the same action and part as Bind was given, since the part's address and the reaction are
// what Remove has to go by.
void PlayerAction::Unbind(const Pairing& action, PlayerBaseNetwork& part) {
  (this->*action.start).Remove(&part, action.onStart);
  (this->*action.stop).Remove(&part, action.onStop);
}

}  // namespace Tamrick::inline Dunmere::inline Player
