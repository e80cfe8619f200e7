#pragma once

#include "content/input/control_layout.h"
#include "game/input/custom_controller.h"

namespace content {

using namespace Tamrick;

// What the match's interface keeps up to date on the controls.
struct TouchControls {
  Ref<TRJoystick> joyStick;
  Ref<Image> crouch;
  Sprite crouchDown, crouchUp;
  Ref<Object> grenadeButton;
  Ref<Text> grenadeCount, ammoText;
  Ref<Image> selectedGun;
  std::array<Ref<Image>, 3> weapons;
  std::array<Ref<Object>, 3> weaponSelected;
  Ref<PauseKey> pauseKey;
};

// Fills the input panel, a widget over the whole canvas that is shown while the player is in control, with
// the controls, the weapon bar and the grenade count; the panel also captures the mouse. The top 88 units and
// the bottom left 340 x 80 stay free. `layout` must outlive the panel.
TouchControls AddTouchControls(Object& panel, const HUDPosition& layout);

// For the layout editor: looks and is anchored like the control, and does nothing.
Object& AddControlStandIn(Object& parent, UIEnum control);

}  // namespace content
