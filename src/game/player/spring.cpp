/*
 * Pulls a three-axis state towards its rest value and writes it to a transform. A force changes
 * the velocity and moves the state at once, while a soft force leaves its other shares in a queue.
 * Each FixedStep takes one share, applies stiffness and damping, and then writes if writing is on.
 */
#include "game/player/spring.h"

namespace Tamrick::inline Dunmere::inline Player {

Vec3 SoftForceQueue::Spread(Vec3 force, float frames) {
  // The lower limit rules out a division by zero, and the upper one keeps the loop inside the
  // array. At time scale 1, a force of 8 over 4 frames queues three shares of 2 and returns the
  // fourth.
  const float steps = Clamp(frames, 1, kSlots);
  const Vec3 share = force / Clock::timeScale / steps;
  const int queued = static_cast<int>(std::nearbyint(steps)) - 1;
  for (int i = 0; i < queued; ++i) slots_[i] += share;
  return share;
}

Vec3 SoftForceQueue::Pop() {
  const Vec3 front = slots_[0];
  for (int i = 0; i < kSlots; ++i) {
    slots_[i] = i + 1 < kSlots ? slots_[i + 1] : Vec3(0);
    if (Same(slots_[i], Vec3(0))) break;
  }
  return front;
}

Spring::Spring(Object& transform, UpdateMode mode, bool autoUpdate) : Mode(mode), m_Transform(transform) {
  RefreshUpdateMode();
  // Set after the refresh, which has copied the default of true into writes_. The argument counts
  // from the next refresh on.
  m_AutoUpdate = autoUpdate;
}

void Spring::SetTransform(Object& transform) {
  m_Transform = transform;
  RefreshUpdateMode();
}

void Spring::RefreshUpdateMode() {
  writes_ = m_AutoUpdate;
  RestState = State = Read();
}

void Spring::FixedStep() {
  const auto fadeLeft = static_cast<float>(m_VelocityFadeInEndTime - Clock::Now());
  // With 0.5 left of a fade of 2, forces count for 0.75.
  m_VelocityFadeInCap = fadeLeft > 0 ? Clamp01(1 - fadeLeft / m_VelocityFadeInLength) : 1;
  if (!m_SoftForceFrame.IsEmpty()) AddForceInternal(m_SoftForceFrame.Pop());
  Calculate();
  if (writes_) Write();
}

void Spring::AddForce(Vec3 force) {
  if (Clock::timeScale < 1) {
    // Spread divides by the time scale and Move multiplies by it. At 0.5, a force of 1 adds a
    // velocity of 2 but still moves the state by 1.
    AddSoftForce(force, 1);
  } else {
    AddForceInternal(force);
  }
}

void Spring::AddSoftForce(Vec3 force, float frames) {
  AddForceInternal(m_SoftForceFrame.Spread(force, frames));
}

void Spring::Stop(bool includeSoftForce) {
  m_Velocity = Vec3(0);
  if (includeSoftForce) StopSoftForce();
}

void Spring::Reset() {
  m_Velocity = Vec3(0);
  // Queued soft forces stay and push again in later steps.
  State = RestState;
}

void Spring::ForceVelocityFadeIn(float seconds) {
  m_VelocityFadeInLength = seconds;
  m_VelocityFadeInEndTime = Clock::Now() + seconds;
  m_VelocityFadeInCap = 0;
}

void Spring::AddForceInternal(Vec3 force) {
  m_Velocity = ClampLength(m_Velocity + force * m_VelocityFadeInCap, MaxVelocity);
  // The state has to leave its rest here, since Calculate does nothing while the two are equal.
  Move();
}

void Spring::Calculate() {
  if (Same(State, RestState)) return;
  // From 1 towards 0 with no velocity and the default settings, this gives -0.5 * 0.75 = -0.375.
  m_Velocity = ClampLength((m_Velocity + (RestState - State) * Stiffness) * Damping, MaxVelocity);
  if (LengthSquared(m_Velocity) > MinVelocity * MinVelocity) {
    Move();
  } else {
    Reset();
  }
}

void Spring::Move() { State = glm::clamp(State + m_Velocity * Clock::timeScale, MinState, MaxState); }

Vec3 Spring::Read() const {
  using enum UpdateMode;
  const Object& object = *m_Transform;
  switch (Mode) {
    case Position:
    case PositionAdditiveLocal:
      return object.LocalPosition();
    case PositionAdditiveGlobal:
    case PositionAdditiveSelf:
      return object.Position();
    case Rotation:
    case RotationAdditiveLocal:
      return object.LocalEuler();
    case RotationAdditiveGlobal:
      return object.WorldEuler();
    case Scale:
    case ScaleAdditiveLocal:
      return object.LocalScale();
  }
  return State;
}

void Spring::Write() const {
  using enum UpdateMode;
  Object& object = *m_Transform;
  switch (Mode) {
    case Position:
      object.SetLocalPosition(State);
      break;
    case PositionAdditiveLocal:
      object.SetLocalPosition(Read() + State);
      break;
    case PositionAdditiveGlobal:
      object.SetPosition(Read() + State);
      break;
    case PositionAdditiveSelf:
      // State is in the object's own axes here, so the rotation turns it into world space first.
      object.SetPosition(Read() + object.Rotation() * State);
      break;
    case Rotation:
      object.SetLocalEuler(State);
      break;
    case RotationAdditiveLocal:
      object.SetLocalEuler(Read() + State);
      break;
    case RotationAdditiveGlobal:
      object.SetRotation(Euler(Read() + State));
      break;
    case Scale:
      object.SetLocalScale(State);
      break;
    case ScaleAdditiveLocal:
      object.SetLocalScale(Read() + State);
      break;
  }
}

}  // namespace Tamrick::inline Dunmere::inline Player
