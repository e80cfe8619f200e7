#pragma once

#include "engine/physics/physics.h"
#include "game/player/player_base.h"
#include "game/player/spring.h"

namespace Tamrick::inline Dunmere::inline Player {

// How a player moves when walking, or when crouching.
struct PlayerStates {
  float acceleration = 0.18f;  // a step adds a tenth of it to the throttle
  float damping = 0.17f;
  float backwardsSpeed = 0.65f;
  float airSpeed = 0.35f;  // scales acceleration and damping off the ground
  // Exactly 1 selects the built-in rule, which is a little slower both up and down.
  float slopeSpeedUp = 1, slopeSpeedDown = 1;
  float motorJumpForce = 0.18f;
  Vec3 cameraPosiiton{0};
};

// Turns the move input, jumps, gravity and pushes into moves of the character controller. Speeds and forces
// are in metres per sixtieth of a second.
class CharacterMotor : public PlayerBaseNetwork {
 public:
  PlayerStates walkStates, crouchStates;
  float physicsForceDamping = 0.05f;
  float physicsGravityModifier = 0.2f;
  float motorJumpForceDamping = 0.08f;
  // A lift in the air, for as long as the player does not pull back.
  float motorJumpForceHold = 0.003f;
  float motorJumpForceHoldDamping = 0.5f;
  Ref<Object> mainRotation;  // the camera anchor

  void SetPosition(Vec3 position);
  void AddForce(float x, float y, float z) { AddForce({x, y, z}); }
  void AddForce(Vec3 force);
  // Spread over 1 to 120 physics steps.
  void AddSoftForce(Vec3 force, float frames);
  void StopSoftForce() { m_SmoothForceFrame.Clear(); }
  void Stop();

  bool Grounded() const { return m_Grounded; }
  bool HeadContact() const { return m_HeadContact; }
  Vec3 GroundNormal() const { return m_GroundHit.normal; }
  float GroundAngle() const { return AngleBetween(GroundNormal(), kUp); }
  const Ref<Object>& GroundTransform() const { return m_GroundHit.object; }
  static constexpr float SkinWidth() { return 0.08f; }
  Vec3 CharacterVelocity() const { return velocity_; }
  // Where the player is shown: between the last two physics steps, by the object's StepSmoothing.
  Vec3 SmoothPosition() const { return m_SmoothPosition; }

  void OnAwake() override;
  void OnStart() override { SetPosition(Owner().Position()); }
  void OnUpdate() override { m_SmoothPosition = Owner().Position(); }
  void OnFixedUpdate() override;

 protected:
  struct SlopeSpeeds {
    float up, down;
  };

  virtual SlopeSpeeds CurrentSlopeSpeeds() const = 0;
  // On coming down, and with an impact of 0 on walking from one object onto another.
  virtual void OnLanded(float impact) = 0;
  // Pushes the player off ground that is nearly a wall.
  virtual void DeflectDownForce();

  const PlayerStates& CurrentState() const { return *currentState; }
  // False, with nothing done, off the ground.
  bool OnStartJump();
  void SetStance(bool crouched);
  bool CanStopCrouch() const;

 private:
  void UpdateMorter();
  float SlopeFactor() const;
  void UpdateJump();
  void UpdateForces();
  void FixedMove();
  void UpdateCollisions();
  void OnStateChange();
  void MoveCharacter(Vec3 rate) const;
  CastHit Probe(float fromHeight, Vec3 direction, float distance) const;

  const PlayerStates* currentState = &walkStates;
  float m_NormalHeight = 0;
  Vec3 m_SmoothPosition{0};
  Vec3 velocity_{0};  // metres a second

  Vec3 m_MotorThrottle{0};
  int m_MotorJumpForceHoldSkipFrames = 0;
  float m_MotorJumpForceAcc = 0;
  float m_FallSpeed = 0, m_LastFallSpeed = 0, m_HighestFallSpeed = 0;
  float m_FallImpact = 0;
  Vec3 m_ExternalForce{0};
  SoftForceQueue m_SmoothForceFrame;

  bool m_Grounded = false, m_HeadContact = false;
  CastHit m_GroundHit, m_LastGroundHit;
};

}  // namespace Tamrick::inline Dunmere::inline Player
