/*
 * Carries out the actions of the match's panels for the local player. InvokeEvent maps each action
 * to a step: Ready leads to SelectTeam, then TapToPlay creates the body, and after a round Restart
 * resets the figures and Respawn brings the body back into play. The steps share playerController,
 * which tells whether the player has a body, and isGameOver, which Respawn clears. Panels change
 * through Show, ShowPlay and ShowInsteadOfPlay, which also keep isGamePaused in step.
 */
#include "game/data/data_manager.h"
#include "game/data/server_data_manager.h"
#include "game/gameplay_ui/mini_map.h"
#include "game/gameplay_ui/spectrator_handler.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/match/game_zone.h"
#include "game/player/player_controller.h"
#include "online/ads.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {
namespace {

void ShowEngineInterstitalAds() {
  using online::PlacementAds;
  if (DataManager::instance()->serverAdSettings.android.showInterstialAds &&
      PlacementAds::IsReady(PlacementAds::Placement::Default))
    PlacementAds::Show(PlacementAds::Placement::Default);
}

}  // namespace

void GameManager::InvokeEvent(UIActionType uiActionType, const std::any& objectType) {
  switch (uiActionType) {
    case UIActionType::READY_BUTTON:
      return Ready();
    case UIActionType::SELECT_TEAM:
      // The value must hold exactly a Team; std::any_cast throws std::bad_any_cast for anything
      // else.
      return SelectTeam(std::any_cast<Team>(objectType));
    case UIActionType::TAP_TO_PLAY:
      return TapToPlay();
    case UIActionType::GAME_MODE_ANIMATION_OVER:
      return panelManager->ToggleGameInfoItem(ItemType::GAME_MODE_SPRITE, false);
    case UIActionType::BLOOD_SPRITE:
      return panelManager->ToggleGameInfoItem(ItemType::BLOOD_SPRITE, true);
    case UIActionType::PAUSE:
      ShowInsteadOfPlay(PanelType::PAUSE);
      ShowOverview();
      DataManager::instance()->serverDataManager->PostPlayerProfile();
      return;
    case UIActionType::SETTINGS:
      return Show({PanelType::SETTINGS}, {PanelType::PAUSE});
    case UIActionType::SETTINGS_TO_PAUSE:
      return Show({PanelType::PAUSE}, {PanelType::SETTINGS});
    case UIActionType::RESUME:
      return ShowPlay();
    case UIActionType::SPECTATE_VIEW:
    case UIActionType::RESPAWN_MASTER_CLIENT:
      // A hit or a round's start that was under way must not cover the results.
      if (isGameOver) return;
      // No panel is named here because RESPAWN needs objectType, which the helper does not take.
      // The helper also hides RESPAWN, so it has to run before the panel is shown.
      ShowInsteadOfPlay(std::nullopt);
      return panelManager->TogglePanel(PanelType::RESPAWN, true, objectType);
    case UIActionType::RESPAWN:
      return Respawn();
    case UIActionType::GAME_OVER:
      ShowInsteadOfPlay(PanelType::GAME_OVER);
      // A hit just before the end may have left the blood sprite on, and ShowInsteadOfPlay does
      // not touch it.
      panelManager->ToggleGameInfoItem(ItemType::BLOOD_SPRITE, false);
      return ShowOverview();
    case UIActionType::GAME_RESTART:
      return Restart();
    case UIActionType::EXIT:
      return Exit();
    case UIActionType::MISSION_COMPLETED:
      return;
  }
}

void GameManager::Ready() {
  gameStartTime = playTimeAddedUntil_ = Clock::Now();
  ShowOverview();
  Show({}, {PanelType::LOADING});
  // A mode without sides skips the choice: SelectTeam gets Team::none at once and brings up the
  // SPAWN panel.
  if (HasSides(GameType)) return Show({PanelType::TEAM_SELECT}, {});
  SelectTeam(Team::none);
}

// The player counts for the side only from spawning on.
void GameManager::SelectTeam(Team team) {
  selectedTeam = team;
  playerManager.SetUserTeam(team);
  playerManager.SyncLocalPlayerInfo();
  Show({PanelType::SPAWN}, {PanelType::TEAM_SELECT, PanelType::MINI_MAP});
}

void GameManager::TapToPlay() {
  // A second tap must not create a second body.
  if (playerController) return;
  Show({PanelType::INPUT, PanelType::TIMER, PanelType::MINI_MAP}, {PanelType::SPAWN});
  panelManager->ToggleGameInfoItem(ItemType::GAME_MODE_SPRITE, true);
  // Until now the choice was held in selectedTeam and the player's info; this publishes it as the
  // side that GetPlayerTeam reads.
  SetPlayerTeam(selectedTeam);
  playerManager.SetUserTeam(selectedTeam);
  playerManager.SyncLocalPlayerInfo();
  currentGame.SetGameMode(ModeId(GameType));
  const auto point = multiPlayerServer->GameZoneMP()->SpawnPointFor(selectedTeam);
  if (!point) return;
  SpawnPlayerInsideGame(*point, selectedTeam);
  OnGameStart();
}

void GameManager::SpawnPlayerInsideGame(const SpawnPoint& spawnPosition, Team team) {
  PlayerData& playerData = DataManager::instance()->playerData;
  const Object& point = spawnPosition.Transform();
  Object& player = online::InstantiateInRoom(playerData.CurrentCharacter()->GetCharacterPrefabPath(),
                                             point.Position(), point.Rotation(), {team});
  player.FindChild("MainRoot")->SetActive(true);
  // Once this is set, TapToPlay does nothing more, while Respawn and Restart act on the body.
  playerController = player.Get<PlayerController>();
  playerController->InstantiateHands(playerData);
  spectratorHandler->SetSpectrator(player, false, false);
  miniMap->SetMiniMapTarget(player);
}

void GameManager::Respawn() {
  if (!playerController) return;
  // The status is set before the sync so that the info sent out already shows the player alive.
  playerManager.UpdateLiveStatus(true);
  playerManager.SyncLocalPlayerInfo();
  ShowPlay();
  // The side comes from the body and not from selectedTeam, so the point fits the side it was
  // spawned with.
  if (const auto point = multiPlayerServer->GameZoneMP()->SpawnPointFor(playerController->Team)) {
    playerController->SendRespawn(*point);
  }
  // Only the first respawn after a round's end starts a new game. One in the middle of a round
  // finds the flag false and just returns to play.
  if (std::exchange(isGameOver, false)) OnGameStart();
}

void GameManager::Restart() {
  // A client that was stalled through the results has not ended its round yet.
  if (playerController && !isGameOver) {
    // The round has to be closed before the resets below, which wipe the credits and figures it
    // ends with.
    EndRound();
    GameOver();
  }
  // Every player counts its kills afresh from here.
  killCredits.Clear();
  SetGamePlayTime();
  currentGame.ResetCurrentGame();
  playerManager.localPlayerInfo.ResetPlayerValues();
  // Those who join before this player plays on must find the body dead.
  playerManager.UpdateLiveStatus(!playerController);
  // One sync after both changes sends the emptied figures and the live status together.
  playerManager.SyncLocalPlayerInfo();
  // A player who has not spawned yet stays on the way there.
  if (!playerController) return;
  // isGameOver is not cleared here; that is left to Respawn, which then calls OnGameStart.
  ShowInsteadOfPlay(PanelType::RESTART);
  ShowOverview();
}

void GameManager::Exit() {
  // The flag is raised before anything else, so a repeated exit does not show an ad, save or
  // disconnect again.
  if (std::exchange(isForcedDisconnect, true)) return;
  ShowEngineInterstitalAds();
  // Progress is saved before Disconnect, while the room connection has not yet been given up.
  SaveProgress();
  online::Rooms().Disconnect();
  loadingObject->SetActive(true);
}

void GameManager::Show(std::initializer_list<PanelType> shown, std::initializer_list<PanelType> hidden) {
  // Hiding comes first, so a panel named in both lists ends up shown.
  for (const PanelType panel : hidden) panelManager->TogglePanel(panel, false);
  for (const PanelType panel : shown) panelManager->TogglePanel(panel, true);
}

void GameManager::ShowPlay() {
  isGamePaused = false;
  panelManager->TogglePanel(PanelType::RESPAWN, false, {});
  Show({PanelType::INPUT, PanelType::TIMER, PanelType::GAME_INFO, PanelType::MINI_MAP},
       {PanelType::PAUSE, PanelType::SETTINGS, PanelType::RESTART});
  // The panels above change even without a body; only the view needs one to follow.
  if (!playerController) return LogError("Play was resumed with no player object; the view stays as it was");
  spectratorHandler->SetSpectrator(playerController->Owner(), false, false);
}

void GameManager::ShowInsteadOfPlay(std::optional<PanelType> panel) {
  // An empty optional equals no panel, so every call except the one for PAUSE ends the paused
  // state.
  isGamePaused = panel == PanelType::PAUSE;
  panelManager->TogglePanel(PanelType::RESPAWN, false, {});
  Show({}, {PanelType::INPUT, PanelType::TIMER, PanelType::MINI_MAP, PanelType::PAUSE, PanelType::SETTINGS,
            PanelType::GAME_OVER, PanelType::RESTART});
  // The named panel may be among those just hidden, as PAUSE and RESTART are, so it must be shown
  // last.
  if (panel) panelManager->TogglePanel(*panel, true);
}

void GameManager::ShowOverview() { spectratorHandler->SetSpectrator(nullptr, true, false); }

void GameManager::EnableSpectateCamera() {
  // The fall of the view ends late, perhaps after the player is back in play.
  if (!playerController || !playerController->IsAlive) spectratorHandler->SetSpectrator(nullptr, true, true);
}

}  // namespace Tamrick::inline Dunmere
