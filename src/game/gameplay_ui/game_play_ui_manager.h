#pragma once

#include "engine/widgets/text.h"
#include "game/prelude.h"

namespace Tamrick::inline Inputcontrol {
class TRJoystick;
}

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Keeps the controls' pictures in step with the local player.
class GamePlayUIManager : public Component {
 public:
  static constexpr size_t kSlots = 3;  // gun, pistol, knife

  Ref<Image> crouch;
  Sprite crouchDown, crouchUp;
  Ref<Object> grenadeButton;
  Ref<Text> grenadeCount;
  Ref<Image> selectedGun;
  std::array<Ref<Image>, kSlots> weapons;
  std::array<Ref<Object>, kSlots> weaponSelected;
  Ref<TRJoystick> joyStick;

  void SetCrouch(bool isCrouch) const { crouch->sprite = isCrouch ? crouchUp : crouchDown; }
  // Any index but a slot's, such as the grenade's, is ignored.
  void WeaponChange(int index);
  void OnGrenadeThrough(int remainGrenadeCount) const;

  void Created() override;
  void Enabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
