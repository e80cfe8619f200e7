#include "engine/scene/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realSeconds) {
  // After a stall the game drops the lost time instead of racing to catch up.
  constexpr float kLongestFrame = 1 / 3.f;
  ++frame_;
  realDelta_ = realSeconds;
  realNow_ += realSeconds;
  delta_ = std::min(realSeconds, kLongestFrame) * timeScale;
  now_ += delta_;
}

bool Clock::NextStep() {
  inStep_ = stepped_ + kPhysicsStep <= now_ + 1e-7;
  if (inStep_) stepped_ += kPhysicsStep;
  return inStep_;
}

}  // namespace engine
