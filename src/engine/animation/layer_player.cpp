#include "engine/animation/layer_player.h"

#include <utility>

namespace engine {
namespace {

using State = AnimationController::State;
using Link = AnimationController::Link;

constexpr size_t kMostPlaying = 4;
// In one frame. Only states shorter than a frame need more than one.
constexpr int kMostTransitions = 4;
constexpr float kNegligible = 1e-3f;

bool UsesAny(const Link& link, std::span<const ParameterId> triggers) {
  return std::ranges::any_of(link.when, [&](const Condition& condition) {
    return std::ranges::count(triggers, condition.parameter) > 0;
  });
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimationController::Layer& layer) : weight(layer.weight), layer_(&layer) {
  Enter(0);
}

void LayerPlayer::Enter(int state, float fade, float startAt) {
  if (fade <= 0) playing_.clear();
  if (playing_.size() == kMostPlaying) playing_.erase(playing_.begin());
  playing_.push_back({state, startAt, fade});
}

// Gradient bands: a motion's weight falls from 1 at its own point to 0 at each of the others. Along a line
// that is a plain mix of the two neighbours.
void LayerPlayer::Weigh(const State& state, const AnimationParameters& parameters) {
  motionWeights_.assign(state.motions.size(), 1);
  if (state.motions.size() < 2) return;
  const Vec2 at(parameters.Get(state.blendX), parameters.Get(state.blendY));
  float total = 0;
  for (size_t i = 0; i < state.motions.size(); ++i) {
    const Vec2 place = state.motions[i].place;
    float& share = motionWeights_[i];
    for (const auto& other : state.motions) {
      const Vec2 band = other.place - place;
      if (band != Vec2(0))
        share = std::min(share, Clamp01(1 - glm::dot(at - place, band) / glm::dot(band, band)));
    }
    total += share;
  }
  for (float& share : motionWeights_) share = total > 0 ? share / total : 0;
}

// In lengths a second. A state without a clip is a second long.
double LayerPlayer::Rate(const State& state, const AnimationParameters& parameters) {
  Weigh(state, parameters);
  float length = 0;
  for (size_t i = 0; i < state.motions.size(); ++i)
    length += state.motions[i].clip->Length() * motionWeights_[i];
  const float speed = state.speed * (state.speedParameter ? parameters.Get(*state.speedParameter) : 1);
  return std::max(speed, 0.f) / (length > 0 ? length : 1);
}

// The progress at which the present state would take the link, if that is no later than `until`.
std::optional<double> LayerPlayer::LeavesAt(const Link& link, double until) const {
  const Playing& present = playing_.back();
  if (link.from ? *link.from != present.state : link.to == present.state) return std::nullopt;
  if (!link.exitTime) return present.progress;
  double exit = *link.exitTime;
  if (StateOf(present).loops && exit < present.progress) exit += std::ceil(present.progress - exit);
  return exit <= until ? std::optional(std::max(exit, present.progress)) : std::nullopt;
}

// Those after the present progress and up to `until`; in a state just entered, those at its start too.
void LayerPlayer::CollectCues(double until, LayerOutput& output) {
  Playing& present = playing_.back();
  const State& state = StateOf(present);
  const bool fresh = std::exchange(present.fresh, false);
  if (state.motions.empty()) return;
  const Clip& clip = *state.motions[std::ranges::max_element(motionWeights_) - motionWeights_.begin()].clip;
  const double lastRound = clip.Loops() ? std::floor(until) : 0;
  for (double round = clip.Loops() ? std::floor(present.progress) : 0; round <= lastRound; ++round) {
    for (const Clip::Cue& cue : clip.Cues()) {
      const double at = round + cue.time / clip.Length();
      if ((fresh ? at >= present.progress : at > present.progress) && at <= until)
        output.cues.push_back(&cue);
    }
  }
}

// For the fades, and the states that are fading out.
void LayerPlayer::PassTime(float elapsed, const AnimationParameters& parameters) {
  for (Playing& each : playing_) {
    each.faded += elapsed;
    if (&each != &playing_.back()) each.progress += Rate(StateOf(each), parameters) * elapsed;
  }
  for (size_t i = playing_.size() - 1; i > 0; --i) {
    if (playing_[i].faded < playing_[i].fade) continue;
    playing_.erase(playing_.begin(), playing_.begin() + i);
    break;
  }
}

// A transition happens at its own moment within the frame, so no timing depends on the frame rate.
void LayerPlayer::Advance(float elapsed, const AnimationParameters& parameters, LayerOutput& output) {
  const size_t usedByOthers = output.usedTriggers.size();
  for (int transitions = 0;; ++transitions) {
    Playing& present = playing_.back();
    const double rate = Rate(StateOf(present), parameters);
    double until = present.progress + rate * elapsed;
    const Link* taken = nullptr;
    for (const Link& link : layer_->links) {
      // Links that need no time could otherwise go round and round within the frame.
      if (transitions == kMostTransitions || (transitions > 0 && !link.exitTime)) continue;
      const auto at = LeavesAt(link, until);
      if (!at || (taken && *at >= until) || !parameters.Meet(link.when)) continue;
      if (UsesAny(link, std::span(output.usedTriggers).subspan(usedByOthers))) continue;
      taken = &link;
      until = *at;
    }

    const bool playsOut = taken && taken->exitTime && !StateOf(present).loops;
    if (!taken || taken->exitTime) CollectCues(playsOut ? std::max(until, 1.0) : until, output);
    const float spent = !taken     ? elapsed
                        : rate > 0 ? static_cast<float>((until - present.progress) / rate)
                                   : 0;
    present.progress = until;
    PassTime(spent, parameters);
    if (!taken) return;

    elapsed = std::max(0.f, elapsed - spent);
    for (const Condition& condition : taken->when) {
      if (condition.test == Condition::Test::Triggered) output.usedTriggers.push_back(condition.parameter);
    }
    Enter(taken->to, taken->fade);
  }
}

void LayerPlayer::Contribute(const AnimationParameters& parameters, std::span<JointChange> pose) {
  if (weight <= 0) return;
  sums_.assign(pose.size(), {});
  float left = 1;
  for (auto each = playing_.rbegin(); each != playing_.rend(); ++each) {
    const float stateWeight =
        each + 1 == playing_.rend() ? left : left * SmoothStep(each->faded / each->fade);
    left -= stateWeight;
    const State& state = StateOf(*each);
    Weigh(state, parameters);
    for (size_t i = 0; i < state.motions.size(); ++i) {
      const float share = stateWeight * motionWeights_[i];
      if (share < kNegligible) continue;
      const auto& [clip, place, jointOfTrack] = state.motions[i];
      const double part =
          clip->Loops() ? each->progress - std::floor(each->progress) : std::min(each->progress, 1.0);
      const float time = static_cast<float>(part) * clip->Length();
      for (size_t track = 0; track < jointOfTrack.size(); ++track) {
        if (!movesJoint[jointOfTrack[track]]) continue;
        Sum& sum = sums_[jointOfTrack[track]];
        const JointChange change = clip->ChangeAt(clip->Tracks()[track], time);
        sum.change = sum.weight == 0 ? change : Mix(sum.change, change, share / (sum.weight + share));
        sum.weight += share;
      }
    }
  }

  for (size_t joint = 0; joint < pose.size(); ++joint) {
    const float share = sums_[joint].weight * weight;
    if (share == 0) continue;
    JointChange& below = pose[joint];
    const JointChange& own = sums_[joint].change;
    const JointChange whole = layer_->additive ? JointChange{below.turn * own.turn, below.shift + own.shift,
                                                             below.scale * own.scale}
                                               : own;
    below = share > 1 - kNegligible ? whole : Mix(below, whole, share);
  }
}

}  // namespace engine
