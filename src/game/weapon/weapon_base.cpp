/*
 * Holds what the weapons share: the search for the player's eye and camera by tag, the playing of
 * sounds and the relaying of a shot. SetRayTransform must come before FindPlayerCamera, which
 * searches below the eye.
 */
#include "game/weapon/weapon_base.h"

#include "engine/render/camera.h"
#include "game/data/constants.h"
#include "game/data/tag.h"
#include "online/rooms/room_view.h"

namespace Tamrick::inline Dunmere::inline Weapon {
namespace {

Ref<Object> FirstActiveTagged(Object& top, std::string_view tag) {
  // An inactive object hides its whole branch, so a tagged object under it is not found. Otherwise
  // a parent is tested before its children.
  if (!top.IsActive()) return nullptr;
  if (top.tag == tag) return top;
  for (Object* child : top.Children()) {
    if (auto found = FirstActiveTagged(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

void WeaponBase::Action(ActionType actionType) {
  if (actionType == ActionType::WeaponPick) Play(weaponPickClip);
  if (actionType != ActionType::Fire) return;
  Play(fireClip);
  RelayView()->Call(Constants::ON_FIRE, online::Target::All);
}

void WeaponBase::SetRayTransform() {
  // When nothing is found, rayTransform keeps its earlier value.
  if (const auto eye = FirstActiveTagged(Owner().Root(), Tag::CAMERA_PARENT)) rayTransform = eye;
}

Ref<Camera> WeaponBase::FindPlayerCamera() const {
  const Ref<Object> view = rayTransform ? FirstActiveTagged(*rayTransform, Tag::MAIN_CAMERA) : nullptr;
  Ref<Camera> camera = view ? view->Get<Camera>() : nullptr;
  if (!camera)
    LogError("No camera tagged {} at the player's eye: the {} cannot aim", Tag::MAIN_CAMERA, GetWeaponId());
  return camera;
}

void WeaponBase::Play(const Sound& sound) {
  if (!audioSource) audioSource = Owner().Get<SoundSource>();
  audioSource->PlayOnce(sound);
}

}  // namespace Tamrick::inline Dunmere::inline Weapon
