#pragma once

#include "engine/scene/object.h"

namespace engine {

// For an object that is moved in physics steps: outside them it stands between its last two stepped poses,
// so that it is drawn, and seen by per-frame code, without stutter. A position or rotation that is set
// outside a step is taken as it is.
class StepSmoothing : public Component {
 public:
  // After a jump made inside a physics step, which would otherwise be shown as a very fast move.
  void Snap();

  void Enabled() override;
  void Disabled() override;

  // For the frame loop.
  static void BeforeStep();
  static void AfterSteps();

 private:
  template <class T>
  struct Track {
    T previous{}, latest{}, shown{};
  };

  void Restore();
  void Show();

  Track<Vec3> position_;
  Track<Quat> rotation_;
  bool stepping_ = false;
};

}  // namespace engine
