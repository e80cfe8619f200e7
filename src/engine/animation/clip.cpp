/*
 * Builds motions as one track of time-sorted keys per joint and reads them back at a given time.
 * Key, Sample and Bake all end in AddKey, which keeps a track sorted and replaces a key of equal
 * time; the binary search in ChangeAt relies on that order. Keys hold changes from rest, so
 * written poses pass through ChangeOf, while Bake measures changes on a real rig.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

#include "engine/animation/joint.h"

namespace engine {
namespace {

JointChange ChangeOf(const JointPose& pose) { return {Euler(pose.turn), pose.shift, pose.scale}; }

// A quaternion's x, y and z vanish for both w = 1 and w = -1, which both mean no turn, so w needs
// no test.
bool IsNoChange(const JointChange& change) {
  const Vec3 axis(change.turn.x, change.turn.y, change.turn.z);
  return Same(axis, Vec3(0)) && Same(change.shift, Vec3(0)) && std::abs(change.scale - 1) < 1e-5f;
}

void CollectJoints(Object& parent, std::vector<Joint>& joints) {
  for (Object* child : parent.Children()) {
    joints.emplace_back(*child);
    CollectJoints(*child, joints);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::Smooth:
      return SmoothStep(t);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Overshoot:
      // Runs from 0 to 1 but passes the goal on the way: at t = 0.5 it gives 1 + 0.25 * 0.35 =
      // 1.0875.
      return 1 + left * left * (1.7f - 2.7f * left);
    case Ease::Jump:
      return t < 1 ? 0 : 1;
  }
  return t;
}

JointChange Mix(const JointChange& from, const JointChange& to, float t) {
  // A quaternion and its negative are the same rotation, so a negative product flips `to` in the
  // straight mix, for the shorter way.
  const float alike = glm::dot(from.turn, to.turn);
  // Between close turns, such as a baked clip's, a straight line is as good as the arc and much cheaper.
  const Quat turn = std::abs(alike) > 0.95f
                        ? glm::normalize(from.turn * (1 - t) + to.turn * (alike < 0 ? -t : t))
                        : glm::slerp(from.turn, to.turn, t);
  return {turn, from.shift + (to.shift - from.shift) * t, from.scale + (to.scale - from.scale) * t};
}

Clip::Clip(ClipOptions options) : options_(options) {
  // The negated test refuses NaN too.
  if (!(options.length > 0)) throw std::invalid_argument("a clip needs a length");
}

void Clip::AddKey(const std::string& joint, const JointKey& key) {
  auto track = std::ranges::find(tracks_, joint, &Track::joint);
  if (track == tracks_.end()) track = tracks_.insert(track, {joint});
  const auto place = std::ranges::lower_bound(track->keys, key.time, {}, &JointKey::time);
  if (place != track->keys.end() && place->time == key.time) {
    *place = key;
  } else {
    track->keys.insert(place, key);
  }
}

Clip& Clip::Key(float time, const Pose& pose, Ease ease) {
  for (const JointPose& each : pose) AddKey(each.joint, {time, ease, ChangeOf(each)});
  return *this;
}

std::vector<float> Clip::SampleTimes() const {
  // Rounded up, so samples are never sparser than asked: 0.25 s at 30 a second gives 7.5, hence 8
  // spans.
  const int spans = std::max(1, static_cast<int>(std::ceil(Length() * options_.samplesPerSecond)));
  std::vector<float> times;
  times.reserve(spans + 1);
  for (int i = 0; i < spans; ++i) times.push_back(Length() * i / spans);
  // A loop needs no sample at its end, since ChangeAt runs on from the last key to the first.
  if (!Loops()) times.push_back(Length());
  return times;
}

Clip& Clip::Sample(const std::function<Pose(float)>& poseAt) {
  for (const float time : SampleTimes()) Key(time, poseAt(time), Ease::Linear);
  return *this;
}

Clip& Clip::Bake(Object& rig, const std::function<void(float)>& arrange,
                 const std::vector<std::string>& alsoJoints) {
  std::vector<Joint> joints;
  CollectJoints(rig, joints);
  std::vector<std::vector<JointKey>> keys(joints.size());
  for (const float time : SampleTimes()) {
    arrange(time);
    for (size_t i = 0; i < joints.size(); ++i) {
      keys[i].push_back({time, Ease::Linear, joints[i].Change()});
      // Back to rest, so that one sample's pose does not leak into the next.
      joints[i].Apply({});
    }
  }
  for (size_t i = 0; i < joints.size(); ++i) {
    const std::string& name = joints[i].object->name;
    if (std::ranges::all_of(keys[i], IsNoChange, &JointKey::change)) {
      // One rest key makes the clip hold this joint still instead of leaving it out.
      if (std::ranges::count(alsoJoints, name)) AddKey(name, {0, Ease::Linear, {}});
    } else {
      for (const JointKey& key : keys[i]) AddKey(name, key);
    }
  }
  return *this;
}

Clip& Clip::Raise(float time, std::string name, float value) {
  time = Clamp(time, 0, Length());
  // Cues of equal time stay in the order they were raised.
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(name), value});
  return *this;
}

JointChange Clip::ChangeAt(const Track& track, float time) const {
  const auto& keys = track.keys;
  const auto next = std::ranges::upper_bound(keys, time, {}, &JointKey::time);
  const bool early = next == keys.begin(), late = next == keys.end();
  if (keys.size() == 1 || (early && !Loops())) return keys.front().change;
  if (late && !Loops()) return keys.back().change;

  const JointKey& from = early ? keys.back() : next[-1];
  const JointKey& to = late ? keys.front() : *next;
  // Across a loop's seam the far key moves by one length: with length 1 and keys at 0.2 and 0.8,
  // time 0.1 lies between -0.2 and 0.2, three quarters of the way.
  const float start = early ? from.time - Length() : from.time;
  const float end = late ? to.time + Length() : to.time;
  // The span is empty at the very end of a loop with keys at both 0 and its length; dividing by it
  // would fail.
  return end > start ? Mix(from.change, to.change, Eased(to.ease, (time - start) / (end - start)))
                     : to.change;
}

void AddPose(Object& rig, const Pose& pose, float weight) {
  for (const JointPose& each : pose) {
    const Ref<Object> object = FindJoint(rig, each.joint);
    if (!object) throw std::invalid_argument(rig.name + " has no joint named " + each.joint);
    // The Joint is made here, so the change adds to the present pose, not to the one the rig was
    // built in.
    Joint(*object).Apply(Mix({}, ChangeOf(each), weight));
  }
}

}  // namespace engine
