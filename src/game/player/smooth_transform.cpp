/*
 * Buffers timed samples of an object and derives a pose from them. UpdateCustom first tries to
 * blend two samples around a moment slightly in the past, then falls back to moving the newest one
 * along its velocity, and at last holds that sample still.
 */
#include "game/player/smooth_transform.h"

#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline Player::Netowrk {

double SmoothTransform::TimeNow() { return online::Rooms().Time(); }
double SmoothTransform::GetTime(const online::MessageInfo& info) { return info.sentAt; }

void SmoothTransform::Reset() {
  // The pose worked out last stays readable until the next UpdateCustom.
  proxyStates = {};
  proxyStateCount = 0;
}

void SmoothTransform::AddState(double timestamp, Vec3 pos, Vec3 vel, Quat rot) {
  if (timestamp < proxyStates[0].timestamp)
    LogError("Timestamp inconsistent: {} should be greater than {}", timestamp, proxyStates[0].timestamp);
  std::shift_right(proxyStates.begin(), proxyStates.end(), 1);
  proxyStates[0] = {timestamp, pos, vel, rot};
  proxyStateCount = std::min(proxyStateCount + 1, proxyStates.size());
}

std::optional<SmoothTransform::State> SmoothTransform::CalcInterpolation(double timeNow) const {
  const double time = timeNow - interpolationBackTime;
  if (proxyStateCount == 0 || proxyStates[0].timestamp <= time) return std::nullopt;

  // At time 10 with a back time of 0.1, the target is 9.9. Samples at 10, 9.95 and 9.85 stop the
  // search at 9.85, and the share is 0.5. A single sample serves as both ends and is returned
  // unblended.
  size_t index = 0;
  while (index + 1 < proxyStateCount && proxyStates[index].timestamp > time) ++index;
  const State& older = proxyStates[index];
  const State& newer = proxyStates[index > 0 ? index - 1 : 0];
  const double span = newer.timestamp - older.timestamp;
  const float share = span > 0.0001 ? static_cast<float>((time - older.timestamp) / span) : 0;
  return State{time, Lerp(older.pos, newer.pos, share), older.vel, Slerp(older.rot, newer.rot, share)};
}

std::optional<SmoothTransform::State> SmoothTransform::CalcExtrapolation(double timeNow) const {
  State pose = proxyStates[0];
  const double age = timeNow - pose.timestamp;
  if (age >= extrapolationLimit) return std::nullopt;
  // Subtracting the back time continues from where interpolation ends: an age of 0.3 moves the
  // sample by 0.2 seconds.
  pose.pos += pose.vel * static_cast<float>(age - interpolationBackTime);
  return pose;
}

bool SmoothTransform::UpdateCustom(double now) {
  if (std::exchange(lastUpdateTime, now) <= 0.01) return false;
  std::optional<State> pose;
  if (SimulationType == EProxySimulationType::PrefferInterpolation) pose = CalcInterpolation(now);
  if (!pose) pose = CalcExtrapolation(now);
  pose_ = pose.value_or(proxyStates[0]);
  return true;
}

}  // namespace Tamrick::inline Dunmere::inline Player::Netowrk
