#pragma once

#include <string>

#include "game/player/character_motor.h"

namespace online {
class PoseSync;
}

namespace Tamrick::inline Dunmere::inline Player {

// The motor of the local player, with everything that a jump, a crouch and a landing set off.
class PlayerMovement : public CharacterMotor {
 public:
  Event<float> FallImpact;

  bool IsCrouching() const { return m_Crouching; }
  // The tag of what was last landed on.
  const std::string& SurfaceType() const { return m_CurrentSurface; }

  void Enabled() override;
  void Disabled() override;
  void OnAwake() override;
  void OnFixedUpdate() override;
  void OnPlayerDie() override;
  void OnRespawn() override;
  void OnStartJumpReaction() override;
  void OnStartCrouchReaction() override;

 private:
  SlopeSpeeds CurrentSlopeSpeeds() const override {
    return {CurrentState().slopeSpeedUp, CurrentState().slopeSpeedDown};
  }
  void OnLanded(float impact) override;
  void SetCrouching(bool crouching);

  bool m_Crouching = false;
  std::string m_CurrentSurface;
  Ref<online::PoseSync> m_TransformView;
};

// Marks an object as a surface for PlayerMovementBackup. Everything else goes by tags.
class SurfaceIdentifier : public Component {};

// A plain motor without sounds, fall damage, a lasting crouch or the network. The controller never drives it.
class PlayerMovementBackup : public CharacterMotor {
 public:
  float slopeSpeedUp = 1, slopeSpeedDown = 1;

  const Ref<SurfaceIdentifier>& SurfaceType() const { return m_CurrentSurface; }

  // These two bind and unbind the player's PlayerMovement, if it has one, and not this motor.
  void Enabled() override;
  void Disabled() override;
  void OnStartJumpReaction() override { OnStartJump(); }
  void OnStartCrouchReaction() override;

 private:
  SlopeSpeeds CurrentSlopeSpeeds() const override { return {slopeSpeedUp, slopeSpeedDown}; }
  void OnLanded(float) override { m_CurrentSurface = GroundTransform()->Get<SurfaceIdentifier>(); }

  Ref<SurfaceIdentifier> m_CurrentSurface;
};

}  // namespace Tamrick::inline Dunmere::inline Player
