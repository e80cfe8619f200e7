/*
 * Sets a match up, keeps the tables of its players and leads out of the scene when the connection
 * ends. Created clears what the last match left, Enabled subscribes to the static events, and
 * Started fills the tables and starts the wait for a disconnect. Room reports update the tables
 * first and then go on to multiPlayerServer. Each rebuild of the tables merges published info, the
 * infos frozen at a round's end and the kill credits.
 */
#include "game/match/game_manager.h"

#include "engine/scene/scenes.h"
#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/gameplay_ui/game_play_ui_manager.h"
#include "game/gameplay_ui/spectrator_handler.h"
#include "game/match/game_properties.h"
#include "game/network/network_manager.h"
#include "game/player/camera_shake.h"
#include "game/player/player_controller.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {

using online::RoomPlayer;
using online::Rooms;

namespace {

// A phone may put the game in the background for this many seconds without costing the player the match.
void GameBackgroundTimerSetup() { Rooms().backgroundTimeout = 30; }

// The tables are static, so they still hold the players of the last match.
void InitPlayerInfoList() {
  GameManager::playerInfoPerTeam = {
      {Team::spectrator, {}}, {Team::good, {}}, {Team::bad, {}}, {Team::none, {}}};
  GameManager::allPlayersInGame.clear();
}

}  // namespace

// Members are built in the order in which the header declares them, so currentGame and
// missionManager must stay declared ahead of dataManager, which is handed both.
GameManager::GameManager()
    : missionManager(DataManager::instance()->playerMissionData),
      achivementManager(DataManager::instance()->achivementList.achivementList),
      dataManager(DataManager::instance()->playerData, currentGame, missionManager) {}

void GameManager::Created() {
  // A match needs the room connection. Without it, this returns before it touches the shared
  // record or the tables.
  if (!Rooms().IsConnected()) {
    SetEnabled(false);
    Scenes::Load(Constants::SCENE_REGISTRATION);
    return;
  }
  GameBackgroundTimerSetup();
  if (!current) current = this;
  spectratorHandler = FindByTag(Tag::SPECTATOR)->Get<SpectratorHandler>();
  currentGame.ResetCurrentGame();
  InitPlayerInfoList();
  // Called last, when the record and the tables are already reset.
  multiPlayerServer->OnAwake();
}

void GameManager::Enabled() {
  PanelBase::SendMessageToGameManager.Add(this, &GameManager::InvokeEvent);
  MissonManager::SendMsgOnMissionCompletion.Add(this, &GameManager::OnMissionCompleted);
  AchivementInGameManager::SendMsgOnAchivementCompletionCompletion.Add(this,
                                                                       &GameManager::OnMissionCompleted);
  GameDataManager::ShowUI.Add(this, &GameManager::OnKill);
  loadingObject->SetActive(false);
}

// The events are static and outlive this object. Whatever Enabled adds has to be removed here, or
// an event would go on calling a manager whose scene is gone.
void GameManager::Disabled() {
  PanelBase::SendMessageToGameManager.RemoveAll(this);
  MissonManager::SendMsgOnMissionCompletion.RemoveAll(this);
  AchivementInGameManager::SendMsgOnAchivementCompletionCompletion.RemoveAll(this);
  GameDataManager::ShowUI.RemoveAll(this);
}

void GameManager::Started() {
  playerManager.InitPlayerInfo();
  UpdatePlayerInfoList();
  multiPlayerServer->OnStart();
  Run(DoSwitchLevel());
}

void GameManager::AppPaused(bool paused) {
  // Only the way into a pause saves. AppFocused passes the opposite of its flag, so losing the
  // focus saves as well.
  if (paused) SaveProgress();
}

// One who leaves as his round ends takes its result with what has come, as a restart before the last word
// does.
void GameManager::AppQuitting() {
  // Settled before the save below, so that the save includes the result.
  multiPlayerServer->SettleNow();
  AppPaused(true);
}

Sequence GameManager::DoSwitchLevel() {
  while (Rooms().IsConnected()) co_await NextFrame();
  // A forced disconnect skips this save and leaves the default message for the next scene.
  if (!isForcedDisconnect) SaveProgress();
  NetworkManager::instance()->networkMesages =
      isForcedDisconnect ? NetworkMessages::Default : NetworkMessages::Disconnect;
  Scenes::Load(Constants::SCENE_PLAYER_PROFILE);
}

// In this report and the next two, the tables come first, so that multiPlayerServer finds them up
// to date.
void GameManager::OnPlayerEntered(const RoomPlayer& player) {
  OnPlayerConnectedInGame(player);
  multiPlayerServer->OnPlayerConnectedInGame(player);
}

void GameManager::OnPlayerLeft(const RoomPlayer& player) {
  OnPlayerDisconnectedFromGame(player);
  multiPlayerServer->OnPlayerDisconnectedFromGame(player);
}

void GameManager::OnPlayerPropertiesChanged(const RoomPlayer&, const online::Properties&) {
  OnPlayerPropertiesChangedInGame();
  multiPlayerServer->OnPlayerPropertiesChangedInGame();
}

void GameManager::OnPlayerConnectedInGame(const RoomPlayer& newPlayer) {
  UpdatePlayerInfoList();
  panelManager->SendMessageToGameInfo(MessageType::Connected, newPlayer);
}

void GameManager::OnPlayerDisconnectedFromGame(const RoomPlayer& otherPlayer) {
  // One whose round had ended keeps his row; one who leaves before that is out of the results everywhere.
  if (!finalInfo_.contains(otherPlayer.id)) killCredits.Forget(otherPlayer.id);
  UpdatePlayerInfoList();
  panelManager->SendMessageToGameInfo(MessageType::Disconnected, otherPlayer);
  // Frees the slot: AddOtherPlayerToList does not replace an object that is already listed, so one
  // who came back under the same id could be kept out.
  allPlayersInGame.erase(otherPlayer.id);
}

void GameManager::OnRoomPropertiesChanged(const online::Properties& changes) {
  if (changes.Get<GameState>(GameProperties::GameState) == GameState::GameOver) {
    // Freezes those whose own word has not come yet; the others keep their earlier snapshot.
    for (const RoomPlayer& player : Rooms().Players()) TakeFinalInfo(player.id);
  }
  multiPlayerServer->OnCustomRoomPropertiesChanged();
}

void GameManager::TakeFinalInfo(int playerId) {
  const RoomPlayer* player = Rooms().FindPlayer(playerId);
  // The first snapshot stays. If it was taken at 12 kills and a later report says 13, the snapshot
  // still holds 12. The local player needs none, as his info is counted directly.
  if (player && !player->isLocal && !finalInfo_.contains(playerId))
    finalInfo_[playerId] = PlayerInfo::Of(*player);
}

void GameManager::ForgetTheLastRound() {
  for (const auto& [id, info] : finalInfo_) {
    // Those still in the room keep their credits. This loop needs the ids, so the map is cleared
    // after it.
    if (!Rooms().FindPlayer(id)) killCredits.Forget(id);
  }
  finalInfo_.clear();
}

bool GameManager::IsOfTheRound(int playerId) const {
  return Rooms().FindPlayer(playerId) || finalInfo_.contains(playerId);
}

// A player's own info is counted at once; another's is as published until the round has ended for him, and
// the kills that his victims have announced since are added to it.
void GameManager::UpdatePlayerInfoList() {
  for (auto& [team, players] : playerInfoPerTeam) players.clear();
  for (const RoomPlayer& player : Rooms().Players()) {
    const auto final = finalInfo_.find(player.id);
    // A copy, so the credits added below do not reach finalInfo_ and cannot pile up from one
    // rebuild to the next.
    PlayerInfo info = final != finalInfo_.end() ? final->second : PlayerInfo::Of(player);
    if (!player.isLocal) {
      // Comes before Credit, which needs to know how many kills the published info already holds.
      // A frozen info is not published anew, so it is not reported here.
      if (final == finalInfo_.end()) killCredits.Published(player.id, info.kills);
      killCredits.Credit(info);
    }
    playerInfoPerTeam[info.team].push_back(std::move(info));
  }
  // Players who left after their round had ended are no longer in the room's list, so their rows
  // come from the snapshots. Each pair is copied here too: Credit changes the info and the move
  // empties it, while finalInfo_ has to serve the next rebuild.
  for (auto [id, info] : finalInfo_) {
    if (Rooms().FindPlayer(id)) continue;
    killCredits.Credit(info);
    playerInfoPerTeam[info.team].push_back(std::move(info));
  }
  // The pause panel lists the players, so it is refreshed while it can be seen.
  if (isGamePaused) panelManager->UpdatePausePanelList();
}

void GameManager::AddOtherPlayerToList(int id, PlayerController& other) {
  // The lookup creates an empty entry for a new id, which is then filled. A player already listed
  // keeps his object.
  if (!allPlayersInGame[id]) allPlayersInGame[id] = other;
}

void GameManager::OnCrouch(bool isCrouching) { gameUIManager->SetCrouch(isCrouching); }

void GameManager::OnWeaponChange(int weaponIndex) { gameUIManager->WeaponChange(weaponIndex); }

void GameManager::OnGrenadeThrow(int remainGrenadeCount) {
  gameUIManager->OnGrenadeThrough(remainGrenadeCount);
}

void GameManager::ShowWhoIsDiedInUI(const WhoKilled& whoKilled) {
  panelManager->SendMessageToGameInfo(MessageType::KilledType, whoKilled);
}

void GameManager::MessageRelatedToFlagMatch(const FlagMessages& message) {
  panelManager->SendMessageToGameInfo(MessageType::FlagMatch, message);
}

void GameManager::ShakeCamera(float shakeAmount, float shakeDecreaseFactor) {
  // Until the local player has spawned there is no camera to shake, and the call does nothing.
  if (playerController) playerController->cameraShake->Set(shakeAmount, shakeDecreaseFactor);
}

std::string GameManager::GetHandTexture() const {
  return DataManager::instance()->playerData.CurrentCharacter()->HandTexturePath();
}

ObjectPool GameManager::GetPooledObject(PoolType poolType) const {
  const auto found = objectPoolScriptable.pools.find(poolType);
  // A type without a pool gets the dummy, so a caller receives a pool either way.
  return found != objectPoolScriptable.pools.end() ? found->second : objectPoolScriptable.dummyObject;
}

}  // namespace Tamrick::inline Dunmere
