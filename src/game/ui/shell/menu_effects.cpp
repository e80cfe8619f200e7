/*
 * Small components that animate, time or size menu objects. The looping ones work in Frame from
 * the clock, and the pulsing ones among them share Wave. The timed ones run a sequence that
 * Enabled starts, so each activation begins their wait anew.
 */
#include "game/ui/shell/menu_effects.h"

#include "engine/app/display.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

// Runs from 0 up to `length` and back.
float Wave(float speed, float length) {
  // A zero length would make fmod return NaN, so a value with nowhere to go stays at 0.
  if (length == 0) return 0;
  const float span = std::abs(length);
  // The value moves by half of `speed` a second. With speed 1 and length 1 it reaches 1 after 2
  // seconds and is back at 0 after 4.
  const auto phase = static_cast<float>(std::fmod(Clock::Now() * speed * 0.5, 2.0 * span));
  return std::copysign(span - std::abs(phase - span), length);
}

}  // namespace

void LerpCanvasAlpha::Enabled() {
  if (!canvasGroup) canvasGroup = Owner().Get<Widget>();
}

void LerpCanvasAlpha::Frame() { canvasGroup->opacity = minAlpha + Wave(speed, maxAlpha - minAlpha); }

void LerpTransform::Created() {
  if (lerpType == LerpType::POSITION) startValue = Owner().LocalPosition();
  if (lerpType == LerpType::ROTATION) startValue = Owner().LocalEuler();
  if (lerpType == LerpType::SCALE) startValue = Owner().LocalScale();
}

// Puts back what Created recorded, so a reactivated object does not go on from a half-finished
// turn or pulse.
void LerpTransform::Enabled() {
  if (lerpType == LerpType::POSITION) Owner().SetLocalPosition(startValue);
  if (lerpType == LerpType::ROTATION) Owner().SetLocalEuler(startValue);
  if (lerpType == LerpType::SCALE) Owner().SetLocalScale(startValue);
}

void LerpTransform::Frame() {
  if (lerpType == LerpType::ROTATION) {
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(toValue * speed * Clock::Delta()));
  } else if (lerpType == LerpType::SCALE) {
    const Vec3 span = toValue - startValue;
    // Each axis has its own span but the same speed, so a longer span takes longer. From 1 to 1.5
    // at speed 1 is one second up and one down, and an axis with equal ends stays still.
    Owner().SetLocalScale(startValue + Vec3(Wave(speed, span.x), Wave(speed, span.y), Wave(speed, span.z)));
  }
}

void LoadingAnimation::Frame() {
  Owner().SetLocalRotation(Owner().LocalRotation() * Euler({0, 0, speed * Clock::Delta()}));
}

void InAppAnimation::Set(Sprite sprite, std::string text) {
  DisableObject();
  purchaseTween->SetOpen(false);
  purchaseImageParent->place.position = Vec2(0);
  purchaseImageParent->Owner().SetLocalScale(Vec3(1)).SetActive(true);
  // An empty sprite keeps the picture already there, while the text is replaced in any case.
  if (sprite) purchaseImage->sprite = std::move(sprite);
  purchaseValue->text = std::move(text);
}

Sequence InAppAnimation::Play() {
  // The flight is fitted into the end of AnimationTime: with 2 seconds in all and a tween of 0.5,
  // it starts at 1.5 and the banner goes at 2.
  co_await Seconds(AnimationTime - purchaseTween->seconds);
  PlayTweenAnimation();
  co_await Seconds(purchaseTween->seconds);
  DisableObject();
}

Sequence PurchaseAnimation::Aim() {
  co_await EndOfFrame();
  // The icon lies under another parent, so its centre goes through screen coordinates into those
  // of the tween's parent.
  const Vec2 end = canvasRectTransform->FromScreen(purchaseIcon->ScreenRect().Centre());
  purchaseTween->position = {initPosition, end};
  purchaseTween->pace = Tween::Pace::Even;
}

Sequence DisableObject::Wait() {
  co_await Seconds(disableTime);
  if (isDestroy) {
    // Destroying wins over recycling when both are set. The delay is applied again here, so a
    // disableTime of 3 destroys after 6 seconds.
    Owner().DestroyAfter(disableTime);
  } else if (isRecycle) {
    ObjectPool::TakeBack(Owner());
  } else {
    Owner().SetActive(false);
  }
}

void FitToScreenSize::Started() {
  const float height = 2 * cam->orthographicSize;
  // The larger of the view's height and width. An orthographic size of 5 at 1920 by 1080 gives a
  // height of 10 and a width of about 17.8, so 17.8 is used.
  const float side = std::max(height, height * Display::size.x / Display::size.y);
  Owner().SetLocalScale({1.5f * side, side, side});
}

}  // namespace Tamrick::inline Dunmere::inline UI
