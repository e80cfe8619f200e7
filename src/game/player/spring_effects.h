#pragma once

#include <optional>

#include "game/player/player_base.h"
#include "game/player/spring.h"

namespace Tamrick::inline Dunmere::inline Player {

// The order of a spring effect's work. It hears of the player's landings while it is enabled.
class BaseSpringEffect : public PlayerBaseNetwork {
 public:
  void Enabled() override;
  void Disabled() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  virtual void FallImpact(float /*impact*/) {}

 protected:
  virtual void InstantiateSprings() {}
  virtual void SnapSpring() {}
  // Copies the tuning into the springs.
  virtual void Refresh() {}
  virtual void UpdateInput() {}
  virtual void UpdateSwaying() {}
  virtual void UpdateBob() {}
  virtual void UpdateStep() {}
  virtual void UpdateSprings() {}
};

// Sways, bobs and dips the first-person hands, and times the footsteps by the bob.
class PlayerHandSpringEffect : public BaseSpringEffect {
 public:
  Vec3 PositionOffset{0}, PositionPivot{0}, RotationOffset{0};
  float PositionSpringStiffness = 0.01f, PositionSpringDamping = 0.25f;
  float RotationSpringStiffness = 0.01f, RotationSpringDamping = 0.25f;

  // For each unit of a landing's impact, spread over that many physics steps.
  float PositionKneeling = 0.06f, RotationKneeling = 0;
  int PositionKneelingSoftness = 1, RotationKneelingSoftness = 1;

  Vec3 PositionWalkSlide{0.5f, 0.75f, 0.5f};
  float PositionInputVelocityScale = 1, PositionMaxInputVelocity = 25;
  Vec3 DefaultRotationLookSway{1, 0.7f, 0}, ZoomRotationLookSway{1, 0.7f, 0};
  float RotationInputVelocityScale = 1, RotationMaxInputVelocity = 15;

  // x, y and z turn the hands; w pushes them forward. Each cycle of x is a footstep.
  Vec4 DefaultBobRate{0.9f, 0, 0, 0}, DefaultBobAmplitude{0.35f, 0.5f, 0, 0};
  Vec4 ZoomBobRate{0}, ZoomBobAmplitude{0};
  float BobInputVelocityScale = 1, BobMaxInputVelocity = 100;
  bool BobRequireGroundContact = true;
  float BobStepThreshold = 3;  // half the squared speed from which steps are heard

  // A kick at each step, from this squared speed on; 0 turns the kicks off.
  float StepMinVelocity = 0;
  Vec3 StepPositionForce{0, -0.0012f, -0.0012f}, StepRotationForce{0};
  int StepSoftness = 4;
  float StepPositionBalance = 0, StepRotationBalance = 0, StepForceScale = 1;

  void SetDefaultValue() { zoomed_ = false; }
  void SetZoomValue() { zoomed_ = true; }
  void FallImpact(float impact) override;

 private:
  void InstantiateSprings() override;
  void SnapSpring() override;
  void Refresh() override;
  void UpdateInput() override;
  void UpdateSwaying() override;
  void UpdateBob() override;
  void UpdateStep() override;
  void UpdateSprings() override;
  void SetThresholdToDefault();
  void DetectBobStep(float speed, float upBob);
  bool BobStartsRising(float upBob);
  bool MayBob() const;

  std::optional<Spring> m_PositionSpring, m_RotationSpring;
  bool zoomed_ = false;
  Vec2 m_LookInput{0};
  float m_LastBobSpeed = 0;
  Vec4 m_CurrentBobVal{0};
  float m_LastUpBob = 0;
  bool m_BobWasElevating = false;
};

// The camera's counterpart. It has no springs, and only follows the crouch action.
class CameraSpringEffect : public BaseSpringEffect {
 public:
  bool isPlayerInCrouch = false;

  void Enabled() override;
  void Disabled() override;
  void OnStartCrouchReaction() override { isPlayerInCrouch = true; }
  void OnStopCrouchReaction() override { isPlayerInCrouch = false; }
};

}  // namespace Tamrick::inline Dunmere::inline Player
