/*
 * Gives other players an icon on the mini-map and, to team-mates, a name tag, and moves both every
 * frame. The icon is made when the player object arrives, but the side can be told only once the
 * local player exists, so objects that come earlier wait on the static OnLocalPlayerInstanciate
 * event. The widgets live on canvases, so this component has to show, hide and destroy them along
 * with the player.
 */
#include "game/gameplay_ui/player_icon_manager.h"

#include "game/data/tag.h"
#include "game/gameplay_ui/mini_map.h"
#include "game/gameplay_ui/player_emblems.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/player/player_controller.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

namespace {

Ref<Camera> LocalPlayersCamera() {
  const auto& player = GameManager::instance()->playerController;
  if (!player) return nullptr;
  for (const auto& camera : player->Owner().GetAllInChildren<Camera>()) {
    if (camera->Owner().tag == Tag::MAIN_CAMERA) return camera;
  }
  return nullptr;
}

}  // namespace

void PlayerIcon::SetIsFriendTeam(bool isFriend) {
  // A flash still running would end by setting the transparent enemy colour, which would wipe out
  // a friend's icon, so it is stopped before the colour is set.
  flash_.Stop();
  isFriendTeam = isFriend;
  TargetGrapihc->color = isFriend ? friendTeamColor : enemyTeamColor.WithAlpha(0);
}

void PlayerIcon::ShowUserFirning() {
  if (isFriendTeam) return;
  // Restarting gives a full second from the latest shot: with shots at 0 and 0.6 seconds the icon
  // goes dark at 1.6, not at 1.
  flash_.Stop();
  flash_ = Run(ShowFiringEffect());
}

Sequence PlayerIcon::ShowFiringEffect() {
  TargetGrapihc->color = enemyTeamColor;
  co_await Seconds(1);
  TargetGrapihc->color = enemyTeamColor.WithAlpha(0);
}

void PlayerUIName::SetPlayerUIName(std::string name, int killSignId) const {
  playerName->text = std::move(name);
  playerKillSign->sprite = KillSignSprite(killSignId);
}

void PlayerIconManager::OnInstantiated(const online::Values&) {
  if (IsOwner()) return OnLocalPlayerInstanciate();
  const auto match = GameManager::instance();
  if (!match) return;
  if (MiniMap::MapUIRoot) CreateIcon();
  if (match->playerController) return SetLocalPlayerTeam();
  OnLocalPlayerInstanciate.Add(this, &PlayerIconManager::SetLocalPlayerTeam);
}

void PlayerIconManager::SetLocalPlayerTeam() {
  // Each object needs the event just once; when called directly there is nothing to remove.
  OnLocalPlayerInstanciate.RemoveAll(this);
  const bool isFriend = GameManager::instance()->GameType != MPGameType::DeathMatch &&
                        PlayerController()->Team == GetPlayerTeam(online::Rooms().LocalPlayer());
  if (isFriend && MiniMap::PlayerNameRoot) CreatePlayerUIName();
  if (playerIcon) playerIcon->SetIsFriendTeam(isFriend);
  // New widgets do not inherit the player's active state, so an object that is already inactive
  // hides them here.
  ShowWidgets(Owner().IsActiveInTree());
}

void PlayerIconManager::CreateIcon() {
  playerIcon = Instantiate(playerMiniObject, MiniMap::MapUIRoot->Owner()).Get<PlayerIcon>();
  playerIcon->SetIsFriendTeam(false);
}

void PlayerIconManager::CreatePlayerUIName() {
  const online::RoomPlayer* owner = online::Rooms().FindPlayer(RelayView()->OwnerId());
  if (!owner) return;
  const PlayerInfo info = PlayerInfo::Of(*owner);
  playerUIName = Instantiate(playerNameObject, MiniMap::PlayerNameRoot->Owner()).Get<PlayerUIName>();
  playerUIName->SetPlayerUIName(info.name, info.killSignId);
}

void PlayerIconManager::OnStartFireReaction() {
  if (playerIcon) playerIcon->ShowUserFirning();
}

void PlayerIconManager::Frame() {
  if (playerIcon) MiniMapPlayerIconMove();
  if (playerUIName) MiniMapPlayerNameMove();
}

Vec3 PlayerIconManager::TargetPosition() const { return EngineUtility::HorizontalVector(Owner().Position()); }

void PlayerIconManager::MiniMapPlayerIconMove() const {
  Widget& map = *MiniMap::MapUIRoot;
  const Vec3 ground = TargetPosition() + OffSet;
  // Half the map less the border, as positions count from the centre: a map 200 wide with a border
  // of 0.01 gives 99.99. The floor of zero keeps the clamp's lower limit from passing its upper
  // one.
  const Vec2 bound = glm::max(map.Size() / 2.f - BorderOffScreen, Vec2(0));
  Place& place = playerIcon->Owner().Get<Widget>()->place;
  place.position = PositionInView(*MiniMap::MiniMapCamera, ground, map);
  if (OffScreen) place.position = glm::clamp(place.position, -bound, bound);
  // Exact comparison works because the clamp returns the bound itself: x = 150 becomes 99.99 and
  // counts as on the edge.
  const bool onEdge = std::abs(place.position.x) == bound.x || std::abs(place.position.y) == bound.y;
  place.size = Lerp(place.size, Vec2(onEdge ? OffScreenSize : Size), Clock::Delta() * 8);
}

void PlayerIconManager::MiniMapPlayerNameMove() {
  if (!MainCamera) MainCamera = LocalPlayersCamera();
  if (!MainCamera) return;
  const Vec3 point = Owner().Position() + OffSet;
  Object& tag = playerUIName->Owner();
  // A point behind the camera has no place on the screen, so the tag is hidden until z is positive
  // again.
  tag.SetActive(MainCamera->WorldToViewport(point).z > 0);
  if (!tag.IsActive()) return;
  tag.Get<Widget>()->place.position = PositionInView(*MainCamera, point, *MiniMap::PlayerNameRoot);
}

std::vector<PlayerMarker*> PlayerIconManager::Widgets() const {
  std::vector<PlayerMarker*> widgets;
  if (playerIcon) widgets.push_back(&*playerIcon);
  if (playerUIName) widgets.push_back(&*playerUIName);
  return widgets;
}

void PlayerIconManager::ShowWidgets(bool shown) const {
  for (const PlayerMarker* widget : Widgets()) shown ? widget->ShowPlayerIcon() : widget->HidePlayerIcon();
}

void PlayerIconManager::Destroyed() {
  // The event is static and outlives this object, so a listener left in it would be called after
  // its destruction.
  OnLocalPlayerInstanciate.RemoveAll(this);
  for (const PlayerMarker* widget : Widgets()) widget->DestroyIcon();
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
