#pragma once

#include "engine/widgets/text.h"
#include "engine/widgets/tween.h"
#include "game/data/utilities.h"

namespace engine {
class Camera;
}

namespace Tamrick::inline Dunmere::inline UI {

// Opens its tween when shown, and closes it when hidden.
class TweenOnEnable : public Component {
 public:
  Ref<Tween> tween;

  void Enabled() override { tween->Play(); }
  void Disabled() override { tween->Play(); }
};

// Fades a widget in and out for as long as it is shown.
class LerpCanvasAlpha : public Component {
 public:
  Ref<Widget> canvasGroup;  // its own when empty
  float speed = 1, minAlpha = 0, maxAlpha = 1;

  void Enabled() override;
  void Frame() override;
};

enum class LerpType { POSITION, ROTATION, SCALE };

// Pulses its object's scale up to `toValue`, or spins it by `toValue` degrees. A position is only restored.
class LerpTransform : public Component {
 public:
  LerpType lerpType = LerpType::POSITION;
  Vec3 startValue{0}, toValue{0};
  float speed = 1;

  void Created() override;
  void Enabled() override;
  void Frame() override;
};

class LoadingAnimation : public Component {
 public:
  float speed = 0;  // degrees a second

  void Frame() override;
};

// The banner that announces a reward, whose picture then flies off.
class InAppAnimation : public Component {
 public:
  Ref<Tween> purchaseTween;
  Ref<Widget> purchaseImageParent;
  Ref<Image> purchaseImage;
  Ref<Text> purchaseValue;
  float AnimationTime = 2;  // from its activation to its end, in seconds

  // Starts the banner over when it is already shown.
  void Set(Sprite sprite, std::string text);
  void PlayTweenAnimation() { purchaseTween->Play(); }
  void DisableObject() { Owner().SetActive(false); }

  void Enabled() override { Run(Play()); }

 private:
  Sequence Play();
};

// Aims a tween at an icon elsewhere on the screen.
class PurchaseAnimation : public Component {
 public:
  Ref<Widget> canvasRectTransform;  // the tweened widget's parent
  Ref<Widget> purchaseIcon;
  Ref<Tween> purchaseTween;
  Vec2 initPosition{0};

  // At each showing, since the window may have changed its shape.
  void Enabled() override { Run(Aim()); }

 private:
  Sequence Aim();
};

// Ends its object some time after each activation: destroyed, back in its pool, or else deactivated.
class DisableObject : public TamrickBehaviour {
 public:
  bool isRecycle = false;
  bool isDestroy = false;  // which takes twice the time
  float disableTime = 0;

  void Enabled() override { Run(Wait()); }

 private:
  Sequence Wait();
};

class DeactivateGameObject : public Component {
 public:
  void Deactivate() { Owner().SetActive(false); }
};

// Scales a background of unit size to cover an orthographic camera's view.
class FitToScreenSize : public Component {
 public:
  Ref<Camera> cam;

  void Started() override;
};

struct GameObjectExtensions {
  static bool GetActive(const Object& object) { return object.IsActiveInTree(); }
};

}  // namespace Tamrick::inline Dunmere::inline UI
