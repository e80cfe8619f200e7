/*
 * Turns the jumps, crouches and landings of the player's motor into stance changes, sounds, damage
 * and remote calls. Bind hooks a PlayerMovement to the input and Unbind undoes it, so the two have
 * to run in pairs. A crouch passes through SetCrouching for the local effects and is then sent to
 * the other copies. OnAwake has to come first, since it looks up the PoseSync that later callbacks
 * use unchecked.
 */
#include "game/player/player_movement.h"

#include "game/data/constants.h"
#include "game/match/game_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_input.h"
#include "game/player/player_sound.h"
#include "online/rooms/pose_sync.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr float kHarmlessImpact = 0.25f;

void Bind(PlayerMovement& motor) {
  motor.PlayerInput()->PlayerAction().AddJumpAction(motor);
  motor.PlayerInput()->PlayerAction().AddCrouchAction(motor);
}

void Unbind(PlayerMovement& motor) {
  motor.PlayerInput()->PlayerAction().RemoveJumpAction(motor);
  motor.PlayerInput()->PlayerAction().RemoveCrouchAction(motor);
}

}  // namespace

void PlayerMovement::Enabled() {
  if (IsOwner()) Bind(*this);
}

void PlayerMovement::Disabled() {
  if (IsOwner()) Unbind(*this);
}

void PlayerMovement::OnAwake() {
  InitBase();
  CharacterMotor::OnAwake();
  m_TransformView = Owner().Get<online::PoseSync>();
}

void PlayerMovement::OnFixedUpdate() {
  CharacterMotor::OnFixedUpdate();
  // The look is divided by the delta below, so a delta of 0 has to leave first. A look of 3 over a
  // delta of 0.02 gives 150.
  if (Clock::RealDelta() <= 0 || !PlayerController()->IsAlive) return;
  m_TransformView->SetSpeeds(CharacterVelocity(), PlayerInput()->m_CurrentMouseLook.x / Clock::RealDelta());
}

// The other clients would carry the body on at its last speed.
void PlayerMovement::OnPlayerDie() { m_TransformView->SetSpeeds(Vec3(0), 0); }

void PlayerMovement::OnRespawn() {
  Stop();
  SetCrouching(false);
  m_TransformView->Jump();
}

void PlayerMovement::OnStartJumpReaction() {
  if (PlayerController()->IsAlive && OnStartJump()) PlayerSound()->Play(ActionType::Jump);
}

void PlayerMovement::OnStartCrouchReaction() {
  if (!PlayerController()->IsAlive || !(m_Crouching ? CanStopCrouch() : Grounded())) return;
  SetCrouching(!m_Crouching);
  // SetCrouching has already flipped m_Crouching, so this picks the call for the new stance.
  RelayView()->Call(m_Crouching ? Constants::ENABLE_CROUCH : Constants::DISABLE_CROUCH, online::Target::All);
}

// The old value is not compared, so a respawn plays the stand sound even for a player who stood
// already.
void PlayerMovement::SetCrouching(bool crouching) {
  m_Crouching = crouching;
  SetStance(crouching);
  if (const auto match = GameManager::instance()) match->OnCrouch(crouching);
  PlayerController()->ToggleCrouch(crouching);
  PlayerSound()->Play(crouching ? ActionType::Sit : ActionType::Stand);
}

void PlayerMovement::OnLanded(float impact) {
  m_CurrentSurface = GroundTransform()->tag;
  FallImpact(impact);
  // An impact of exactly 0.25 does no harm. FallImpact has fired by now, whatever the impact was.
  if (impact > kHarmlessImpact) PlayerController()->Suicide(impact);
}

void PlayerMovementBackup::Enabled() {
  if (PlayerMovement()) Bind(*PlayerMovement());
}

void PlayerMovementBackup::Disabled() {
  if (PlayerMovement()) Unbind(*PlayerMovement());
}

void PlayerMovementBackup::OnStartCrouchReaction() {
  if (Grounded()) SetStance(true);
  SetStance(false);
}

}  // namespace Tamrick::inline Dunmere::inline Player
