/*
 * Keeps the first-person arms, their springs, the cross-hair and the camera rig in step with one
 * weapon's state. PlayerHand shares its weapon with its animation and HUD parts, then updates the
 * weapon first so that they read flags of the same frame. Control also comes back the other way:
 * events in the animator's clips reach OnAnimationCompleted, which finishes reloads, fires the
 * grenade, casts the knife's ray and changes hands at the right moment of the motion. PlayerCamera
 * gets its weapon through SetWeapon and mirrors the firing and reloading flags on its own
 * animator.
 */
#include "game/player/player_hand.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/match/game_manager.h"
#include "game/player/hash_id.h"
#include "game/player/player_controller.h"
#include "game/player/player_hud.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/spring_effects.h"
#include "game/weapon/gun.h"

namespace Tamrick::inline Dunmere::inline Player {

bool PlayerHandBase::IsCrouching() const { return PlayerMovement() && PlayerMovement()->IsCrouching(); }
Vec2 PlayerHandBase::InputMove() const { return PlayerMovement() ? PlayerInput()->InputMove() : Vec2(0); }

void PlayerHandAnimation::Fire(bool isFire) { animator->SetBool(HashID::fire, isFire); }
void PlayerHandAnimation::SetZoom(bool enable) { animator->SetBool(HashID::zoom, enable); }
void PlayerHandAnimation::Reload(bool isReload) { animator->SetBool(HashID::reload, isReload); }
void PlayerHandAnimation::ResetReload() { animator->ResetTrigger(HashID::reload); }
void PlayerHandAnimation::SetSpeed(float speed) { animator->SetFloat(HashID::speed, speed); }
void PlayerHandAnimation::OnAwake() { animator = Owner().Get<Animator>(); }

// Just begins the change. This hand stays in use until the clip's DROP_WEAPON event reaches
// OnAnimationCompleted, which has the controller show the next one.
void PlayerHandAnimation::ChangeWeapon() {
  Fire(false);
  Reload(false);
  weapon->SwitchWeapon();
  animator->SetTrigger(HashID::changeWeapon);
}

void PlayerHandAnimation::Reset() {
  if (animator) animator->Reset();
}

void PlayerHandAnimation::OnUpdate() {
  if (!weapon) return;
  Fire(IsFiring());
  // Weapons other than guns drive just the fire parameter.
  if (!HoldsGun()) return;
  Reload(IsReloading());
  SetZoom(IsZooming());
}

void PlayerHandAnimation::OnAnimationCompleted(int animationType) {
  switch (static_cast<PlayerAnimationTypes>(animationType)) {
    case PlayerAnimationTypes::DROP_WEAPON:
      // ChangeHand switches this hand's object off, so its animator parameters are cleared before
      // the call.
      Fire(false);
      SetZoom(false);
      return PlayerController()->ChangeHand();
    case PlayerAnimationTypes::TAKE_WEAPON:
      return ActivateWeapon(true);
    case PlayerAnimationTypes::RELOAD_COMPLETED:
      return weapon->ReloadCompleted();
    case PlayerAnimationTypes::GRENADE_FIRE:
      return weapon->Fire();
    case PlayerAnimationTypes::KNIFE_FIRE:
      return weapon->RaycastWeapon();
    case PlayerAnimationTypes::DIE:
      return;
  }
}

void PlayerHand::SetParent(Object& parent) {
  Owner().SetParent(parent, Keep::LocalPose);
  weapon->InitBase();
  weapon->Init();
}

void PlayerHand::OnZoom() {
  if (IsReloading() || weapon->isWeaponSwitching) return;
  weapon->Zoom();
  FollowZoom();
}

// The weapon may have refused to zoom, or have zoomed out by itself.
void PlayerHand::FollowZoom() {
  if (zoom == IsZooming()) return;
  zoom = IsZooming();
  weaponHUD->Zoom(zoom);
  if (zoom) {
    playerHandSpringEffect->SetZoomValue();
  } else {
    playerHandSpringEffect->SetDefaultValue();
  }
}

void PlayerHand::OnCrouch(bool isCrouching) { weaponHUD->Crouch(isCrouching); }

void PlayerHand::EnableMeshRenderer(bool isEnable) {
  for (const auto& renderer : handRendererArray) renderer->SetEnabled(isEnable);
}

void PlayerHand::Enabled() {
  // These events belong to Gun as a whole, not to one weapon, so a hand listens just while it is
  // enabled. A hidden hand left subscribed would zoom and toggle its renderers along with the one
  // in use.
  Gun::OnZoom.Add(this, &PlayerHand::OnZoom);
  Gun::EnableRenderer.Add(this, &PlayerHand::EnableMeshRenderer);
  weaponHUD->Init();
  weapon->Owner().SetActive(true);
  EnableMeshRenderer(true);
}

void PlayerHand::Disabled() {
  Gun::OnZoom.Remove(this, &PlayerHand::OnZoom);
  Gun::EnableRenderer.Remove(this, &PlayerHand::EnableMeshRenderer);
  // The hand may be put away while zoomed. Clearing the flag lets FollowZoom see a change the next
  // time it zooms.
  zoom = false;
  playerHandSpringEffect->SetDefaultValue();
}

void PlayerHand::OnAwake() {
  // Shared before the parts wake, because WeaponHUD::OnAwake reads the weapon's category to decide
  // on the ammunition counter, and a null weapon would count as None.
  playerHandAnimation->weapon = weaponHUD->weapon = weapon;
  weapon->OnAwake();
  playerHandAnimation->OnAwake();
  weaponHUD->OnAwake();
  handRendererArray = Owner().GetAllInChildren<Drawable>();
  if (const auto match = GameManager::instance())
    playerHandMaterial->texture = Resources::Load<Texture>(match->GetHandTexture());
}

void PlayerHand::OnStart() { playerHandSpringEffect->OnStart(); }
void PlayerHand::OnFixedUpdate() { playerHandSpringEffect->OnFixedUpdate(); }

void PlayerHand::OnUpdate() {
  if (!weapon->isActive) return;
  weapon->OnUpdate();
  weaponHUD->OnUpdate();
  playerHandAnimation->OnUpdate();
  playerHandSpringEffect->OnUpdate();
}

void PlayerHand::OnRespawn() {
  weapon->OnRespawn();
  weaponHUD->OnRespawn();
}

void PlayerHand::OnPlayerDie() {
  weapon->OnPlayerDie();
  weaponHUD->OnPlayerDie();
  playerHandAnimation->Reset();
}

void PlayerCamera::OnAwake() { animator = Owner().Get<Animator>(); }
void PlayerCamera::Fire(bool isFire) { animator->SetBool(HashID::fire, isFire); }
void PlayerCamera::Reload(bool isReload) { animator->SetBool(HashID::reload, isReload); }
void PlayerCamera::Crouch(bool isCrouching) { animator->SetBool(HashID::crouch, isCrouching); }
void PlayerCamera::SetWeaponLayerWeight(float weight) {
  animator->SetLayerWeight(HashID::M4A1LayerIndex, weight);
}

void PlayerCamera::OnUpdate() {
  if (!weapon) return;
  Fire(IsFiring());
  if (HoldsGun()) Reload(IsReloading());
}

void PlayerCamera::SetWeapon(const PlayerHand& currentHand) {
  weapon = currentHand.weapon;
  SetWeaponType(weapon->GetWeaponType());
}

void PlayerCamera::SetWeaponType(WeaponType weaponType) {
  // Die drops this layer to 0, so the first weapon shown after a death must raise it again. A
  // weight already above 0 is left as it is.
  if (animator->LayerWeight(HashID::M4A1LayerIndex) <= 0) SetWeaponLayerWeight(1);
  animator->SetInt(HashID::weaponType, static_cast<int>(weaponType));
  animator->SetTrigger(HashID::setWeapon);
}

void PlayerCamera::ChangeWeapon() {
  Fire(false);
  animator->SetTrigger(HashID::changeWeapon);
}

void PlayerCamera::Die() {
  SetWeaponLayerWeight(0);
  animator->SetInt(HashID::dieType, Random::Integer(1, 4));
  animator->SetTrigger(HashID::die);
}

void PlayerCamera::AnimationCompleted(PlayerAnimationTypes animationType) {
  if (animationType != PlayerAnimationTypes::DIE) return;
  if (const auto match = GameManager::instance()) match->EnableSpectateCamera();
  // The view keeps the fallen pose for another half second. OnRespawn cancels this call when the
  // new life starts sooner.
  After(0.5f, &PlayerCamera::Reset);
}

// A respawn may come before the fall has ended, which must not then hand the view to the spectator camera.
void PlayerCamera::OnRespawn() {
  CancelDelayed(&PlayerCamera::Reset);
  Reset();
}

void PlayerCamera::Reset() {
  // The rig's own local pose is cleared as well as the animator, so that no tilt or shift is
  // carried into the new life.
  Owner().SetLocalPosition(Vec3(0)).SetLocalRotation(kNoTurn);
  if (animator) animator->Reset();
}

}  // namespace Tamrick::inline Dunmere::inline Player
