#pragma once

#include <vector>

#include "game/player/player_action.h"

namespace engine {
class InputPlayer;
}
namespace Tamrick::inline Dunmere {
class PlayerData;
}

namespace Tamrick::inline Dunmere::inline Player {

// Reads the controls once a frame on the owner's copy, and raises the player's actions.
class PlayerInput : public PlayerBaseNetwork {
 public:
  PlayerData* palyerData = nullptr;
  bool m_MouseLookInvert = false;
  int MouseLookSmoothSteps = 10;       // 1 to 20
  float MouseLookSmoothWeight = 0.5f;  // 0 to 1: each older sample's weight, at 60 frames a second

  Vec2 m_InputMove{0};         // x sideways, y forward
  Vec2 m_CurrentMouseLook{0};  // degrees in this frame: x turns right, y looks down

  Vec2 InputMove() const { return m_InputMove; }
  // Smoothed and scaled; worked out once a frame however often it is asked for.
  Vec2 GetMouseLook();
  Vec2 MouseLookRawMove() const;
  Player::PlayerAction& PlayerAction() { return m_PlayerAction; }

  void Created() override;
  void OnUpdate() override;

 private:
  void SetCurrentSensitivity();
  void RaiseActions() const;

  Ref<InputPlayer> m_InputPlayer;
  float m_CurrentSensitivity = 0;
  std::vector<Vec2> m_MouseLookSmoothBuffer;  // oldest first
  int64_t m_LastMouseLookFrame = -1;
  Player::PlayerAction m_PlayerAction;
};

// Eases the character's turn and the camera root's pitch after the look input.
class PlayerMouseLook : public PlayerBaseNetwork {
 public:
  Ref<Object> characterTransform;
  Ref<Object> mainRootTransform;
  bool m_ClampVerticalRotation = true;
  bool m_ClampHorizontalRotation = false;
  float m_MinimumVerticalRotation = -90, m_MaximumVerticalRotation = 90;
  float m_MinimumHorizontalRotation = -90, m_MaximumHorizontalRotation = 90;

  // Both give the rotation with w = 1, not normalised.
  Quat ClampRotationAroundXAxis(Quat q) const;
  Quat ClampRotationAroundYAxis(Quat q) const;
  // Looks that way at once.
  void Face(Vec3 direction);

  void OnAwake() override;
  void OnUpdate() override;
  void OnRespawn() override;

 private:
  Quat m_HorizontalTargetRotation = kNoTurn;
  Quat m_VerticalTargetRotation = kNoTurn;
};

}  // namespace Tamrick::inline Dunmere::inline Player
