#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// A group of sounds with one parameter, "Volume": decibels from kSilent up to 0, which is full.
class Mixer : public Referable {
 public:
  static constexpr float kSilent = -40;

  // False for a parameter that it does not have.
  bool SetParameter(std::string_view name, float value);
  float Gain() const;

 private:
  float decibels_ = 0;
};

// How far a sound carries, in metres: at full volume within `near`, then fainter and duller up to `far`.
struct Reach {
  float near = 3;
  float far = 45;
};

struct Audio {
  static inline Mixer effects, music;

  // Effects that need no source: from no direction, and from a fixed place.
  static void Play(const Sound& sound, float volume = 1);
  static void PlayAt(const Sound& sound, Vec3 position, Reach reach = {}, float volume = 1);

  // False when headless or without a sound card. The first call opens the device.
  static bool IsAudible();

  // In place of the sound card, before anything is played: the mix is rendered on request, as pairs of left
  // and right.
  static bool OpenLoopback();
  static std::vector<Vec2> RenderLoopback(float seconds);
  // Whether something that was played is still waiting for its clip to be made.
  static bool IsWaitingForClips();

  // For the frame loop.
  static void Update();
};

}  // namespace engine
