#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

// How a joint gets to a key from the one before.
enum class Ease {
  Smooth,
  Linear,
  In,         // starts slowly
  Out,        // arrives slowly
  Overshoot,  // swings a little past, and back
  Jump,       // waits, and is there at the key's time
};
float Eased(Ease ease, float t);

// A joint is the object of that name below the animator, or with "" the animator's own. Its pose is given as
// a change from its rest pose, which is the one it was built in.
struct JointPose {
  std::string joint;
  Vec3 turn{0};   // Euler degrees about its own axes; between keys it turns the shorter way
  Vec3 shift{0};  // metres along its parent's axes
  float scale = 1;
};
using Pose = std::vector<JointPose>;

// The same, as it is stored and mixed.
struct JointChange {
  Quat turn = kNoTurn;
  Vec3 shift{0};
  float scale = 1;
};
JointChange Mix(const JointChange& from, const JointChange& to, float t);

struct ClipOptions {
  float length = 1;  // seconds
  bool loop = false;
  float samplesPerSecond = 30;  // for Sample and Bake
};

// A motion of some joints, with events along it. It leaves the joints it does not name to the layers below.
//   Clip({.length = 0.4f}).Key(0, {{"arm"}}).Key(0.1f, {{"arm", {-40, 0, 0}}}, Ease::Out).Key(0.4f,
//   {{"arm"}})
//       .Raise(0.1f, "OnAnimationCompleted", 5).Share()
class Clip {
 public:
  struct JointKey {
    float time;
    Ease ease;
    JointChange change;
  };
  struct Track {
    std::string joint;
    std::vector<JointKey> keys;
  };
  struct Cue {
    float time;
    std::string name;
    float value;
  };

  explicit Clip(ClipOptions options);

  // Times are in seconds, in any order. Each joint moves between the keys that name it, and holds before
  // its first and after its last; in a loop it goes on from its last to its first.
  Clip& Key(float time, const Pose& pose, Ease ease = Ease::Smooth);
  // Keys the whole length from a function of the time in seconds.
  Clip& Sample(const std::function<Pose(float time)>& poseAt);
  // The same with a real rig, which `arrange` finds at rest each time and poses by any means, such as
  // ReachWithLimb. Records each joint below `rig` that ever leaves its rest pose, and those in `alsoJoints`.
  // The rig is left at rest, and the clip fits any rig with the same names.
  Clip& Bake(Object& rig, const std::function<void(float time)>& arrange,
             const std::vector<std::string>& alsoJoints = {});
  // An event for the handlers that Animator::On bound to that name.
  Clip& Raise(float time, std::string name, float value = 0);
  // Moves the finished clip out.
  std::shared_ptr<const Clip> Share() { return std::make_shared<Clip>(std::move(*this)); }

  float Length() const { return options_.length; }
  bool Loops() const { return options_.loop; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  // In order of time.
  const std::vector<Cue>& Cues() const { return cues_; }
  JointChange ChangeAt(const Track& track, float time) const;

 private:
  void AddKey(const std::string& joint, const JointKey& key);
  std::vector<float> SampleTimes() const;

  ClipOptions options_;
  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
};

using SharedClip = std::shared_ptr<const Clip>;

// Turns and shifts joints from where they are now: for starting a baked clip from a written pose.
void AddPose(Object& rig, const Pose& pose, float weight = 1);

}  // namespace engine
