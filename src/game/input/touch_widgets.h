#pragma once

#include "engine/widgets/controls.h"
#include "game/prelude.h"

namespace Tamrick::inline Inputcontrol {

struct TRAxis {
  std::string name;
  float deadValue = 0.1f;  // as a fraction of the full deflection
  float axisValue = 0;

  void UpdateAxis(float input) { axisValue = ComputAxisValue(input); }
  float ComputAxisValue(float input) const;
};

// The movement stick.
class TRJoystick : public Component, public PointerReceiver {
 public:
  enum class RadiusBase { Width, Height };

  RadiusBase radiusBase = RadiusBase::Width;
  TRAxis axisX, axisY;
  Ref<Widget> thumb;
  // The thumb stays where it is let go, and the stick goes on steering.
  bool IsNoReturnThumb = false;
  // The thumb jumps under the finger. Otherwise it moves by as much as the finger does.
  bool IsNoOffsetThumb = true;

  float GetRadius() const;
  void UpdateJoystick();

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer = {}) override;

  void Created() override;
  void Enabled() override { OnPointerUp(); }
  void Frame() override { UpdateJoystick(); }

 private:
  void TRJoystickInit();

  Vec2 thumbPosition{0}, tmpAxis{0};
  Ref<Widget> cachedRectTransform;
};

// A look pad.
class TRMousePad : public Component, public PointerReceiver {
 public:
  // A tenth of the last drag's pixels, until the reader clears them.
  float moveX = 0, moveY = 0;
  bool isPressed = false;

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  void Enabled() override { isPressed = false; }
  void Disabled() override { isPressed = false; }
};

class TRButton : public engine::Button {
 public:
  bool isPressed() const { return IsPressed(); }
};

// Tells a tap from a sideways swipe. Whoever reads the flags clears them.
class TRSwipe : public engine::Button {
 public:
  bool isTap = false, isSwipe = false, isLeftSwipe = false;

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool KeepsDrags() const override { return true; }

 private:
  float moveLength = 0;  // in canvas units, like the width it is compared with
};

}  // namespace Tamrick::inline Inputcontrol
