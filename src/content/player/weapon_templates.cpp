/*
 * Registers how each weapon and accessory is built, once as held in the hand and once as seen on
 * the body. RegisterWeaponTemplates walks the hub's lists, and for every entry registers functions
 * that refer to the entry and build the object later. BuildHand makes what all hands have in
 * common, and the BuildInHand overloads add what belongs to one kind. The hub's lists must
 * therefore stay unmoved for as long as templates or built weapons are in use.
 */
#include "content/layers.h"
#include "content/player/player_parts.h"
#include "content/sounds/sounds.h"
#include "content/weapons/weapon_rigs.h"
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "engine/scene/step_smoothing.h"
#include "game/data/data_manager.h"
#include "game/player/player_hud.h"
#include "game/player/spring_effects.h"
#include "game/weapon/full_body_weapon.h"
#include "game/weapon/grenade.h"
#include "game/weapon/gun.h"
#include "game/weapon/knife.h"

namespace content {
namespace {

using sounds::Cue;

// At a run the hands rock by about half a degree, two and a half steps a second.
PlayerHandSpringEffect& AddSprings(Object& hand) {
  hand.Add<StepSmoothing>();
  auto& springs = hand.Add<PlayerHandSpringEffect>();
  springs.PositionSpringStiffness = springs.RotationSpringStiffness = 0.02f;
  springs.PositionSpringDamping = springs.RotationSpringDamping = 0.3f;
  springs.PositionKneeling = 0.03f;
  springs.RotationKneeling = 2;
  springs.PositionKneelingSoftness = springs.RotationKneelingSoftness = 4;
  springs.PositionWalkSlide = {-1, 0.8f, 2};
  springs.DefaultRotationLookSway = {2, 2, 2.5f};
  springs.ZoomRotationLookSway = {0.25f, 0.25f, 0.6f};
  springs.RotationMaxInputVelocity = 1.2f;
  springs.DefaultBobRate = springs.ZoomBobRate = {1.6f, 0.8f, 0.8f, 1.6f};
  springs.DefaultBobAmplitude = {2, 1, 1.2f, 0.015f};
  // Aiming keeps the rate but shrinks the swing: the first number falls from 2 to 0.25, an eighth,
  // and the third from 1.2 to 0.4, a third.
  springs.ZoomBobAmplitude = {0.25f, 0.12f, 0.4f, 0.004f};
  springs.BobMaxInputVelocity = 16;
  return springs;
}

PlayerHandAnimation& AddHandAnimation(Object& arms) {
  auto& animation = arms.Add<PlayerHandAnimation>();
  // BuildHandRig must have put an Animator on the arms already. The strings name the events it
  // raises, so they must match them exactly.
  Animator& animator = *arms.Get<Animator>();
  animator.On("OnAnimationCompleted", &animation, &PlayerHandAnimation::OnAnimationCompleted);
  animator.On("ActivateWeapon", &animation, &PlayerHandAnimation::ActivateWeapon);
  animator.On("ResetReload", &animation, &PlayerHandAnimation::ResetReload);
  animator.On("ReloadGun", &animation, &PlayerHandAnimation::ReloadGun);
  animator.On("SetSpeed", &animation, &PlayerHandAnimation::SetSpeed);
  return animation;
}

// A hand of any kind: `object` sways, its child "model" slides to aim, and the arms below that are animated.
template <class Kind>
std::pair<Kind&, HandRig> BuildHand(Object& object, WeaponType type, Cue draw,
                                    GunAccessories scope = GunAccessories::Non) {
  object.name = "hand";
  object.SetActive(false);
  Object& model = object.AddChild("model");
  HandRig rig = BuildHandRig(model, type, scope);
  model.SetLocalPosition(rig.restPosition).SetLocalEuler(rig.restEuler);
  // Set once the rig is built, so that the arms and the weapon get the layer too.
  object.SetLayerOfTree(layer::kHands);

  sounds::AddSource(*rig.weapon);
  auto& weapon = rig.weapon->Add<Kind>();
  weapon.raycastLayer = layer::kShootable;
  weapon.weaponPickClip = sounds::Get(draw);

  auto& hand = object.Add<PlayerHand>();
  hand.weapon = weapon;
  hand.weaponHUD = object.Add<WeaponHUD>();
  hand.playerHandSpringEffect = AddSprings(object);
  hand.playerHandAnimation = AddHandAnimation(*rig.arms);
  hand.playerHandMaterial = rig.armsMaterial;
  // For the test range, where no match names the texture.
  rig.armsMaterial->texture =
      Resources::Load<Texture>(DataManager::instance()->playerData.CurrentCharacter()->HandTexturePath());
  // The component belongs to the object, so the reference stays good after the return; the rig is
  // moved out for callers that need its sockets.
  return {weapon, std::move(rig)};
}

Sound ReloadSound(const GunScriptableData& gun) {
  // The sound is made to the reload time of the weapon's type. Hand and body both get it from
  // here, so that they agree.
  return sounds::Reload(gun.ItemID, ReloadSeconds(gun.WeaponType));
}

void BuildInHand(Object& object, const GunScriptableData& entry) {
  // CurrentScope gives null for a gun without a scope. It is asked each time a hand is built, not
  // at registration.
  const auto scope = entry.CurrentScope() ? entry.CurrentScope()->GunAccessories : GunAccessories::Non;
  // The const covers the pair, not the gun that it refers to, so the fields below can still be
  // set.
  const auto [gun, rig] = BuildHand<Gun>(object, entry.WeaponType, Cue::DrawGun, scope);
  gun.gunScriptableData = &entry;
  gun.handTransform = object.FindChild("model");
  // The marks are siblings of the model, so that all three positions share one space. This one
  // repeats the pose that BuildHand gave the model; the aimed one is given no rotation.
  gun.zoomOutTransform = object.AddChild("at-rest", rig.restPosition).SetLocalEuler(rig.restEuler);
  gun.zoomInTransform = object.AddChild("aimed", rig.aimPosition);
  gun.gunMaterial = rig.gunMaterial;
  gun.muzzleFlash = rig.muzzleFlash;
  gun.bulletShellTransform = rig.shellPort;
  gun.scopeSpawn = rig.scopeSocket;
  gun.tacticalDeviceSpawn = rig.tacticalSocket;
  gun.silencerSpawn = rig.silencerSocket;
  gun.fireClip = sounds::Shot(entry.ItemID);
  gun.silencerClip = sounds::SilencedShot(entry.ItemID);
  gun.reloadClip = ReloadSound(entry);
  gun.dryFireClip = sounds::Get(Cue::DryFire);
  gun.zoomInClip = sounds::Get(Cue::ZoomIn);
  gun.zoomOutClip = sounds::Get(Cue::ZoomOut);
}

void BuildInHand(Object& object, const KnifeScriptableData& entry) {
  Knife& knife = BuildHand<Knife>(object, entry.WeaponType, Cue::DrawKnife).first;
  knife.knifeScriptableData = &entry;
  knife.fireClip = sounds::Get(Cue::KnifeSwing);
}

void BuildInHand(Object& object, const GrenadeScriptableData& entry) {
  BuildHand<Grenade>(object, entry.WeaponType, Cue::GrenadePin).first.grenadeScriptableData = &entry;
}

void BuildOnBody(Object& object, const BaseWeaponScriptableData& entry) {
  object.name = entry.ItemID;
  object.SetActive(false);
  const BodyWeaponRig rig = BuildBodyWeapon(object, entry.WeaponType, Seen::OnBody);
  object.SetLayerOfTree(layer::kBody);
  if (entry.WeaponCategory == WeaponCategory::Knife)
    object.Add<FullBodyKnife>().fireClip = sounds::Get(Cue::KnifeSwing);
  if (entry.WeaponCategory == WeaponCategory::Grenade) object.Add<FullBodyGrenade>();
  // The cast gives null for a knife or a grenade, which are finished by now; the rest is for guns.
  const auto* gunEntry = dynamic_cast<const GunScriptableData*>(&entry);
  if (!gunEntry) return;

  auto& gun = object.Add<FullBodyGun>();
  gun.fireClip = sounds::Shot(entry.ItemID);
  gun.reloadClip = ReloadSound(*gunEntry);
  gun.dryFireClip = sounds::Get(Cue::DryFire);
  gun.muzzleFlash = rig.muzzleFlash;
  gun.bulletRay = TracerPool();
  gun.bulletSpawn = rig.muzzle;
  gun.scopeParent = rig.scopeSocket;
  gun.tacticalDeviceParent = rig.tacticalSocket;
  gun.silencerParent = rig.silencerSocket;
}

template <class Entry>
void RegisterWeapons(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    // The type of the entry picks the BuildInHand overload, so a new kind of weapon needs one of
    // its own.
    Templates::Register(entry.HandPrefabPath(), [&entry](Object& object) { BuildInHand(object, entry); });
    Templates::Register(
        entry.FullBodyPath(), [&entry](Object& object) { BuildOnBody(object, entry); },
        TemplateKind::OfBodyWeapon(entry.WeaponCategory));
  }
}

Template AccessoryTemplate(const Accessories& entry, Seen seen) {
  // The entry is held by reference, but seen by value, since that parameter ends with this call.
  return [&entry, seen](Object& object) {
    object.name = entry.ItemID;
    BuildAccessory(object, entry.GunAccessories, seen);
    object.SetLayerOfTree(seen == Seen::InHand ? layer::kHands : layer::kBody);
  };
}

template <class Entry>
void RegisterAccessories(const std::vector<Entry>& entries) {
  // Entry must derive from Accessories, so that this refers to the list's own element. A converted
  // temporary would be gone by the time the template runs.
  for (const Accessories& entry : entries) {
    Templates::Register(entry.HandPrefabPath(), AccessoryTemplate(entry, Seen::InHand));
    Templates::Register(entry.FullBodyPath(), AccessoryTemplate(entry, Seen::OnBody),
                        TemplateKind::OfBodyAccessory(entry.GunAccessoriesCategory));
  }
}

}  // namespace

void RegisterWeaponTemplates(const DataManager& hub) {
  RegisterWeapons(hub.gunList);
  RegisterWeapons(hub.knifeList);
  RegisterWeapons(hub.grenadeList);
  RegisterAccessories(hub.scopeList);
  RegisterAccessories(hub.silencerList);
  RegisterAccessories(hub.tacDeviceList);
}

}  // namespace content
