/*
 * Plays a widget's position, scale and opacity between two ends. Open and Close only choose the
 * end; Frame moves progress_ towards it in real time, and Apply writes the paced result. Turning
 * round midway therefore goes on from the same progress.
 */
#include "engine/widgets/tween.h"

#include "engine/scene/clock.h"

namespace engine {
namespace {

float Paced(Tween::Pace pace, float t) {
  const float left = 1 - t;
  switch (pace) {
    case Tween::Pace::Slowing:
      return 1 - left * left * left;
    case Tween::Pace::Smooth:
      return SmoothStep(t);
    case Tween::Pace::Overshooting:
      // Starts at 0, passes 1 to about 1.08 at t = 0.7, and ends at 1.
      return 1 - left * left * (2.7f * left - 1.7f);
    default:
      return t;
  }
}

}  // namespace

void Tween::Open() {
  open_ = true;
  Apply();
}

// Hidden, it would never get there, and would have nothing to play when it is next opened.
void Tween::Close() {
  open_ = false;
  if (!Owner().IsActiveInTree()) SetOpen(false);
}

void Tween::Play() { open_ ? Close() : Open(); }

void Tween::SetOpen(bool open) {
  open_ = open;
  progress_ = open ? 1 : 0;
  Apply();
}

void Tween::Enabled() {
  if (!opensWhenEnabled) return;
  SetOpen(false);
  Open();
}

void Tween::Frame() {
  if (!IsPlaying()) return;
  progress_ = MoveTowards(progress_, open_ ? 1 : 0, seconds > 0 ? Clock::RealDelta() / seconds : 1);
  Apply();
  // Comes after the end state is applied. SetOpen leaves nothing playing, so a jump raises no
  // event.
  if (!IsPlaying()) onFinished();
}

void Tween::Apply() {
  const float t = Paced(pace, progress_);
  if (position) Box().place.position = glm::mix(position->closed, position->open, t);
  if (scale) Owner().SetLocalScale(Vec3(glm::mix(scale->closed, scale->open, t)));
  if (opacity) Box().opacity = Lerp(opacity->closed, opacity->open, t);
}

// The remainder keeps the angle within one turn: at -360 a second, 2.25 seconds give -810, hence
// -90.
void Spin::Frame() { Owner().SetLocalEuler({0, 0, std::fmod(Clock::RealNow() * degreesPerSecond, 360.0)}); }

}  // namespace engine
