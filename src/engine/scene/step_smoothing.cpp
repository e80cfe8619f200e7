/*
 * Keeps a list of enabled components and blends each one's pose between its last two physics
 * steps. Before a step, Restore puts the true stepped pose back so that physics never works from a
 * blended one. After the steps, Show records the result and sets the blend. The stepping_ flag
 * tells both which of the two poses the object holds now.
 */
#include "engine/scene/step_smoothing.h"

#include "engine/scene/clock.h"

namespace engine {
namespace {

std::vector<StepSmoothing*> smoothed;

template <class Track, class T>
void TakeOutsideChange(Track& track, T actual) {
  // A pose that differs from the one last shown was set from outside, so all three values take it
  // and no blend remains.
  if (actual != track.shown) track = {actual, actual, actual};
}

}  // namespace

void StepSmoothing::Snap() {
  const Vec3 position = Owner().LocalPosition();
  const Quat rotation = Owner().LocalRotation();
  position_ = {position, position, position};
  rotation_ = {rotation, rotation, rotation};
}

void StepSmoothing::Enabled() {
  smoothed.push_back(this);
  stepping_ = Clock::InPhysicsStep();
  Snap();
}

void StepSmoothing::Disabled() { std::erase(smoothed, this); }

void StepSmoothing::Restore() {
  if (!std::exchange(stepping_, true)) {
    TakeOutsideChange(position_, Owner().LocalPosition());
    TakeOutsideChange(rotation_, Owner().LocalRotation());
    Owner().SetLocalPosition(position_.latest).SetLocalRotation(rotation_.latest);
  }
  Snap();
}

void StepSmoothing::Show() {
  if (std::exchange(stepping_, false)) {
    position_.latest = Owner().LocalPosition();
    rotation_.latest = Owner().LocalRotation();
  } else {
    TakeOutsideChange(position_, Owner().LocalPosition());
    TakeOutsideChange(rotation_, Owner().LocalRotation());
  }
  const float t = Clock::StepFraction();
  const bool turning = rotation_.previous != rotation_.latest;
  // With x going from 2 to 4 and a step fraction of 0.25, 2.5 is shown.
  position_.shown = Lerp(position_.previous, position_.latest, t);
  rotation_.shown = turning ? Slerp(rotation_.previous, rotation_.latest, t) : rotation_.latest;
  Owner().SetLocalPosition(position_.shown).SetLocalRotation(rotation_.shown);
}

void StepSmoothing::BeforeStep() {
  for (StepSmoothing* each : smoothed) each->Restore();
}

void StepSmoothing::AfterSteps() {
  for (StepSmoothing* each : smoothed) each->Show();
}

}  // namespace engine
