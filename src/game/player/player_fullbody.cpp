/*
 * Animates the body that others see and plays its weapon sounds and flashes. On the owner's copy
 * the legs follow the input; on a remote copy they follow the speed measured between frames, and
 * the head follows a look offset from the state stream. A weapon change starts with a trigger and
 * is finished in OnAnimationCompleted, when the clip reports that the old weapon is down. The flag
 * isIKOn doubles as the sign that the body is alive: Die clears it and SetWeaponType sets it.
 */
#include "game/player/player_fullbody.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "game/gameplay_ui/player_icon_manager.h"
#include "game/player/hash_id.h"
#include "game/player/player_controller.h"
#include "game/player/player_input.h"
#include "game/weapon/full_body_weapon.h"
#include "game/weapon/weapon_base.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr float kSpeedDamping = 0.2f;  // seconds
constexpr float kFastestLegs = 12;     // metres a second; anything more is a jump across the map
constexpr float kLookEasing = 0.5f;    // a second, over a small change of the look point
constexpr float kLookJump = 0.05f;     // metres; a look point that moves further is taken at once
constexpr float kLookPointStep = 0.05f;
constexpr int kDeaths = 8;

}  // namespace

void PlayerFullbodyAnimation::OnAwake() {
  InitBase();
  animator = Owner().Get<Animator>();
  // Look is run by the animator's own callback, not from Frame.
  animator->onPosed.Add(this, &PlayerFullbodyAnimation::Look);
  previousPos = Owner().Position();
  // Both offsets start equal, so there is nothing to ease towards before the first state arrives.
  newLookOffset = shownLookOffset = lookPoint->Position() - previousPos;
}

void PlayerFullbodyAnimation::SetHandLayer(float weight) {
  animator->SetLayerWeight(HashID::M4A1LayerIndex, weight);
}
void PlayerFullbodyAnimation::Reload() { animator->SetTrigger(HashID::reload); }
void PlayerFullbodyAnimation::EnableCrouch() { animator->SetBool(HashID::crouch, true); }
void PlayerFullbodyAnimation::DisableCrouch() { animator->SetBool(HashID::crouch, false); }
void PlayerFullbodyAnimation::ChangeWeapon() { animator->SetTrigger(HashID::changeWeapon); }
void PlayerFullbodyAnimation::Fire() { animator->SetTrigger(HashID::fire); }

// Also undoes what Die switched off. Until this is called after a death, Die returns early and
// Look does nothing.
void PlayerFullbodyAnimation::SetWeaponType(WeaponType weaponType) {
  isIKOn = true;
  if (animator->LayerWeight(HashID::M4A1LayerIndex) <= 0) SetHandLayer(1);
  animator->SetInt(HashID::weaponType, static_cast<int>(weaponType));
}

void PlayerFullbodyAnimation::Die() {
  if (!isIKOn) return;  // dead already
  // The kind of death is set before the trigger, so that it is in place when the die transition is
  // taken.
  animator->SetInt(HashID::dieType, Random::Integer(1, kDeaths + 1));
  isIKOn = false;
  SetHandLayer(0);
  DisableCrouch();
  animator->SetTrigger(HashID::die);
}

void PlayerFullbodyAnimation::ResetTrigger() {
  // The die trigger is left out, so a weapon change does not cancel a death.
  for (const ParameterId trigger : {HashID::reload, HashID::changeWeapon, HashID::fire})
    animator->ResetTrigger(trigger);
}

void PlayerFullbodyAnimation::OnRespawn() { animator->Reset(); }

// AngleBetween gives no direction, so the sign comes from the cross product. With up along +y,
// turning from +x to +z gives a cross product of -y and so a negative quarter turn. A zero target
// has no direction and counts as no turn.
float PlayerFullbodyAnimation::FindAngle(Vec3 fromVector, Vec3 toVector, Vec3 upVector) {
  if (Same(toVector, Vec3(0))) return 0;
  const float angle = AngleBetween(fromVector, toVector);
  return glm::dot(glm::cross(fromVector, toVector), upVector) < 0 ? -angle : angle;
}

void PlayerFullbodyAnimation::Frame() {
  if (IsOwner()) {
    animator->SetFloat(HashID::speedX, PlayerInput()->InputMove().x);
    animator->SetFloat(HashID::speedZ, PlayerInput()->InputMove().y);
    return;
  }
  // Avoids a division by zero. The previous position is kept, so movement in such a frame counts
  // in the next one.
  if (Clock::Delta() <= 0) return;
  const Vec3 position = Owner().Position();
  // Moving 0.1 metres in 0.02 seconds gives 5 metres a second; 3 metres would give 150 and is cut
  // to 12.
  const Vec3 velocity =
      ClampLength((position - std::exchange(previousPos, position)) / Clock::Delta(), kFastestLegs);
  // Turns the world velocity by the angle that brings the player's forward onto kForward, so that
  // walking straight ahead looks the same to the animator whichever way the player faces.
  const Vec3 own = AxisAngle(kUp, FindAngle(Owner().Forward(), kForward, kUp)) * velocity;
  animator->SetFloat(HashID::speedX, own.x, kSpeedDamping, Clock::Delta());
  animator->SetFloat(HashID::speedZ, own.z, kSpeedDamping, Clock::Delta());
}

void PlayerFullbodyAnimation::Look() {
  if (!isIKOn || IsOwner()) return;
  // In a frame of 0.02 seconds a gap of 0.04 metres closes by a hundredth, 0.0004 metres, while a
  // gap of 0.06 is closed at once.
  shownLookOffset = Distance(shownLookOffset, newLookOffset) < kLookJump
                        ? Lerp(shownLookOffset, newLookOffset, Clock::Delta() * kLookEasing)
                        : newLookOffset;
  animator->LookAt(PlayerController()->Position() + shownLookOffset,
                   {lookIKWeight, bodyWeight, headWeight, eyesWeight, clampWeight});
}

void PlayerFullbodyAnimation::SerializeState(online::StateStream& stream, const online::MessageInfo&) {
  // Streamed relative to the player, so that on a remote copy the look point travels with the body
  // between two states.
  if (stream.IsWriting()) newLookOffset = lookPoint->Position() - PlayerController()->Position();
  stream.Sync(newLookOffset, kLookPointStep);
}

void PlayerFullbodyAnimation::OnAnimationCompleted(int animationType) {
  const auto type = static_cast<PlayerAnimationTypes>(animationType);
  if (type == PlayerAnimationTypes::DIE) {
    PlayerController()->DisablePlayer();
    animator->Reset();
  } else if (type == PlayerAnimationTypes::DROP_WEAPON) {
    PlayerController()->ChangeFullBodyWeapon();
    // A reload, change or shot still pending from the old weapon must not carry over to the new
    // one.
    ResetTrigger();
  }
}

void PlayerFullbody::OnAwake() {
  InitBase();
  m_PlayerFullBodyAnimation = Owner().Get<Player::PlayerFullbodyAnimation>();
  m_AudioSource = Owner().Get<SoundSource>();
  m_PlayerFullBodyAnimation->OnAwake();
  playerIconManager = Owner().GetInParents<PlayerIconManager>();
}

void PlayerFullbody::SetWeaponParent(Object& weapon, WeaponCategory weaponCategory) {
  if (IsGun(weaponCategory)) weapon.SetParent(gunParent);
  if (weaponCategory == WeaponCategory::Knife) weapon.SetParent(knifeParent);
  if (weaponCategory == WeaponCategory::Grenade) weapon.SetParent(grenadeParent);
  // Local values count from the parent, so they are set after it. A category without a parent here
  // keeps its old one but is still moved to its origin.
  weapon.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoTurn).SetLocalScale(Vec3(1));
}

// Takes a snapshot: drawables added later are not switched by ToggleRenderer until this runs
// again.
void PlayerFullbody::AddRenderer() { rendererArray = Owner().GetAllInChildren<Drawable>(Among::All); }

void PlayerFullbody::ToggleRenderer(bool toggle) {
  for (const auto& renderer : rendererArray) renderer->SetEnabled(toggle);
}

// With a knife or grenade in hand this falls back to the weapon in the first slot, and at() throws
// if there are no slots. The result is null when that weapon is not a FullBodyGun, so callers test
// it.
Ref<FullBodyGun> PlayerFullbody::CurrentGun() const {
  const Player::PlayerController& player = *PlayerController();
  const bool inHand = IsGun(player.fullBodyWeapon.weaponCategory);
  return (inHand ? player.fullBodyWeapon : player.playerFullBodyWeaponArray.at(0)).weapon.As<FullBodyGun>();
}

void PlayerFullbody::ShowMuzzleEffect() {
  const auto gun = CurrentGun();
  if (!gun) return;
  gun->muzzleFlash->SetActive(true);
  if (playerIconManager) playerIconManager->OnStartFireReaction();
}

void PlayerFullbody::ShowBulletRay() {
  if (const auto gun = CurrentGun())
    gun->bulletRay.Spawn(gun->bulletSpawn->Position(), gun->bulletSpawn->Rotation());
}

void PlayerFullbody::Fire() {
  const PlayerFullBodyWeapon& held = PlayerController()->fullBodyWeapon;
  if (!held.weapon) return;
  // A gun gets the sound but no trigger, a grenade the trigger but no sound, and a knife both.
  if (!IsGun(held.weaponCategory)) PlayerFullbodyAnimation().Fire();
  if (held.weaponCategory != WeaponCategory::Grenade) m_AudioSource->PlayOnce(held.weapon->fireClip);
}

void PlayerFullbody::PlayDryFireAudio() {
  // Asks the held weapon itself instead of CurrentGun, whose fallback would sound the gun in the
  // first slot while a knife is held.
  if (const auto gun = PlayerController()->fullBodyWeapon.weapon.As<FullBodyGun>())
    m_AudioSource->PlayOnce(gun->dryFireClip);
}

void PlayerFullbody::ReloadGun() {
  PlayerFullbodyAnimation().Reload();
  if (const auto gun = CurrentGun()) m_AudioSource->PlayOnce(gun->reloadClip);
}

// Starts the change on remote copies only. The controller's ChangeFullBodyWeapon follows when the
// clip reports DROP_WEAPON.
void PlayerFullbody::ChangeWeapon(int weaponType) {
  if (IsOwner()) return;
  PlayerFullbodyAnimation().ChangeWeapon();
  PlayerFullbodyAnimation().SetWeaponType(static_cast<WeaponType>(weaponType));
  PlayerController()->currentWeaponType = static_cast<WeaponType>(weaponType);
}

}  // namespace Tamrick::inline Dunmere::inline Player
