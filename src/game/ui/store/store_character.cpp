/*
 * Dresses, turns and animates a character model by switching its parts on and off. Each outfit
 * goes through Wear, which hands its parts one by one to the slot they belong to. The preview
 * changes outfit either at once or behind smoke in a short sequence, and both ways first stop a
 * sequence that is still running. Poses go through Perform, which keeps animators, guns and music
 * on the same dance number.
 */
#include "game/ui/store/store_character.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/data/player_data.h"
#include "game/ui/store/modal_rotation.h"

namespace Tamrick::inline Dunmere::inline Store {
namespace {

constexpr float kSmokeSeconds = 0.25f;
constexpr int kIdle = 0, kSteppedAnimations = 6;
// From LiuetenantBody on.
constexpr int kDanceOfBody[] = {5, 6, 3, 7, 2, 1, 4, 8};

void ShowOnly(const std::vector<CharacterAccessorieStruct>& parts, CharacterAccessories type) {
  for (const auto& [obj, accessoriesType] : parts) {
    if (obj) obj->SetActive(accessoriesType == type);
  }
}

}  // namespace

void StoreCharacter::CustomiseModal(ArmourType category, CharacterAccessories type) {
  if (category == ArmourType::Jacket) ShowOnly(jacket, type);
  if (category == ArmourType::Mask) ShowOnly(mask, type);
  if (category == ArmourType::Character) ShowOnly(body, type);
}

void StoreCharacter::WearOwnOutfit(const CharacterScriptableData& character) {
  Wear({&character, character.CharacterMask(), character.CharacterJacket()});
}

void StoreCharacter::SetModalAccordingToCamera(const Camera& camera, Vec3 viewportPoint) {
  Owner().SetPosition(camera.ViewportToWorld(viewportPoint));
}

void StoreCharacter::CustomiseModal(const PlayerData& data) {
  // A sequence stopped during its wait leaves the container hidden and the smoke on, so both are
  // set again below.
  StopSequences();
  smokeEffect->SetActive(false);
  Wear({data.CurrentCharacter(), data.CurrentMask(), data.CurrentJacket()});
  characterContainer->SetActive(true);
}

void StoreCharacter::UpdateBody(const CharacterScriptableData& data) {
  audioSource->Play();
  smokeEffect->SetActive(false);
  // Otherwise, after a quick second pick, the earlier sequence would still dress the model in the
  // earlier character.
  StopSequences();
  Run(WaitAndEnableCharacter(&data));
}

// `data` is read after the wait, so it must outlive the sequence.
Sequence StoreCharacter::WaitAndEnableCharacter(const CharacterScriptableData* data) {
  characterContainer->SetActive(false);
  smokeEffect->SetActive(true);
  co_await Seconds(kSmokeSeconds);
  WearOwnOutfit(*data);
  characterContainer->SetActive(true);
}

void StoreCharacter::Wear(std::initializer_list<const ArmourScriptableData*> outfit) {
  for (const ArmourScriptableData* part : outfit) {
    // A missing part is skipped, and its slot keeps what it showed before.
    if (part) CustomiseModal(part->ArmoutType, part->CharacterAccessories);
  }
}

void StoreCharacter::ResetModalRotation() { rotatrion->Owner().SetRotation(Euler(0, 180, 0)); }

void StoreCharacter::SetRotation(bool enable) { rotatrion->canRotate = enable; }

void StoreCharacter::SetIdelAnimation() {
  SetRotation(true);
  Perform(kIdle);
}

void StoreCharacter::ChangeAnimation(CharacterAccessories type) {
  const int index = static_cast<int>(type) - static_cast<int>(CharacterAccessories::LiuetenantBody);
  // The body two places after LiuetenantBody has index 2 and gets dance 3. A type outside the
  // eight bodies changes nothing.
  if (index < 0 || index >= std::ssize(kDanceOfBody)) return;
  ResetModalRotation();
  Perform(kDanceOfBody[index]);
}

void StoreCharacter::SetDanceAnimation(int diff) {
  const int next = animationType_ + diff;
  // Steps wrap within 0 to 5: 5 + 1 gives 0, and 0 - 1 gives 5. A body's own dance can be higher,
  // so from 7 a step back plays 6, while a step forward goes to idle.
  Perform(next >= kSteppedAnimations && diff > 0 ? kIdle : next < 0 ? kSteppedAnimations - 1 : next);
}

void StoreCharacter::Perform(int dance) {
  animationType_ = dance;
  isIdeal = dance == kIdle;
  for (const auto& animator : animators) animator->SetInt(ParameterIdOf("AnimationType"), dance);
  for (const auto& gun : guns) gun->SetActive(isIdeal);

  // The music is gone when the whole scene closes.
  const Sound music = isIdeal ? homemusicClip : danceClip(dance);
  if (!bgMusic || bgMusic->clip == music) return;
  bgMusic->clip = music;
  bgMusic->Play();
}

}  // namespace Tamrick::inline Dunmere::inline Store
