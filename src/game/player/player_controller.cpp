/*
 * Drives the parts of one player object from the engine's callbacks, in an order fixed here.
 * Created wakes the parts and registers the remote calls, OnInstantiated then fills in team,
 * loadout and health from the network data, and Frame and PhysicsStep run the controls. Most of
 * this is gated by IsOwner: the owner's copy reads input and moves, while a remote copy takes
 * health and life from the state stream. Input actions come back as reactions, which are passed on
 * to m_CurrentHand.
 */
#include "game/player/player_controller.h"

#include "game/data/constants.h"
#include "game/match/game_manager.h"
#include "game/match/player_flag.h"
#include "game/match/player_info.h"
#include "game/player/player_effects.h"
#include "game/player/player_fullbody.h"
#include "game/player/player_hud.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/player_rpc.h"
#include "game/ui/store/store_character.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

struct Binders {
  void (PlayerAction::*add)(PlayerBaseNetwork&);
  void (PlayerAction::*remove)(PlayerBaseNetwork&);
};

// Each row pairs an add with its remove, so whatever Enabled binds, Disabled unbinds. Jump has no
// row, and this class overrides no jump reaction.
constexpr Binders kActions[] = {
    {&PlayerAction::AddFireAction, &PlayerAction::RemoveFireAction},
    {&PlayerAction::AddReloadAction, &PlayerAction::RemoveReloadAction},
    {&PlayerAction::AddZoomAction, &PlayerAction::RemoveZoomAction},
    {&PlayerAction::AddCrouchAction, &PlayerAction::RemoveCrouchAction},
    {&PlayerAction::AddGrenadeAction, &PlayerAction::RemoveGrenadeAction},
    {&PlayerAction::AddKnifeChangeAction, &PlayerAction::RemoveKnifeChangeAction},
    {&PlayerAction::AddPrimaryWeaponChangeAction, &PlayerAction::RemovePrimaryWeaponChangeAction},
    {&PlayerAction::AddSecondaryWeaponChangeAction, &PlayerAction::RemoveSecondaryWeaponChangeAction},
    {&PlayerAction::AddNextWeaponChangeAction, &PlayerAction::RemoveNextWeaponChangeAction},
    {&PlayerAction::AddPreviousWeaponChangeAction, &PlayerAction::RemovePreviousWeaponChangeAction},
};

// The team is the first creation value. Empty data, a value that does not read as a team, or one
// beyond Team::none all give Team::none, so callers never get a number outside the enum's range.
Team TeamIn(const online::Values& creationData) {
  const auto team = creationData.empty() ? std::nullopt : creationData[0].As<Team>();
  return team && *team <= Team::none ? *team : Team::none;
}

}  // namespace

void PlayerController::Created() {
  if (IsOwner()) {
    PlayerMouseLook()->OnAwake();
    PlayerMovement()->OnAwake();
    playerCamera->OnAwake();
    PlayerEffects()->OnAwake();
    playerHUD->OnAwake();
  }
  // From here on the steps run on every copy, since remote ones also need the calls and a visible
  // body.
  PlayerRPC()->OnAwake();
  InitBase();
  fullBody->OnAwake();

  online::RoomView& view = *RelayView();
  constexpr auto kOwner = online::Sender::Owner;
  view.Declare(Constants::ON_GRENADE_THROW, kOwner, this, &PlayerController::OnGrenadeThrow);
  view.Declare(Constants::ON_PLAYERDIE, kOwner, this, &PlayerController::OnPlayerDieRPC);
  view.Declare(Constants::ON_SUICIDE, kOwner, this, &PlayerController::OnSuicideRPC);
  view.Declare(Constants::ON_RESPAWN, kOwner, this, &PlayerController::OnRespawnRPC);
  view.Declare(Constants::ON_RESPAWN_MASTER_CLIENT, kOwner, this, &PlayerController::OnRespawnMasterClient);
}

void PlayerController::Enabled() {
  if (!IsOwner()) return;
  // The inner dot binds tighter than the pointer-to-member operator, so action.add is read first
  // and then called on PlayerAction with this controller as the listener.
  for (const Binders& action : kActions) (PlayerInput()->PlayerAction().*action.add)(*this);
}

void PlayerController::Disabled() {
  if (!IsOwner()) return;
  for (const Binders& action : kActions) (PlayerInput()->PlayerAction().*action.remove)(*this);
}

void PlayerController::Started() {
  if (!IsOwner()) return;
  PlayerMouseLook()->OnStart();
  PlayerMovement()->OnStart();
}

void PlayerController::PhysicsStep() {
  if (IsOwner() && IsAlive) PlayerMovement()->OnFixedUpdate();
}

void PlayerController::Frame() {
  // Runs before the test, so input is updated on remote copies and for a dead player too.
  PlayerInput()->OnUpdate();
  if (!IsOwner() || !IsAlive) return;
  PlayerMouseLook()->OnUpdate();
  PlayerMovement()->OnUpdate();
  playerCamera->OnUpdate();
}

void PlayerController::OnInstantiated(const online::Values& data) {
  const auto match = GameManager::instance();
  if (match && !IsOwner()) match->AddOtherPlayerToList(RelayView()->OwnerId(), *this);
  Team = TeamIn(data);
  playerFlag->SetUserTeam(Team);
  // SetPlayer and SetPlayerProperties copy out of rpcPlayerData, so the loadout has to be read
  // before them.
  ReadLoadout();
  SetPlayer();
  SetPlayerProperties();
  InstantiateFullbodyWeapons();
  // A remote player may already be dead when this copy is made. It is then put straight into the
  // dead state, without the scoring or calls of a death that happens now.
  if (IsOwner() || PlayerInfo::Of(OwningPlayer()).isAlive) return;
  IsAlive = false;
  life.End();
  fullBody->PlayerFullbodyAnimation().Die();
}

// The same sequence runs for writing and for reading, so the order of the fields matches on both
// sides. A field added to one branch only would shift all that follow it.
void PlayerController::OnStateStream(online::StateStream& stream, const online::MessageInfo& info) {
  SerializeState(stream, info);
  fullBody->PlayerFullbodyAnimation().SerializeState(stream, info);
  playerFlag->SerializeState(stream);
}

void PlayerController::SerializeState(online::StateStream& stream, const online::MessageInfo&) {
  stream.Sync(Health);
  stream.Sync(ArmorHealth);
  stream.Sync(IsAlive);
  // A writer leaves here without touching the flag. The first state that is read finds it false
  // and goes on; later ones find it true and stop. If OnInstantiated has already shown the death,
  // Die returns at once.
  if (stream.IsWriting() || std::exchange(heardOfLife_, true)) return;
  // Between two rounds a player is dead although the published match info says otherwise.
  if (!IsAlive) fullBody->PlayerFullbodyAnimation().Die();
}

void PlayerController::OnStartFireReaction() {
  if (CanUseHands()) m_CurrentHand->OnStartFire();
}

void PlayerController::OnStopFireReaction() {
  if (CanUseHands()) m_CurrentHand->OnStopFire();
}

void PlayerController::OnStartReloadReaction() {
  if (CanUseHands()) m_CurrentHand->OnReload();
}

void PlayerController::OnStartZoomReaction() {
  if (CanUseHands()) m_CurrentHand->OnZoom();
}

// Unlike the other hand actions this does not ask for a living player, and the camera follows even
// when there is no hand.
void PlayerController::ToggleCrouch(bool isCrouch) {
  if (m_CurrentHand) m_CurrentHand->OnCrouch(isCrouch);
  playerCamera->Crouch(isCrouch);
}

void PlayerController::UpdateHealthOnUI() {
  playerHUD->UpdateHealthText();
  playerHUD->UpdateArmorHealthText();
}

const online::RoomPlayer& PlayerController::OwningPlayer() const {
  // Static, so that the returned reference stays valid when the owner is no longer in the room.
  static const online::RoomPlayer gone;
  if (IsOwner()) return online::Rooms().LocalPlayer();
  const online::RoomPlayer* owner = RelayView()->OwningPlayer();
  return owner ? *owner : gone;
}

void PlayerController::SetPlayer() {
  fullBody->storeCharacter->CustomiseModal(ArmourType::Jacket, rpcPlayerData.JacketType);
  fullBody->storeCharacter->CustomiseModal(ArmourType::Mask, rpcPlayerData.MaskType);
}

void PlayerController::SetPlayerProperties() {
  Health = rpcPlayerData.Health;
  ArmorHealth = rpcPlayerData.ArmorHealth;
  GrenadeCount = rpcPlayerData.GrenadeCount;
  // The match is given the full starting count here, although nothing has been thrown yet.
  if (const auto match = GameManager::instance(); match && IsOwner()) match->OnGrenadeThrow(GrenadeCount);
  UpdateHealthOnUI();
}

}  // namespace Tamrick::inline Dunmere::inline Player
