/*
 * Turns the readable description of layers, states and transitions into a controller that refers
 * to states, joints and parameters by number, and keeps the parameter values that transitions
 * test. A layer without states, a blend point without a clip or an unknown state name throws while
 * the controller is being made. Joints are numbered as their names first turn up, in one list that
 * the layers and the look joints share.
 */
#include "engine/animation/animation_controller.h"

#include <stdexcept>

#include "engine/animation/layer_player.h"

namespace engine {
namespace {

AnimationController::State Numbered(AnimationState state, AnimationController& controller) {
  AnimationController::State numbered{.name = state.name,
                                      .blendX = ParameterIdOf(state.blendX),
                                      .blendY = ParameterIdOf(state.blendY),
                                      .speed = state.speed};
  if (!state.speedParameter.empty()) numbered.speedParameter = ParameterIdOf(state.speedParameter);
  // A single clip becomes a blend of one point and replaces any blend given beside it; with
  // neither, the state has no motions.
  if (state.clip) state.blend = {{state.clip}};
  for (const BlendPoint& point : state.blend) {
    if (!point.clip) throw std::invalid_argument("the blend of " + state.name + " lacks a clip");
    AnimationController::Motion motion{point.clip, {point.x, point.y}};
    for (const Clip::Track& track : point.clip->Tracks())
      motion.jointOfTrack.push_back(controller.JointIndex(track.joint));
    // One looping clip is enough to make the whole state loop.
    numbered.loops |= point.clip->Loops();
    numbered.motions.push_back(std::move(motion));
  }
  return numbered;
}

AnimationController::Layer Numbered(const AnimationLayer& layer, AnimationController& controller) {
  if (layer.states.empty()) throw std::invalid_argument("an animation layer needs a state");
  AnimationController::Layer numbered{.mask = layer.mask, .weight = layer.weight, .additive = layer.additive};
  for (const AnimationState& state : layer.states) numbered.states.push_back(Numbered(state, controller));
  // Only after all the states are in, since IndexOf searches `numbered.states` and a transition
  // may lead to a later one.
  for (const Transition& each : layer.transitions) {
    const auto from = each.from == kAnyState ? std::nullopt : std::optional(numbered.IndexOf(each.from));
    numbered.links.push_back({from, numbered.IndexOf(each.to), each.when, each.exitTime, each.fade});
  }
  return numbered;
}

}  // namespace

// Of two states with the same name, the first is found.
int AnimationController::Layer::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) throw std::invalid_argument("no animation state is named " + std::string(state));
  return static_cast<int>(found - states.begin());
}

// Adds an unknown name at the end, so the numbers already stored in motions stay right.
int AnimationController::JointIndex(const std::string& name) {
  const auto index = std::ranges::find(joints, name) - joints.begin();
  if (index == std::ssize(joints)) joints.push_back(name);
  return static_cast<int>(index);
}

SharedAnimationController MakeAnimationController(const std::vector<AnimationLayer>& layers,
                                                  const LookJoints& look) {
  auto controller = std::make_shared<AnimationController>();
  for (const AnimationLayer& layer : layers) controller->layers.push_back(Numbered(layer, *controller));
  // Kept in the order given, which LookAt relies on to turn each joint after the one that carries
  // it.
  for (const std::string& name : look.spine) controller->spine.push_back(controller->JointIndex(name));
  if (!look.head.empty()) controller->head.push_back(controller->JointIndex(look.head));
  for (const std::string& name : look.eyes) controller->eyes.push_back(controller->JointIndex(name));
  return controller;
}

float AnimationParameters::Get(ParameterId id) const {
  const auto found = std::ranges::find(values_, id, &std::pair<ParameterId, float>::first);
  return found == values_.end() ? 0 : found->second;
}

void AnimationParameters::Set(ParameterId id, float value) {
  for (auto& [known, stored] : values_) {
    if (known != id) continue;
    stored = value;
    return;
  }
  values_.emplace_back(id, value);
}

// An empty list is met. A trigger counts as set when it differs from the 0 that Triggered leaves
// in `value`, hence the path it shares with NotEqual.
bool AnimationParameters::Meet(std::span<const Condition> conditions) const {
  return std::ranges::all_of(conditions, [&](const Condition& condition) {
    const float value = Get(condition.parameter);
    switch (condition.test) {
      case Condition::Test::Equal:
        return value == condition.value;
      case Condition::Test::Above:
        return value > condition.value;
      case Condition::Test::Below:
        return value < condition.value;
      case Condition::Test::NotEqual:
      case Condition::Test::Triggered:
        break;
    }
    return value != condition.value;
  });
}

}  // namespace engine
