/*
 * Turns pointer events into values that others poll. The stick keeps a thumb position and derives
 * its axes from it every frame, a pad holds its last step, and a swipe raises its flags at the
 * release.
 */
#include "game/input/touch_widgets.h"

namespace Tamrick::inline Inputcontrol {

float TRAxis::ComputAxisValue(float input) const {
  // The floor keeps the division below from dividing by zero; an input of 0 still gives 0.
  const float magnitude = std::max(std::abs(input), 0.001f);
  // Rescales what lies beyond the dead zone to the full range and keeps the sign. With a dead
  // value of 0.1, an input of 0.05 gives 0, 0.55 gives 0.5 and -1 gives -1.
  return input * std::max(magnitude - deadValue, 0.f) / (1 - deadValue) / magnitude;
}

void TRJoystick::Created() {
  cachedRectTransform = Owner().Get<Widget>();
  TRJoystickInit();
}

void TRJoystick::TRJoystickInit() {
  radiusBase = RadiusBase::Width;
  // Replaces the whole axis, so its dead value goes back to the default too.
  axisX = {"Horizontal"};
  axisY = {"Vertical"};
  IsNoReturnThumb = false;
}

float TRJoystick::GetRadius() const {
  const Vec2 size = cachedRectTransform->Size();
  return (radiusBase == RadiusBase::Width ? size.x : size.y) / 2;
}

void TRJoystick::OnPointerDown(const Pointer& pointer) {
  if (IsNoOffsetThumb) OnDrag(pointer);
}

void TRJoystick::OnDrag(const Pointer& pointer) {
  const Vec2 origin = IsNoOffsetThumb ? Vec2(0) : cachedRectTransform->FromScreen(pointer.pressedAt);
  const Vec2 offset = glm::floor(cachedRectTransform->FromScreen(pointer.position) - origin);
  thumb->place.position = thumbPosition = ClampLength(Vec3(offset, 0), GetRadius());
}

void TRJoystick::OnPointerUp(const Pointer&) {
  if (!IsNoReturnThumb) thumb->place.position = thumbPosition = Vec2(0);
  // Zeroed at once rather than at the next frame. If the thumb stays out, the next UpdateJoystick
  // derives the axes from it again.
  axisX.axisValue = axisY.axisValue = 0;
  tmpAxis = Vec2(0);
}

void TRJoystick::UpdateJoystick() {
  // The minimum of 1 covers a widget that has no size.
  tmpAxis = thumbPosition / std::max(GetRadius(), 1.f);
  axisX.UpdateAxis(tmpAxis.x);
  axisY.UpdateAxis(tmpAxis.y);
}

void TRMousePad::OnPointerDown(const Pointer&) {
  moveX = moveY = 0;
  isPressed = true;
}

void TRMousePad::OnDrag(const Pointer& pointer) {
  moveX = pointer.delta.x / 10;
  moveY = pointer.delta.y / 10;
}

void TRMousePad::OnPointerUp(const Pointer&) {
  moveX = moveY = 0;
  isPressed = false;
}

void TRSwipe::OnPointerDown(const Pointer& pointer) {
  Button::OnPointerDown(pointer);
  moveLength = 0;
}

void TRSwipe::OnDrag(const Pointer& pointer) { moveLength += pointer.delta.x / Canvas::PixelsPerUnit(); }

void TRSwipe::OnPointerUp(const Pointer& pointer) {
  Button::OnPointerUp(pointer);
  // The signed steps add up, so a move out and back cancels. On a button 200 units wide, 99 is a
  // tap, 100 a swipe and -150 a left swipe.
  if (std::abs(moveLength) < Box().Size().x / 2) {
    isTap = true;
  } else {
    isSwipe = true;
    isLeftSwipe = moveLength < 0;
  }
}

}  // namespace Tamrick::inline Inputcontrol
