#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/clip.h"

namespace engine {

// Names a parameter. Parameters need no declaring, and each starts at 0.
using ParameterId = int;
constexpr ParameterId ParameterIdOf(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  return static_cast<ParameterId>(hash);
}

struct Condition {
  enum class Test { Triggered, Equal, NotEqual, Above, Below };

  // Taking the transition uses the trigger up, once every layer has seen it.
  static Condition Triggered(std::string_view name) { return {ParameterIdOf(name), Test::Triggered}; }
  static Condition IsOn(std::string_view name) { return IsNot(name, 0); }
  static Condition IsOff(std::string_view name) { return Is(name, 0); }
  static Condition Is(std::string_view name, int value) {
    return {ParameterIdOf(name), Test::Equal, 1.f * value};
  }
  static Condition IsNot(std::string_view name, int value) {
    return {ParameterIdOf(name), Test::NotEqual, 1.f * value};
  }
  static Condition Above(std::string_view name, float value) {
    return {ParameterIdOf(name), Test::Above, value};
  }
  static Condition Below(std::string_view name, float value) {
    return {ParameterIdOf(name), Test::Below, value};
  }

  ParameterId parameter;
  Test test;
  float value = 0;
};

struct BlendPoint {
  SharedClip clip;
  float x = 0, y = 0;
};

// Plays one clip, or a blend, or nothing, which lets the layers below show.
struct AnimationState {
  std::string name;
  SharedClip clip;
  // Mixed by how near the parameters `blendX` and, if named, `blendY` are to each point. The clips keep in
  // step whatever their lengths, and the one that weighs most raises its events.
  std::vector<BlendPoint> blend;
  std::string blendX, blendY;
  float speed = 1;
  // If named, a float parameter that multiplies the speed.
  std::string speedParameter;
};

// As a transition's `from`: every state but the one it leads to.
inline constexpr char kAnyState[] = "*";

// The first in the list that applies is taken, even during a fade. A state that is cut short raises no more
// events; one that does not loop and leaves by an exit time raises all it has left.
struct Transition {
  std::string from, to;
  std::vector<Condition> when;
  // Not before this share of the state has played: 1 is its end. In a loop, as each round passes that point.
  std::optional<float> exitTime;
  float fade = 0.15f;  // seconds
};

struct AnimationLayer {
  // It starts in the first.
  std::vector<AnimationState> states;
  std::vector<Transition> transitions;
  // The layer moves only these joints and all below them. Empty for every joint.
  std::vector<std::string> mask;
  float weight = 1;
  // Adds its changes to the layers below instead of replacing theirs.
  bool additive = false;
};

// The joints that turn towards a look target, on top of what the clips do.
struct LookJoints {
  std::vector<std::string> spine;  // from the hips up
  std::string head;
  std::vector<std::string> eyes;
};

struct AnimationController;
using SharedAnimationController = std::shared_ptr<const AnimationController>;

// Make it once and share it between animators. Throws when a layer has no state or a transition names an
// unknown one.
SharedAnimationController MakeAnimationController(const std::vector<AnimationLayer>& layers,
                                                  const LookJoints& look = {});

}  // namespace engine
