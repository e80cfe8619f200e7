/*
 * Turns the owner's controls into movement, look and button events, and eases the view after them.
 * PlayerInput samples the axes, smooths the mouse into m_CurrentMouseLook and raises the
 * PlayerAction events listed in kButtons. PlayerMouseLook adds that look to two target rotations,
 * one for the character's turn and one for the camera root's pitch, and moves the real transforms
 * part of the way there. PlayerInput has to update first in a frame, or the look applied is the
 * previous frame's.
 */
#include "game/player/player_input.h"

#include "engine/input/input_mapping.h"
#include "game/data/constants.h"
#include "game/data/player_data.h"
#include "game/player/math_utility.h"
#include "game/player/player_controller.h"
#include "game/player/player_hand.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr int kMostSmoothSteps = 20;
constexpr float kLookEasing = 15;  // a second

struct ButtonEvents {
  std::string_view action;
  Event<> PlayerAction::*pressed;
  Event<> PlayerAction::*released = nullptr;
};

using Hub = PlayerAction;
constexpr ButtonEvents kButtons[] = {
    {Constants::JUMP, &Hub::OnStartJumpAction, &Hub::OnStopJumpAction},
    {Constants::CROUCH, &Hub::OnStartCrouchAction},
    {Constants::ZOOM, &Hub::OnStartZoomAction},
    {Constants::FIRE, &Hub::OnStartFireAction, &Hub::OnStopFireAction},
    {Constants::RELOAD, &Hub::OnStartReloadAction},
    {Constants::GRENADE, &Hub::OnStartGrenadeAction},
    {Constants::KNIFE, &Hub::OnStartChangeKnifeAction, &Hub::OnStopChangeKnifeAction},
    {Constants::PRIMARY_WEAPON, &Hub::OnStartChangePrimaryWeaponAction,
     &Hub::OnStopChangePrimaryWeaponAction},
    {Constants::SECONDARY_WEAPON, &Hub::OnStartChangeSecondaryWeaponAction,
     &Hub::OnStopChangeSecondaryWeaponAction},
    {Constants::NEXT_WEAPON, &Hub::OnStartNextWeaponAction, &Hub::OnStopNextWeaponAction},
    {Constants::PREVIOUS_WEAPON, &Hub::OnStartPreviousWeaponAction, &Hub::OnStopPreviousWeaponAction},
};

Quat ClampAround(float Quat::*axis, Quat q, float lowDegrees, float highDegrees) {
  // For a turn about one axis, that component divided by w is the tangent of half the angle. A
  // pitch of 120 degrees has a ratio of 1.73, which gives back 120, is clamped to a limit of 90
  // and is stored as tan 45 = 1.
  q = Quat(1, q.x / q.w, q.y / q.w, q.z / q.w);
  const float angle = Clamp(2 * Degrees(std::atan(q.*axis)), lowDegrees, highDegrees);
  q.*axis = std::tan(Radians(angle) / 2);
  return q;
}

}  // namespace

void PlayerInput::Created() {
  m_InputPlayer = InputMapping::Player(0);
  m_MouseLookSmoothBuffer.reserve(kMostSmoothSteps + 1);
}

void PlayerInput::OnUpdate() {
  if (!IsOwner()) return;
  SetCurrentSensitivity();
  m_InputMove = {m_InputPlayer->Axis(Constants::HORIZONTAL), m_InputPlayer->Axis(Constants::VERTICAL)};
  GetMouseLook();
  RaiseActions();
}

Vec2 PlayerInput::MouseLookRawMove() const {
  return {m_InputPlayer->Axis(Constants::MOUSE_X), m_InputPlayer->Axis(Constants::MOUSE_Y)};
}

Vec2 PlayerInput::GetMouseLook() {
  // A second call in the same frame would push another sample and count the same mouse movement
  // twice.
  if (m_LastMouseLookFrame == Clock::FrameNumber()) return m_CurrentMouseLook;
  m_LastMouseLookFrame = Clock::FrameNumber();

  MouseLookSmoothSteps = std::clamp(MouseLookSmoothSteps, 1, kMostSmoothSteps);
  MouseLookSmoothWeight = Clamp01(MouseLookSmoothWeight);
  auto& samples = m_MouseLookSmoothBuffer;
  while (std::ssize(samples) > MouseLookSmoothSteps) samples.erase(samples.begin());
  // With 10 steps, trimming to 10 and then adding one leaves 11 samples, of which the loop below
  // weighs the newest 10.
  samples.push_back(MouseLookRawMove() * Clock::timeScale);

  // The oldest sample never counts.
  Vec2 sum{0};
  float weight = 1, total = 0;
  for (size_t i = samples.size() - 1; i > 0; --i) {
    sum += samples[i] * weight;
    total += weight;
    // With a Delta() of 1 and a smooth weight of 0.5 the weights run 1, 0.5, 0.25. If just two
    // moves count, a newest of 4 and a 2 before it, the result is (4 + 1) / 1.5 = 3.33.
    weight *= MouseLookSmoothWeight / Delta();
  }
  // On the first frame there is one sample and no weight, so the divisor is held at 1 or more and
  // the look is 0.
  m_CurrentMouseLook = MathUtility::NaNSafeVector2(sum / std::max(1.f, total)) * m_CurrentSensitivity;
  if (!m_MouseLookInvert) m_CurrentMouseLook.y = -m_CurrentMouseLook.y;
  return m_CurrentMouseLook;
}

void PlayerInput::SetCurrentSensitivity() {
  // Without a hand the last value stays. It starts at 0, so the mouse does not turn the view
  // before the first hand exists.
  if (!PlayerController() || !PlayerController()->m_CurrentHand) return;
  const PlayerSettings& settings = palyerData->playerSettings;
  m_CurrentSensitivity =
      PlayerController()->m_CurrentHand->IsZooming() ? settings.aimSenstivity : settings.mouseSenstivity;
}

void PlayerInput::RaiseActions() const {
  for (const auto& [action, pressed, released] : kButtons) {
    if (m_InputPlayer->WentDown(action)) (m_PlayerAction.*pressed)();
    if (released && m_InputPlayer->WentUp(action)) (m_PlayerAction.*released)();
  }
}

Quat PlayerMouseLook::ClampRotationAroundXAxis(Quat q) const {
  return ClampAround(&Quat::x, q, m_MinimumVerticalRotation, m_MaximumVerticalRotation);
}

Quat PlayerMouseLook::ClampRotationAroundYAxis(Quat q) const {
  return ClampAround(&Quat::y, q, m_MinimumHorizontalRotation, m_MaximumHorizontalRotation);
}

void PlayerMouseLook::Face(Vec3 direction) {
  const Vec3 angles = EulerAngles(Facing(direction));
  characterTransform->SetLocalEuler({0, angles.y, 0});
  mainRootTransform->SetLocalEuler({angles.x, 0, 0});
  OnAwake();
}

void PlayerMouseLook::OnAwake() {
  m_HorizontalTargetRotation = characterTransform->LocalRotation();
  m_VerticalTargetRotation = mainRootTransform->LocalRotation();
}

void PlayerMouseLook::OnUpdate() {
  const Vec2 look = PlayerInput()->m_CurrentMouseLook;
  Quat& turn = m_HorizontalTargetRotation;
  Quat& pitch = m_VerticalTargetRotation;
  turn = glm::normalize(turn * AxisAngle(kUp, look.x));
  // A step that went on past the back of the head would be clamped to the opposite limit.
  pitch = pitch * AxisAngle(kRight, Clamp(look.y, -89, 89));
  // From the default limit the furthest step reaches 90 + 89 = 179 degrees, just short of 180,
  // where the tangent in ClampAround changes sign.
  if (m_ClampVerticalRotation) pitch = ClampRotationAroundXAxis(pitch);
  if (m_ClampHorizontalRotation) turn = ClampRotationAroundYAxis(turn);

  // At 60 frames a second this is 15 / 60 = 0.25, a quarter of the remaining way in each frame.
  const float share = Clock::Delta() * kLookEasing;
  characterTransform->SetLocalRotation(
      MathUtility::LerpRotation(characterTransform->LocalRotation(), turn, share));
  mainRootTransform->SetLocalRotation(
      MathUtility::LerpRotation(mainRootTransform->LocalRotation(), pitch, share));
}

// The old targets would turn the player straight back from the way the spawn point faces.
void PlayerMouseLook::OnRespawn() { Face(characterTransform->Forward()); }

}  // namespace Tamrick::inline Dunmere::inline Player
