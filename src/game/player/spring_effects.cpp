/*
 * Turns the player's look, movement and landings into forces on two springs that move the
 * first-person hands. Look input is sampled each frame, while every other force is added in the
 * physics step, which ends by advancing the springs. The order of that step matters: the bob
 * leaves its current values in a member, and the step kick reads them afterwards. Landings arrive
 * as an event between Enabled and Disabled, and may come before OnStart has made the springs.
 */
#include "game/player/spring_effects.h"

#include "game/player/math_utility.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/player_sound.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

// Compared with half the squared speed. With an input scale of 1, a threshold of 3 takes a
// velocity of about 2.45, and 10 takes about 4.47.
constexpr float kStepThreshold = 3, kStepThresholdAfterLanding = 10;
constexpr float kQuietAfterLanding = 3;  // seconds
constexpr float kBobDecay = 0.93f;       // a physics step

// Squared length under 1e-10 means a length under 0.00001, so a single non-zero component is
// enough to keep the bob running.
bool IsZero(Vec4 value) { return glm::dot(value, value) < 1e-10f; }

}  // namespace

void BaseSpringEffect::Enabled() { PlayerMovement()->FallImpact.Add(this, &BaseSpringEffect::FallImpact); }

void BaseSpringEffect::Disabled() {
  if (PlayerMovement()) PlayerMovement()->FallImpact.Remove(this, &BaseSpringEffect::FallImpact);
}

void BaseSpringEffect::OnStart() {
  // Must come first: Refresh and SnapSpring dereference the optionals that this call fills.
  InstantiateSprings();
  Refresh();
  SnapSpring();
}

void BaseSpringEffect::OnUpdate() {
  // While time stands still the last look input is kept, and UpdateInput doesn't get to divide by
  // Delta().
  if (Clock::timeScale != 0) UpdateInput();
}

void BaseSpringEffect::OnFixedUpdate() {
  if (Clock::timeScale == 0) return;
  UpdateSwaying();
  UpdateBob();
  UpdateStep();
  UpdateSprings();
}

void PlayerHandSpringEffect::InstantiateSprings() {
  m_PositionSpring.emplace(Owner(), Spring::UpdateMode::Position, true);
  m_RotationSpring.emplace(Owner(), Spring::UpdateMode::Rotation, true);
}

void PlayerHandSpringEffect::SnapSpring() {
  for (Spring* spring : {&*m_PositionSpring, &*m_RotationSpring}) {
    spring->Reset();
    spring->StopSoftForce();
  }
}

void PlayerHandSpringEffect::Refresh() {
  m_PositionSpring->Stiffness = Vec3(PositionSpringStiffness);
  // The spring takes the share of velocity that is kept, so a tuning value of 0.25 is passed on as
  // 0.75.
  m_PositionSpring->Damping = Vec3(1 - PositionSpringDamping);
  m_PositionSpring->RestState = PositionOffset - PositionPivot;
  m_RotationSpring->Stiffness = Vec3(RotationSpringStiffness);
  m_RotationSpring->Damping = Vec3(1 - RotationSpringDamping);
  m_RotationSpring->RestState = RotationOffset;
}

void PlayerHandSpringEffect::UpdateInput() {
  // Dividing by Delta() turns one frame's mouse movement into a rate. The time scale enters
  // squared: at 0.5 this factor is a quarter.
  const float scale = Clock::timeScale * Clock::timeScale * RotationInputVelocityScale / Delta();
  m_LookInput = glm::clamp(MathUtility::NaNSafeVector2(PlayerInput()->MouseLookRawMove() * scale),
                           -RotationMaxInputVelocity, RotationMaxInputVelocity);
}

void PlayerHandSpringEffect::UpdateSwaying() {
  const Vec3 lookSway = zoomed_ ? ZoomRotationLookSway : DefaultRotationLookSway;
  // Vertical look pitches the hands; horizontal look yaws and rolls them the opposite way. A look
  // input of (10, 0) with the default sway gives (0, -0.175, 0), as the roll weight is 0.
  m_RotationSpring->AddForce(Vec3(m_LookInput.y, -m_LookInput.x, -m_LookInput.x) * lookSway * 0.025f);

  const Vec3 velocity = glm::clamp(PlayerMovement()->CharacterVelocity() / 2.f * PositionInputVelocityScale,
                                   -PositionMaxInputVelocity, PositionMaxInputVelocity);
  const Vec3 local = glm::inverse(Owner().Rotation()) * (velocity * Clock::timeScale / 60.f);
  // Sideways speed fills both x and y. With the absolute value below, strafing left or right
  // lowers the hands alike.
  const Vec3 slide = Vec3(local.x, local.x, local.z) * PositionWalkSlide * 0.0016f;
  m_PositionSpring->AddForce({slide.x, -std::abs(slide.y), -slide.z});
}

bool PlayerHandSpringEffect::MayBob() const {
  return !BobRequireGroundContact || PlayerMovement()->Grounded();
}

void PlayerHandSpringEffect::UpdateBob() {
  const Vec4 rate = zoomed_ ? ZoomBobRate : DefaultBobRate;
  const Vec4 amplitude = zoomed_ ? ZoomBobAmplitude : DefaultBobAmplitude;
  if (IsZero(amplitude) || IsZero(rate)) return;

  const float energy = MayBob() ? LengthSquared(PlayerMovement()->CharacterVelocity()) / 2 : 0;
  float speed = MathUtility::ReduceDecimals(std::min(energy * BobInputVelocityScale, BobMaxInputVelocity));
  // On stopping or leaving the ground the bob fades by 7% a step instead of cutting off: 8, 7.44,
  // 6.92 and so on.
  if (speed == 0) speed = std::min(m_LastBobSpeed * kBobDecay, BobMaxInputVelocity);
  m_LastBobSpeed = speed;

  const Vec4 swing = amplitude * speed * Vec4(-0.001f, 0.001f, 0.001f, 0.001f);
  for (int i = 0; i < 4; ++i) m_CurrentBobVal[i] = MathUtility::Sinus(rate[i] * 10, swing[i]);
  m_RotationSpring->AddForce(Vec3(m_CurrentBobVal) * Clock::timeScale);
  m_PositionSpring->AddForce(kForward * m_CurrentBobVal.w * Clock::timeScale);
  DetectBobStep(speed, m_CurrentBobVal.x);
}

// True only where the bob turns from falling to rising. After a 3, the values 1, 2 and 4 give
// false, true and false. Each call overwrites both remembered values.
bool PlayerHandSpringEffect::BobStartsRising(float upBob) {
  const bool rising = upBob > std::exchange(m_LastUpBob, upBob);
  return !std::exchange(m_BobWasElevating, rising) && rising;
}

void PlayerHandSpringEffect::DetectBobStep(float speed, float upBob) {
  if (PlayerSound() && speed >= BobStepThreshold && BobStartsRising(upBob)) PlayerSound()->Footstep(false);
}

void PlayerHandSpringEffect::UpdateStep() {
  if (StepMinVelocity <= 0 || !MayBob()) return;
  if (LengthSquared(PlayerMovement()->CharacterVelocity()) < StepMinVelocity) return;
  if (!BobStartsRising(m_CurrentBobVal.x)) return;

  // Half the bob's factor of 10, so the sign holds for one bob cycle and flips for the next, which
  // tells left steps from right.
  const float side = MathUtility::Sinus(DefaultBobRate.x * 5, 1) > 0 ? 1 : -1;
  // The balance makes one foot heavier: at 0.2 the two sides get 0.8 and 1.2 times the force.
  const Vec3 push = StepPositionForce * (1 - side * StepPositionBalance);
  const Vec3 twist = (StepRotationForce - StepPositionForce * StepRotationBalance) * Vec3(1, side, side);
  m_PositionSpring->AddSoftForce(push * StepForceScale, static_cast<float>(StepSoftness));
  m_RotationSpring->AddSoftForce(twist * StepForceScale, static_cast<float>(StepSoftness));
}

void PlayerHandSpringEffect::UpdateSprings() {
  m_PositionSpring->FixedStep();
  m_RotationSpring->FixedStep();
}

void PlayerHandSpringEffect::FallImpact(float impact) {
  BobStepThreshold = kStepThresholdAfterLanding;
  // A landing can be reported before OnStart. One test covers both springs, since they are created
  // together.
  if (m_PositionSpring) {
    // With the default kneeling, an impact of 0.5 pushes the hands down by 0.03 in total.
    m_PositionSpring->AddSoftForce(-kUp * impact * PositionKneeling,
                                   static_cast<float>(PositionKneelingSoftness));
    m_RotationSpring->AddSoftForce(kRight * impact * RotationKneeling,
                                   static_cast<float>(RotationKneelingSoftness));
  }
  if (PlayerSound()) PlayerSound()->Footstep(true);
  After(kQuietAfterLanding, &PlayerHandSpringEffect::SetThresholdToDefault);
}

void PlayerHandSpringEffect::SetThresholdToDefault() {
  BobStepThreshold = kStepThreshold;
  SetDefaultValue();
}

void CameraSpringEffect::Enabled() {
  // The override replaces the base version, so without this call the landing handler would not be
  // registered.
  BaseSpringEffect::Enabled();
  PlayerInput()->PlayerAction().AddCrouchAction(*this);
}

void CameraSpringEffect::Disabled() {
  BaseSpringEffect::Disabled();
  PlayerInput()->PlayerAction().RemoveCrouchAction(*this);
}

}  // namespace Tamrick::inline Dunmere::inline Player
