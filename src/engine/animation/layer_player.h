#pragma once

#include <span>

#include "engine/animation/animation_controller.h"

// What lies between a controller's description and an animator. For the animation's own use.
namespace engine {

// The description with every name turned into a number.
struct AnimationController {
  struct Motion {
    SharedClip clip;
    Vec2 place;
    std::vector<int> jointOfTrack;
  };
  struct State {
    std::string name;
    std::vector<Motion> motions;
    ParameterId blendX, blendY;
    float speed;
    std::optional<ParameterId> speedParameter;
    bool loops;
  };
  struct Link {
    std::optional<int> from;
    int to;
    std::vector<Condition> when;
    std::optional<float> exitTime;
    float fade;
  };
  struct Layer {
    // Throws for an unknown one.
    int IndexOf(std::string_view state) const;

    std::vector<State> states;
    std::vector<Link> links;
    std::vector<std::string> mask;
    float weight;
    bool additive;
  };

  int JointIndex(const std::string& name);

  std::vector<std::string> joints;
  std::vector<Layer> layers;
  std::vector<int> spine, head, eyes;
};

class AnimationParameters {
 public:
  float Get(ParameterId id) const;
  void Set(ParameterId id, float value);
  bool Meet(std::span<const Condition> conditions) const;

 private:
  std::vector<std::pair<ParameterId, float>> values_;
};

// What the layers leave for the animator to do once they have all advanced.
struct LayerOutput {
  std::vector<const Clip::Cue*> cues;
  std::vector<ParameterId> usedTriggers;
};

// One animator's place in one layer.
class LayerPlayer {
 public:
  explicit LayerPlayer(const AnimationController::Layer& layer);

  const std::string& StateName() const { return StateOf(playing_.back()).name; }
  void Enter(int state, float fade = 0, float startAt = 0);
  void Advance(float elapsed, const AnimationParameters& parameters, LayerOutput& output);
  // Lays this layer over `pose`, which has an entry for each of the controller's joints.
  void Contribute(const AnimationParameters& parameters, std::span<JointChange> pose);

  float weight;
  std::vector<bool> movesJoint;

 private:
  struct Playing {
    int state;
    double progress;  // in lengths of the state, counting on through every round
    float fade, faded = 0;
    bool fresh = true;
  };
  struct Sum {
    JointChange change;
    float weight = 0;
  };

  const AnimationController::State& StateOf(const Playing& playing) const {
    return layer_->states[playing.state];
  }
  void Weigh(const AnimationController::State& state, const AnimationParameters& parameters);
  double Rate(const AnimationController::State& state, const AnimationParameters& parameters);
  std::optional<double> LeavesAt(const AnimationController::Link& link, double until) const;
  void CollectCues(double until, LayerOutput& output);
  void PassTime(float elapsed, const AnimationParameters& parameters);

  const AnimationController::Layer* layer_;
  // The last is the present state; each fades in over all those before it.
  std::vector<Playing> playing_;
  std::vector<float> motionWeights_;
  std::vector<Sum> sums_;
};

}  // namespace engine
