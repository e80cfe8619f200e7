#pragma once

#include <cstdint>

namespace engine {

// Time in seconds. All of it stands still during a frame.
class Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  // Game time follows the time scale. Inside a physics step these two read as the step's.
  static double Now() { return inStep_ ? stepped_ : now_; }
  static float Delta() { return inStep_ ? kPhysicsStep : delta_; }
  static double RealNow() { return realNow_; }
  static float RealDelta() { return realDelta_; }
  static double SinceSceneLoad() { return Now() - sceneLoadedAt_; }
  static int64_t FrameNumber() { return frame_; }
  static bool InPhysicsStep() { return inStep_; }
  // How far the frame lies past the last physics step, from 0 to 1.
  static float StepFraction() { return static_cast<float>(now_ - stepped_) / kPhysicsStep; }

  static inline float timeScale = 1;

  // For the frame loop: `while (Clock::NextStep())` runs the physics steps that have come due.
  static void BeginFrame(float realSeconds);
  static bool NextStep();
  static void MarkSceneLoaded() { sceneLoadedAt_ = now_; }

 private:
  static inline double now_ = 0, realNow_ = 0, stepped_ = 0, sceneLoadedAt_ = 0;
  static inline float delta_ = 0, realDelta_ = 0;
  static inline int64_t frame_ = 0;
  static inline bool inStep_ = false;
};

}  // namespace engine
