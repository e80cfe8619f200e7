#pragma once

#include <vector>

#include "game/data/weapons.h"
#include "game/player/player_base.h"

namespace engine {
class Animator;
class Drawable;
class SoundSource;
}  // namespace engine
namespace Tamrick::inline Dunmere::inline GamePlayUI {
class PlayerIconManager;
}
namespace Tamrick::inline Dunmere::inline Store {
class StoreCharacter;
}
namespace Tamrick::inline Dunmere::inline Weapon {
class FullBodyGun;
}

namespace Tamrick::inline Dunmere::inline Player {

// Beside the body's animator: the legs follow the body's own movement, and the upper body the point that
// the owner looks at.
class PlayerFullbodyAnimation : public PlayerBaseNetwork {
 public:
  Ref<Object> lookPoint;
  float lookIKWeight = 1, bodyWeight = 0, headWeight = 1, eyesWeight = 0, clampWeight = 0.5f;

  void SetHandLayer(float weight);
  void SetWeaponType(WeaponType weaponType);
  void Reload();
  void EnableCrouch();
  void DisableCrouch();
  void ChangeWeapon();
  void Fire();
  void Die();
  void ResetTrigger();
  // Stands up, wherever the death has got to.
  void OnRespawn() override;

  // Signed degrees about `upVector`.
  static float FindAngle(Vec3 fromVector, Vec3 toVector, Vec3 upVector);

  // The owner's look point, from the player's feet: as received, and as this copy shows it.
  Vec3 newLookOffset{0}, shownLookOffset{0};

  void Frame() override;
  void OnAwake() override;
  void SerializeState(online::StateStream& stream, const online::MessageInfo& info) override;
  void OnAnimationCompleted(int animationType) override;

 private:
  void Look();

  Ref<Animator> animator;
  Vec3 previousPos{0};
  bool isIKOn = true;
};

// The body that the other players see. On the owner's copy it is switched off.
class PlayerFullbody : public PlayerBaseNetwork {
 public:
  Ref<Object> gunParent, knifeParent, grenadeParent;
  Ref<StoreCharacter> storeCharacter;

  Player::PlayerFullbodyAnimation& PlayerFullbodyAnimation() const { return *m_PlayerFullBodyAnimation; }
  void SetWeaponParent(Object& weapon, WeaponCategory weaponCategory);
  // Collects what ToggleRenderer hides and shows, once the weapons are built.
  void AddRenderer();
  void ToggleRenderer(bool toggle);

  // What the owner's remote calls look and sound like.
  void ShowMuzzleEffect();
  void ShowBulletRay();
  void Fire();
  void PlayDryFireAudio();
  void ReloadGun();
  void ChangeWeapon(int weaponType);
  void EnableCrouch() { PlayerFullbodyAnimation().EnableCrouch(); }
  void DisableCrouch() { PlayerFullbodyAnimation().DisableCrouch(); }

  void OnAwake() override;

 private:
  // The gun in hand, or else the primary one.
  Ref<FullBodyGun> CurrentGun() const;

  Ref<SoundSource> m_AudioSource;
  Ref<Player::PlayerFullbodyAnimation> m_PlayerFullBodyAnimation;
  Ref<PlayerIconManager> playerIconManager;
  std::vector<Ref<Drawable>> rendererArray;
};

}  // namespace Tamrick::inline Dunmere::inline Player
