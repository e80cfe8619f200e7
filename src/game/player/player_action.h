/*
 * Passes one player's input on to whichever parts have subscribed, without the raiser having to
 * know them. A part is first bound to an action with an Add method, which subscribes its start and
 * stop reactions together. After that, calling a Start or Stop raiser fires the matching event and
 * so reaches those reactions. The events are public and can be subscribed to directly as well.
 * Nothing here remembers whether an action is under way, so the caller must raise the stop that
 * belongs to a start.
 */
#pragma once

#include "game/player/player_base.h"

namespace Tamrick::inline Dunmere::inline Player {

// The input actions of one player. Each has a start and a stop event, raisers for the two, and binders
// that attach a part's pair of reactions to them.
class PlayerAction {
 public:
  using UpdateAction = Event<>;

  // The events carry no arguments, so a subscriber that needs more than the bare signal must get
  // it elsewhere.
  UpdateAction OnStartJumpAction, OnStopJumpAction;
  UpdateAction OnStartCrouchAction, OnStopCrouchAction;
  UpdateAction OnStartFireAction, OnStopFireAction;
  UpdateAction OnStartZoomAction, OnStopZoomAction;
  UpdateAction OnStartReloadAction, OnStopReloadAction;
  // Start and stop are two stages here: pin out, then throw.
  UpdateAction OnStartGrenadeAction, OnStopGrenadeAction;
  UpdateAction OnStartChangePrimaryWeaponAction, OnStopChangePrimaryWeaponAction;
  UpdateAction OnStartChangeSecondaryWeaponAction, OnStopChangeSecondaryWeaponAction;
  UpdateAction OnStartChangeKnifeAction, OnStopChangeKnifeAction;
  UpdateAction OnStartNextWeaponAction, OnStopNextWeaponAction;
  UpdateAction OnStartPreviousWeaponAction, OnStopPreviousWeaponAction;

  // The raisers are const: they fire an event and leave the subscriptions to the binders.
  void StartJumpAction() const { OnStartJumpAction(); }
  void StopJumpAction() const { OnStopJumpAction(); }
  void StartCrouchAction() const { OnStartCrouchAction(); }
  void StopCrouchAction() const { OnStopCrouchAction(); }
  void StartFireAction() const { OnStartFireAction(); }
  void StopFireAction() const { OnStopFireAction(); }
  void StartZoomAction() const { OnStartZoomAction(); }
  void StopZoomAction() const { OnStopZoomAction(); }
  void StartReloadAction() const { OnStartReloadAction(); }
  void StopReloadAction() const { OnStopReloadAction(); }
  void StartGrenadeAction() const { OnStartGrenadeAction(); }
  void StopGrenadeAction() const { OnStopGrenadeAction(); }
  void StartChangePrimaryWeaponAction() const { OnStartChangePrimaryWeaponAction(); }
  void StopChangePrimaryWeaponAction() const { OnStopChangePrimaryWeaponAction(); }
  void StartChangeSecondaryWeaponAction() const { OnStartChangeSecondaryWeaponAction(); }
  void StopChangeSecondaryWeaponAction() const { OnStopChangeSecondaryWeaponAction(); }
  void StartChangeKnifeAction() const { OnStartChangeKnifeAction(); }
  void StopChangeKnifeAction() const { OnStopChangeKnifeAction(); }
  void StartNextWeaponAction() const { OnStartNextWeaponAction(); }
  void StopNextWeaponAction() const { OnStopNextWeaponAction(); }
  void StartPreviousWeaponAction() const { OnStartPreviousWeaponAction(); }
  void StopPreviousWeaponAction() const { OnStopPreviousWeaponAction(); }
  // Fires the same event as StartChangeKnifeAction, as the stop below does for
  // StopChangeKnifeAction, so calling both forms for one press would raise it twice.
  void StartKnifeAction() const { OnStartChangeKnifeAction(); }
  void StopKnifeAction() const { OnStopChangeKnifeAction(); }

  // The binders differ only in the pairing they pass, so a new action needs its two events, a
  // pairing and an Add and a Remove like these, besides the raisers.
  void AddJumpAction(PlayerBaseNetwork& part) { Bind(kJump, part); }
  void RemoveJumpAction(PlayerBaseNetwork& part) { Unbind(kJump, part); }
  void AddCrouchAction(PlayerBaseNetwork& part) { Bind(kCrouch, part); }
  void RemoveCrouchAction(PlayerBaseNetwork& part) { Unbind(kCrouch, part); }
  void AddFireAction(PlayerBaseNetwork& part) { Bind(kFire, part); }
  void RemoveFireAction(PlayerBaseNetwork& part) { Unbind(kFire, part); }
  void AddZoomAction(PlayerBaseNetwork& part) { Bind(kZoom, part); }
  void RemoveZoomAction(PlayerBaseNetwork& part) { Unbind(kZoom, part); }
  void AddReloadAction(PlayerBaseNetwork& part) { Bind(kReload, part); }
  void RemoveReloadAction(PlayerBaseNetwork& part) { Unbind(kReload, part); }
  void AddGrenadeAction(PlayerBaseNetwork& part) { Bind(kGrenade, part); }
  void RemoveGrenadeAction(PlayerBaseNetwork& part) { Unbind(kGrenade, part); }
  void AddPrimaryWeaponChangeAction(PlayerBaseNetwork& part) { Bind(kChangePrimaryWeapon, part); }
  void RemovePrimaryWeaponChangeAction(PlayerBaseNetwork& part) { Unbind(kChangePrimaryWeapon, part); }
  void AddSecondaryWeaponChangeAction(PlayerBaseNetwork& part) { Bind(kChangeSecondaryWeapon, part); }
  void RemoveSecondaryWeaponChangeAction(PlayerBaseNetwork& part) { Unbind(kChangeSecondaryWeapon, part); }
  void AddKnifeChangeAction(PlayerBaseNetwork& part) { Bind(kChangeKnife, part); }
  void RemoveKnifeChangeAction(PlayerBaseNetwork& part) { Unbind(kChangeKnife, part); }
  void AddNextWeaponChangeAction(PlayerBaseNetwork& part) { Bind(kNextWeapon, part); }
  void RemoveNextWeaponChangeAction(PlayerBaseNetwork& part) { Unbind(kNextWeapon, part); }
  void AddPreviousWeaponChangeAction(PlayerBaseNetwork& part) { Bind(kPreviousWeapon, part); }
  void RemovePreviousWeaponChangeAction(PlayerBaseNetwork& part) { Unbind(kPreviousWeapon, part); }

 private:
  // Points at the events as members, not as objects, so that one static pairing serves each
  // PlayerAction. Bind and Unbind apply it to their own object.
  struct Pairing {
    UpdateAction PlayerAction::*start, PlayerAction::*stop;
    void (IPlayerReaction::*onStart)(), (IPlayerReaction::*onStop)();
  };
  static const Pairing kJump, kCrouch, kFire, kZoom, kReload, kGrenade, kChangePrimaryWeapon,
      kChangeSecondaryWeapon, kChangeKnife, kNextWeapon, kPreviousWeapon;

  // The part is taken by reference, and its address goes to both events. A part bound to several
  // actions must be unbound from each one separately.
  void Bind(const Pairing& action, PlayerBaseNetwork& part);
  void Unbind(const Pairing& action, PlayerBaseNetwork& part);
};

}  // namespace Tamrick::inline Dunmere::inline Player
