/*
 * Runs the layers of a controller each frame and writes the pose they add up to onto the joints
 * below the object. Update advances the layers, clears the triggers they used, poses the joints,
 * raises onPosed and then the clips' events, in that order. A count of restarts tells it that a
 * callback has reset or switched off the animator, so that the remaining events are dropped.
 * UpdateAll drives the enabled animators from a list that Enabled and Disabled keep.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/animation/joint.h"
#include "engine/animation/layer_player.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

std::vector<Ref<Animator>> liveAnimators, updatingAnimators;

}  // namespace

struct Animator::Playback {
  bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }

  void Restart() {
    for (LayerPlayer& layer : layers) layer.Enter(0);
    ++restarts;
  }

  void PoseJoints() {
    // Each pose starts from blank changes, and the layers contribute in order, so a later one
    // works on what the earlier ones left.
    pose.assign(joints.size(), {});
    for (LayerPlayer& layer : layers) layer.Contribute(parameters, pose);
    for (size_t i = 0; i < joints.size(); ++i) {
      if (joints[i].object) joints[i].Apply(pose[i]);
    }
  }

  SharedAnimationController controller;
  AnimationParameters parameters;
  std::vector<LayerPlayer> layers;
  std::vector<Joint> joints;
  std::vector<JointChange> pose;
  LayerOutput output;
  int restarts = 0;
};

Animator::Animator(SharedAnimationController controller) : playback_(std::make_unique<Playback>()) {
  if (!controller) throw std::invalid_argument("an animator needs a controller");
  for (const auto& layer : controller->layers) playback_->layers.emplace_back(layer);
  playback_->joints.resize(controller->joints.size());
  // Moved last, as the lines above still read it.
  playback_->controller = std::move(controller);
}

Animator::~Animator() = default;

// One bad value would otherwise stay in a damped parameter, and from there in the joints.
void Animator::SetFloat(ParameterId id, float value) {
  if (std::isfinite(value)) playback_->parameters.Set(id, value);
}

void Animator::SetFloat(ParameterId id, float value, float dampTime, float elapsed) {
  // The exponential makes the result independent of the frame rate: from 0 towards 10 with a damp
  // time of 0.2, two steps of 0.1 give 3.9 and then 6.3, and one step of 0.2 gives 6.3 too.
  SetFloat(id, dampTime > 0 ? Lerp(Float(id), value, 1 - std::exp(-elapsed / dampTime)) : value);
}

float Animator::Float(ParameterId id) const { return playback_->parameters.Get(id); }

float Animator::LayerWeight(int layer) const {
  return playback_->HasLayer(layer) ? playback_->layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (playback_->HasLayer(layer)) playback_->layers[layer].weight = Clamp01(weight);
}

const std::string& Animator::StateName(int layer) const { return playback_->layers.at(layer).StateName(); }

void Animator::Play(std::string_view state, int layer, float fade, float startAt) {
  // at() throws for a wrong layer before the unchecked index in the argument is evaluated.
  playback_->layers.at(layer).Enter(playback_->controller->layers[layer].IndexOf(state), fade, startAt);
}

void Animator::Reset() {
  Playback& playback = *playback_;
  playback.parameters = {};
  for (size_t i = 0; i < playback.layers.size(); ++i)
    playback.layers[i].weight = playback.controller->layers[i].weight;
  playback.Restart();
  FindJoints();
  playback.PoseJoints();
}

void Animator::FindJoints() {
  const AnimationController& controller = *playback_->controller;
  auto& joints = playback_->joints;
  for (size_t i = 0; i < joints.size(); ++i) {
    // A joint that is known keeps its rest pose: by now it may stand in any other.
    const Ref<Object>& known = joints[i].object;
    if (known && !known->IsDoomed() && known->IsWithin(Owner())) continue;
    const Ref<Object> found = FindJoint(Owner(), controller.joints[i]);
    if (found != known) joints[i] = found ? Joint(*found) : Joint();
  }
  for (size_t layer = 0; layer < controller.layers.size(); ++layer) {
    const auto& mask = controller.layers[layer].mask;
    auto& movesJoint = playback_->layers[layer].movesJoint;
    // An empty mask moves every joint; otherwise all start out false and those within a named
    // joint are switched on. This needs the joints found by the loop above.
    movesJoint.assign(joints.size(), mask.empty());
    for (const std::string& name : mask) {
      const Ref<Object> top = FindJoint(Owner(), name);
      for (size_t i = 0; top && i < joints.size(); ++i) {
        if (joints[i].object && joints[i].object->IsWithin(*top)) movesJoint[i] = true;
      }
    }
  }
}

void Animator::LookAt(Vec3 target, const LookWeights& weights) {
  const AnimationController& controller = *playback_->controller;
  const auto objectOf = [&](int joint) { return playback_->joints[joint].object; };
  const Ref<Object> head = controller.head.empty() ? nullptr : objectOf(controller.head[0]);
  const Quat facing = Owner().Rotation();
  // The direction is taken into the object's own space, where forward is +z. A target at the very
  // point looked from has no direction, and the check below then leaves the pose alone.
  const Vec3 towards = Normalized(glm::conjugate(facing) * (target - (head ? *head : Owner()).Position()));
  if (!IsFinite(towards) || towards == Vec3(0)) return;

  const float most = (1 - Clamp01(weights.clamp)) * 180;
  const float pitch = Clamp(-Degrees(std::asin(Clamp(towards.y, -1, 1))), -most, most) * weights.overall;
  const float yaw = Clamp(Degrees(std::atan2(towards.x, towards.z)), -most, most) * weights.overall;
  // Takes a joint that has been carried through one share of the whole turn on to another.
  const auto turn = [&](int joint, float from, float to) {
    // Only the difference between the two shares, as the joints above have already carried this
    // one through `from`.
    const Quat more = Euler(pitch * to, yaw * to, 0) * glm::conjugate(Euler(pitch * from, yaw * from, 0));
    if (const Ref<Object> object = objectOf(joint))
      object->SetRotation(facing * more * glm::conjugate(facing) * object->Rotation());
  };

  float done = 0;
  for (const int joint : controller.spine) {
    // With a body weight of 0.5 and two spine joints, the shares reach 0.25 and 0.5; a head weight
    // of 0.5 then takes the head to 0.75.
    const float next = done + weights.body / static_cast<float>(controller.spine.size());
    turn(joint, std::exchange(done, next), next);
  }
  const float withHead = Lerp(done, 1, weights.head);
  for (const int joint : controller.head) turn(joint, done, withHead);
  for (const int joint : controller.eyes) turn(joint, withHead, Lerp(withHead, 1, weights.eyes));
}

// Posed at once, since it may wake after this frame's animation and still be drawn.
void Animator::Enabled() {
  liveAnimators.emplace_back(this);
  FindJoints();
  playback_->PoseJoints();
}

void Animator::Disabled() {
  std::erase(liveAnimators, this);
  // The new count also stops an Update that is still raising events.
  playback_->Restart();
}

void Animator::Update(float elapsed) {
  Playback& playback = *playback_;
  LayerOutput& output = playback.output;
  output.cues.clear();
  output.usedTriggers.clear();
  for (LayerPlayer& layer : playback.layers) layer.Advance(elapsed, playback.parameters, output);
  for (const ParameterId trigger : output.usedTriggers) ResetTrigger(trigger);
  playback.PoseJoints();

  // Read before onPosed, so that a reset in there drops this frame's events too.
  const int restarts = playback.restarts;
  Guard("onPosed", onPosed);
  for (const Clip::Cue* cue : output.cues) {
    if (playback.restarts != restarts) break;
    const auto handlers = handlers_.find(cue->name);
    if (handlers != handlers_.end()) Guard(cue->name.c_str(), [&] { handlers->second(cue->value); });
  }
}

void Animator::UpdateAll() {
  // A copy, because callbacks may enable or disable animators and so change the live list during
  // the loop. One that is added meanwhile waits for the next call.
  updatingAnimators = liveAnimators;
  for (const auto& animator : updatingAnimators) {
    if (animator && animator->IsLive()) animator->Update(Clock::Delta());
  }
}

}  // namespace engine
