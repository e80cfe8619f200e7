/*
 * Draws the minimap by moving a camera rig over the target and sliding a level picture beneath the
 * player's icon, and places world icons on the main view. Each frame the rig moves first, then the
 * layout and zoom ease, and the picture is placed last so that it matches the camera's new state.
 */
#include "game/gameplay_ui/mini_map.h"

#include "game/match/game_manager.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

namespace {

// The main camera, or the spectator's while that covers it.
const Camera* CameraInView() {
  const Camera* top = nullptr;
  for (const Camera* camera : Camera::AllLive()) {
    // Cameras that draw into a target or over an earlier picture don't count as the view.
    const bool fillsWindow = !camera->target && camera->backdrop != Backdrop::Earlier;
    if (fillsWindow && (!top || camera->depth > top->depth)) top = camera;
  }
  return top;
}

}  // namespace

Vec2 PositionInView(const Camera& camera, Vec3 point, Widget& view) {
  // The viewport runs from 0 to 1, so subtracting a half puts the origin at the centre. On a
  // widget 200 wide, 0.75 gives 50 to the right.
  return (Vec2(camera.WorldToViewport(point)) - 0.5f) * view.Size();
}

void MiniMap::Created() {
  MiniMapCamera = MMCamera;
  MapUIRoot = MMUIRoot;
  PlayerNameRoot = NamesRoot;
  // The starting layout is stored as the goal that EaseLayout returns to after any change.
  MiniMapSize = MMUIRoot->place.size;
  MiniMapPosition = MMUIRoot->place.position;
  MiniMapRotation = MMUIRoot->Owner().LocalRotation();
  DeafultMapRot = Owner().Rotation();
}

void MiniMap::Frame() {
  if (!m_Target || !MMCamera) return;
  FollowTarget();
  EaseLayout();
  PlaceLevelPicture();
}

void MiniMap::FollowTarget() {
  const Vec3 target = m_Target->Position();
  // With the default heights, a target at y = 3 puts the rig at 80 + 2.5 + 6 = 88.5.
  const Vec3 above{target.x, maxHeight + minHeight / 2 + 2 * target.y, target.z};
  // The rig keeps its first rotation, so the map doesn't turn with the player; the icon turns
  // instead.
  Owner().SetPosition(Lerp(Owner().Position(), above, Clock::Delta() * 10)).SetRotation(DeafultMapRot);
  PlayerIcon->Box().place.position = PositionInView(*MMCamera, target, *MMUIRoot);
  PlayerIcon->Owner().SetLocalEuler({0, 0, -m_Target->WorldEuler().y});
}

void MiniMap::EaseLayout() {
  const float step = Clock::Delta() * LerpTransition;
  Place& place = MMUIRoot->place;
  place.size = Lerp(place.size, MiniMapSize, step);
  place.position = Lerp(place.position, MiniMapPosition, step);
  MMUIRoot->Owner().SetLocalRotation(Slerp(MMUIRoot->Owner().LocalRotation(), MiniMapRotation, step));
  MMCamera->orthographicSize = Lerp(MMCamera->orthographicSize, height, Clock::Delta() * LerpHeight);
}

void MiniMap::PlaceLevelPicture() {
  const auto onMap = [&](Vec2 ground) {
    return PositionInView(*MMCamera, {ground.x, 0, ground.y}, *MMUIRoot);
  };
  levelPicture->place.position = onMap(levelArea.Centre());
  // The difference of two mapped corners is a size in widget units, so the picture scales with the
  // camera's zoom.
  levelPicture->place.size = onMap(levelArea.Max()) - onMap(levelArea.Min());
}

void DecalIcon::AfterFrame() {
  constexpr float kEdgePixels = 12;
  const Camera* camera = CameraInView();
  const auto match = GameManager::instance();
  const bool hasView = camera && !(match && match->IsGamePaused());
  // A zero vector stands for "no view" and fails the depth test below, so camera is not null past
  // the return.
  const Vec3 seen = hasView ? camera->WorldToScreen(Owner().Position() + Offset) : Vec3(0);
  Icon->Owner().SetActive(seen.z > 0);
  if (seen.z <= 0) return;
  // On a window 1920 pixels wide, x is held between 12 and 1908.
  Icon->Box().MoveToScreen(glm::clamp(Vec2(seen), Vec2(kEdgePixels), camera->PixelSize() - kEdgePixels));
}

void DecalIcon::Disabled() {
  if (Icon) Icon->Owner().SetActive(false);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
