#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "game/gameplay_ui/panel_base.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Where a camera sees a point, from the centre of a widget that shows the camera's whole view.
Vec2 PositionInView(const Camera& camera, Vec3 point, Widget& view);

// On the rig of a camera that hangs over the local player. The camera only says what is in view: rather than
// have the level drawn twice a frame, one picture of it slides under the player's arrow.
class MiniMap : public Component {
 public:
  // For the other players' icons and name tags.
  static inline Ref<Camera> MiniMapCamera;
  static inline Ref<Widget> MapUIRoot, PlayerNameRoot;

  Ref<Camera> MMCamera;
  Ref<Widget> MMUIRoot, NamesRoot;
  Ref<Image> PlayerIcon;
  Ref<Widget> levelPicture;
  Rect levelArea;                       // what the picture shows, in the world's x and z
  float height = 30;                    // half the side of the view, in metres
  float maxHeight = 80, minHeight = 5;  // terms of the rig's height
  float LerpHeight = 8, LerpTransition = 7;

  void SetMiniMapTarget(Object& target) { m_Target = target; }

  void Created() override;
  void Frame() override;

 private:
  void FollowTarget();
  void EaseLayout();
  void PlaceLevelPicture();

  Ref<Object> m_Target;
  Vec2 MiniMapPosition{0}, MiniMapSize{0};
  Quat MiniMapRotation = kNoTurn, DeafultMapRot = kNoTurn;
};

class MiniMapPanel : public PanelBase {
 public:
  Ref<Object> miniMap2D;

  void Enabled() override { miniMap2D->SetActive(true); }
  void Disabled() override { miniMap2D->SetActive(false); }
};

// Keeps an icon over its object on the main view, or on the nearest edge of the window.
class DecalIcon : public Component {
 public:
  Ref<Image> Icon;  // on a canvas
  Vec3 Offset{0};

  void AfterFrame() override;
  void Disabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
