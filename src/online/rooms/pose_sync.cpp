#include "online/rooms/pose_sync.h"

#include "engine/scene/clock.h"
#include "online/rooms/rooms.h"

namespace online {
namespace {

using namespace engine;

constexpr float kVelocityStep = 0.25f;
constexpr float kTurnSpeedStep = 10;
constexpr float kFastestMove = 50;  // metres a second
constexpr std::size_t kMostSamples = 32;

// In seconds. The margin covers the sender's frame and some unevenness of the line.
constexpr double kMargin = 0.025;
constexpr double kMostLateness = 0.5;
constexpr double kLongestGuess = 0.1;
// After a longer gap the owner was at rest, rather than its states lost.
constexpr double kLongestGap = 4 * kStateInterval;
// How much faster or slower than real time a copy may move while the delay changes.
constexpr double kDelayDrift = 0.1;

}  // namespace

void PoseSync::SetSpeeds(Vec3 velocity, float turnSpeed) {
  own_.velocity = velocity;
  own_.turnSpeed = turnSpeed;
}

void PoseSync::OnStateStream(StateStream& stream, const MessageInfo& info) {
  Sample sample = own_;
  sample.time = info.sentAt;
  sample.position = Owner().Position();
  sample.rotation = Owner().Rotation();
  const int jumpsBefore = jumps_;
  stream.Sync(jumps_);
  stream.Sync(sample.position);
  stream.Sync(sample.rotation);
  stream.Sync(sample.velocity, kVelocityStep);
  stream.Sync(sample.turnSpeed, kTurnSpeedStep);
  if (stream.IsReading()) Add(sample, jumps_ != jumpsBefore);
}

void PoseSync::Add(const Sample& sample, bool jumped) {
  if (!samples_.empty()) {
    // Not measured on the first state, which the server may have kept for long.
    const double late = std::clamp(Rooms().Time() - sample.time, 0.0, kMostLateness);
    lateness_ += (late - lateness_) * (late > lateness_ ? 0.3 : 0.05);

    Sample last = samples_.back();
    if (sample.time - last.time > kLongestGap) {
      last.time = sample.time - kStateInterval;
      samples_.push_back(last);
    }
    const double span = std::max(sample.time - last.time, kStateInterval);
    jumped |= Distance(last.position, sample.position) > kFastestMove * span;
  }
  if (jumped) samples_.clear();
  if (samples_.empty()) Show(sample);
  samples_.push_back(sample);
  while (samples_.size() > kMostSamples) samples_.pop_front();
}

void PoseSync::Frame() {
  if (samples_.empty()) return;
  if (Owner().Get<RoomView>()->IsMine()) return samples_.clear();
  const double drift = kDelayDrift * Clock::RealDelta();
  delay_ += std::clamp(lateness_ - delay_, -drift, drift);
  Show(PoseAt(Rooms().Time() - delay_ - kStateInterval - kMargin));
}

PoseSync::Sample PoseSync::PoseAt(double time) const {
  const auto next = std::ranges::upper_bound(samples_, time, {}, &Sample::time);
  if (next == samples_.begin()) return *next;
  Sample pose = *(next - 1);
  if (next != samples_.end()) {
    const auto t = static_cast<float>((time - pose.time) / (next->time - pose.time));
    pose.position = Lerp(pose.position, next->position, t);
    pose.rotation = Slerp(pose.rotation, next->rotation, t);
  } else if (samples_.size() > 1 && (next - 2)->position != pose.position) {
    const auto ahead = static_cast<float>(std::min(time - pose.time, kLongestGuess));
    pose.position += ClampLength(pose.velocity, kFastestMove) * ahead;
    pose.rotation = AxisAngle(kUp, pose.turnSpeed * ahead) * pose.rotation;
  }
  return pose;
}

void PoseSync::Show(const Sample& pose) { Owner().SetPosition(pose.position).SetRotation(pose.rotation); }

}  // namespace online
