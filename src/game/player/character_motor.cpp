/*
 * Moves a player once per physics step by adding up three rates: the throttle from input and
 * jumps, the fall speed from gravity, and the external force from pushes. OnFixedUpdate first
 * updates these from the ground contact that the previous step found, then moves the capsule and
 * probes for new contact, and last handles landing. Pushes that arrive between steps only change
 * stored state, which the next step uses. A time scale of 0 skips the step, and OnStartJump
 * refuses it too, because both divide by the scale.
 */
#include "game/player/character_motor.h"

#include "engine/physics/character_controller.h"
#include "game/player/math_utility.h"
#include "game/player/player_input.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr float kSlopeGain = 1.2f;
constexpr float kWallAngle = 85;
constexpr int kStepsBeforeHold = 3;

}  // namespace

void CharacterMotor::OnAwake() {
  engine::CharacterController& capsule = *CharacterController();
  currentState = &walkStates;
  m_NormalHeight = capsule.Height();
  // The object's position is at the feet: a height of 2 gives a centre at 1 and a radius of 0.5.
  capsule.SetCentre(kUp * m_NormalHeight / 2.f);
  capsule.SetRadius(m_NormalHeight / 4);
}

void CharacterMotor::OnFixedUpdate() {
  if (Clock::timeScale == 0) return;
  UpdateMorter();
  UpdateJump();
  UpdateForces();
  FixedMove();
  UpdateCollisions();
  OnStateChange();
}

void CharacterMotor::SetPosition(Vec3 position) {
  Owner().SetPosition(position);
  m_SmoothPosition = position;
}

void CharacterMotor::AddForce(Vec3 force) {
  if (Clock::timeScale >= 1) {
    m_ExternalForce += force;
  } else {
    AddSoftForce(force, 1);
  }
}

void CharacterMotor::AddSoftForce(Vec3 force, float frames) {
  m_ExternalForce += m_SmoothForceFrame.Spread(force, frames);
}

void CharacterMotor::Stop() {
  PlayerInput()->m_InputMove = Vec2(0);
  m_MotorThrottle = m_ExternalForce = velocity_ = Vec3(0);
  m_MotorJumpForceAcc = m_FallSpeed = m_LastFallSpeed = m_HighestFallSpeed = 0;
  StopSoftForce();
  m_SmoothPosition = Owner().Position();
}

bool CharacterMotor::OnStartJump() {
  if (!m_Grounded || Clock::timeScale == 0) return false;
  // Divided because MoveCharacter multiplies by the time scale again: at half speed 0.18 becomes
  // 0.36.
  m_MotorThrottle.y = currentState->motorJumpForce / Clock::timeScale;
  return true;
}

void CharacterMotor::SetStance(bool crouched) {
  currentState = crouched ? &crouchStates : &walkStates;
  const float height = crouched ? m_NormalHeight / 2 : m_NormalHeight;
  CharacterController()->SetHeight(height);
  CharacterController()->SetCentre(kUp * height / 2.f);
  OnStateChange();
}

bool CharacterMotor::CanStopCrouch() const {
  // The sphere's top ends 0.01 above standing height: with height 2 and radius 0.5 its centre
  // rises 1.51.
  return !Probe(0, kUp, m_NormalHeight - CharacterController()->Radius() + 0.01f);
}

void CharacterMotor::UpdateMorter() {
  const PlayerStates& state = *currentState;
  const float grip = m_Grounded ? 1 : state.airSpeed;
  Vec2 input = PlayerInput()->m_InputMove;
  if (input.y <= 0) input.y *= state.backwardsSpeed;

  const Vec3 wish = Owner().Forward() * input.y + Owner().Right() * input.x;
  // By default, full forward input on flat ground adds 0.018 a step and the drag divides by 1.17,
  // so the throttle settles near 0.106, about 6.4 metres a second.
  m_MotorThrottle += wish * (state.acceleration * 0.1f * grip * SlopeFactor());
  const float drag = 1 + state.damping * grip * Clock::timeScale;
  m_MotorThrottle = MathUtility::SnapToZero(m_MotorThrottle / Vec3(drag, 1, drag));
}

float CharacterMotor::SlopeFactor() const {
  if (!m_Grounded || Same(m_MotorThrottle, Vec3(0))) return 1;
  // Flat ground is 90 degrees from the throttle, which gives 1. By the built-in rule a 30 degree
  // climb gives 0.667 * 1.2 = 0.8, and the same descent 1.2 / 1.333 = 0.9.
  const float factor = 2 - AngleBetween(GroundNormal(), m_MotorThrottle) / 90;
  if (std::abs(1 - factor) < 0.01f) return 1;
  const auto [up, down] = CurrentSlopeSpeeds();
  if (factor > 1) return down == 1 ? kSlopeGain / factor : factor * down;
  if (GroundAngle() > CharacterController()->slopeLimit) return 0;
  return factor * (up == 1 ? kSlopeGain : up);
}

void CharacterMotor::UpdateJump() {
  if (m_HeadContact) return;
  if (!m_Grounded) {
    // The first three steps in the air are only counted, and the lift begins with the fourth.
    if (m_MotorJumpForceHoldSkipFrames < kStepsBeforeHold) {
      ++m_MotorJumpForceHoldSkipFrames;
    } else if (PlayerInput()->m_InputMove.y >= 0) {
      m_MotorJumpForceAcc += motorJumpForceHold;
    }
  }
  m_MotorThrottle.y += m_MotorJumpForceAcc * Clock::timeScale;
  m_MotorJumpForceAcc /= 1 + motorJumpForceHoldDamping * Clock::timeScale;
  m_MotorThrottle.y /= 1 + motorJumpForceDamping * Clock::timeScale;
}

void CharacterMotor::UpdateForces() {
  const float timeScale = TimeUtility::AdjustedTimeScale();
  const float gravity = Physics::gravity.y * (physicsGravityModifier * 0.002f) * timeScale;
  // On the ground the fall speed is held at one step's gravity, so that a later fall does not
  // start with speed built up while standing.
  m_FallSpeed = m_Grounded && m_FallSpeed <= 0 ? gravity : m_FallSpeed + gravity;
  if (m_FallSpeed < m_LastFallSpeed) m_HighestFallSpeed = m_FallSpeed;
  m_LastFallSpeed = m_FallSpeed;

  if (!m_SmoothForceFrame.IsEmpty()) m_ExternalForce += m_SmoothForceFrame.Pop();
  m_ExternalForce /= 1 + physicsForceDamping * timeScale;
}

void CharacterMotor::FixedMove() {
  const engine::CharacterController& capsule = *CharacterController();
  const Vec3 from = Owner().Position();
  const Vec3 rate = m_ExternalForce + m_MotorThrottle + kUp * m_FallSpeed;
  // Presses a walking player onto slopes and down steps.
  const bool walking = m_Grounded && m_MotorThrottle.y <= 0.001f;
  const float antiBump =
      walking ? std::max(capsule.stepOffset, Length(EngineUtility::HorizontalVector(rate))) : 0;
  MoveCharacter(rate - kUp * antiBump);
  if (walking) {
    // The capsule's round foot would be pressed round an edge faster than any fall begins.
    const Vec3 moved = Owner().Position() - from;
    const float steepest =
        Length(EngineUtility::HorizontalVector(moved)) * std::tan(Radians(capsule.slopeLimit));
    // Moving 0.1 sideways under a 45 degree limit allows a drop of 0.1 + 0.04. A drop of 0.2 is
    // lifted back by 0.06.
    const float excess = -moved.y - steepest - SkinWidth() / 2;
    if (excess > 0) CharacterController()->Move(kUp * excess);
  }

  const float radius = capsule.Radius();
  m_GroundHit = Probe(radius, -kUp, SkinWidth() + 0.001f);
  m_Grounded = static_cast<bool>(m_GroundHit);
  m_HeadContact = !m_Grounded && PlayerInput()->m_InputMove.y > 0 &&
                  Probe(0, kUp, capsule.Height() - (radius - SkinWidth()) + 0.01f);

  // Over a ledge there was nothing to be pressed onto. No more is given back than was lost.
  if (!m_Grounded && m_LastGroundHit && antiBump != 0)
    MoveCharacter(kUp * Clamp((from.y - Owner().Position().y) / (Delta() * Clock::timeScale), 0, antiBump));
  velocity_ = (Owner().Position() - from) / Clock::Delta();
}

void CharacterMotor::UpdateCollisions() {
  // An airborne step clears the last hit, so coming back down on the same object counts as landing
  // too.
  const bool landed = m_GroundHit && m_GroundHit.object != m_LastGroundHit.object;
  m_LastGroundHit = m_GroundHit;
  m_FallImpact = landed ? -m_HighestFallSpeed * Clock::timeScale : 0;
  if (!landed) return;
  DeflectDownForce();
  m_HighestFallSpeed = m_MotorThrottle.y = m_MotorJumpForceAcc = 0;
  m_MotorJumpForceHoldSkipFrames = 0;
  OnLanded(m_FallImpact);
}

void CharacterMotor::DeflectDownForce() {
  if (GroundAngle() <= kWallAngle) return;
  m_MotorThrottle += EngineUtility::HorizontalVector(GroundNormal() * m_FallImpact);
  // Lets the next step go on falling instead of treating the wall as a floor.
  m_Grounded = false;
}

void CharacterMotor::OnStateChange() {
  // With steps of 0.02 s, a fifth of the remaining way is covered each time.
  mainRotation->SetLocalPosition(
      Lerp(mainRotation->LocalPosition(), currentState->cameraPosiiton, Clock::Delta() * 10));
}

void CharacterMotor::MoveCharacter(Vec3 rate) const {
  // A NaN component becomes 0, so that it cannot spread into the position.
  CharacterController()->Move(MathUtility::NaNSafeVector3(rate * Delta() * Clock::timeScale));
}

CastHit CharacterMotor::Probe(float fromHeight, Vec3 direction, float distance) const {
  const QueryFilter solid{Physics::LayersCollidingWith(Owner().layer) & kDefaultCastLayers, &Owner()};
  return Physics::CastSphere(Owner().Position() + kUp * fromHeight, CharacterController()->Radius(),
                             direction, distance, solid);
}

}  // namespace Tamrick::inline Dunmere::inline Player
