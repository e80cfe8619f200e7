#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay_ui/panel_manager.h"
#include "game/match/current_game.h"
#include "game/match/kill_credits.h"
#include "game/match/kill_streaks.h"
#include "game/match/multiplayer_server.h"
#include "game/match/object_pools.h"

namespace Tamrick::Dunmere::Player {
class PlayerController;
}

namespace Tamrick::Dunmere::GamePlayUI {
class GamePlayUIManager;
class MiniMap;
class SpectratorHandler;
}  // namespace Tamrick::Dunmere::GamePlayUI

namespace Tamrick::inline Dunmere {

class SpawnPoint;
enum class WeaponCategory;

// The controller of a match, one in every map scene. It takes the local player from the loading panel through
// spawns, deaths and rounds back to the menu, and keeps that player's score and progress.
class GameManager : public GameBasic, public SingleInstance<GameManager>, public online::RoomReports {
 public:
  // Every player's published info, rebuilt at each report about a player.
  static inline std::map<Team, std::vector<PlayerInfo>> playerInfoPerTeam;
  // The other players' objects, by player id.
  static inline std::map<int, Ref<PlayerController>> allPlayersInGame;

  MPGameType GameType = MPGameType::DeathMatch;
  Ref<MultiplayerServer> multiPlayerServer;
  Ref<PanelManager> panelManager;
  Ref<GamePlayUIManager> gameUIManager;
  Ref<MiniMap> miniMap;
  Ref<Object> loadingObject;  // shown while the player leaves
  ObjectPoolScriptable objectPoolScriptable;
  float timeGap = 3;  // seconds between queued badges

  CurrentGame& currentGame = CurrentGame::Shared();
  PlayerManager playerManager;
  Ref<PlayerController> playerController;  // the local player, once spawned

  GameManager();

  // match_actions.cpp
  void InvokeEvent(UIActionType uiActionType, const std::any& objectType = {});
  void EnableSpectateCamera();
  bool IsGamePaused() const { return isGamePaused; }

  // game_manager.cpp: for the players' objects
  void AddOtherPlayerToList(int id, PlayerController& other);
  void OnCrouch(bool isCrouching);
  void OnWeaponChange(int weaponIndex);
  void OnGrenadeThrow(int remainGrenadeCount);
  void ShowWhoIsDiedInUI(const WhoKilled& whoKilled);
  void MessageRelatedToFlagMatch(const FlagMessages& message);
  void ShakeCamera(float shakeAmount, float shakeDecreaseFactor);
  std::string GetHandTexture() const;
  ObjectPool GetPooledObject(PoolType poolType) const;

  // match_scoring.cpp
  void CalculateScore(float damage, const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory,
                      const std::string& weaponId);
  void SpawnReward(const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory);
  void SpawnReward(PoolType pooltypeReward, Vec3 hitPoint) const;
  void CollectReward(PoolType poolType);
  void CalculateDie(bool isSuicide = false);
  // With the side of the player who died.
  void IncreaseEnemyScore(Team team) const;
  // On every client, of every death that a victim announces, its own as it dies.
  void OnKillAnnounced(int killerId, int victimId, float damage);
  static int KillPoints(float damage);
  void PostMissionDataOnServer() const { missionManager.PostMissionData(); }

  // match_results.cpp
  // The round is over by this client's clock: play stops, and the results wait for the round's last reports.
  void EndRound();
  // The results, once those reports are in.
  void GameOver();
  void SetCurrentGameOverData();
  // Also sorts the lists it looks at by score.
  std::optional<PlayerInfo> GetBestPlayerInMatch() const;
  // At a player's word that the round has ended for him.
  void TakeFinalInfo(int playerId);
  // Those who left after the last round's end are out of the next.
  void ForgetTheLastRound();

  void Created() override;
  void Enabled() override;
  void Started() override;
  void Frame() override { multiPlayerServer->OnUpdate(); }
  void Disabled() override;
  void AppPaused(bool paused) override;
  void AppFocused(bool focused) override { AppPaused(!focused); }
  void AppQuitting() override;

  void OnPlayerEntered(const online::RoomPlayer& player) override;
  void OnPlayerLeft(const online::RoomPlayer& player) override;
  void OnMasterChanged(const online::RoomPlayer&) override { multiPlayerServer->OnMasterChanged(); }
  void OnPlayerPropertiesChanged(const online::RoomPlayer&, const online::Properties&) override;
  void OnRoomPropertiesChanged(const online::Properties&) override;

 private:
  // game_manager.cpp
  void OnPlayerConnectedInGame(const online::RoomPlayer& newPlayer) override;
  void OnPlayerDisconnectedFromGame(const online::RoomPlayer& otherPlayer) override;
  void OnPlayerPropertiesChangedInGame() override { UpdatePlayerInfoList(); }
  void UpdatePlayerInfoList();
  // In the room, or gone from it after the round ended for him.
  bool IsOfTheRound(int playerId) const;
  Sequence DoSwitchLevel();

  // match_actions.cpp
  void Show(std::initializer_list<PanelType> shown, std::initializer_list<PanelType> hidden);
  void Ready();
  void SelectTeam(Team team);
  void TapToPlay();
  void SpawnPlayerInsideGame(const SpawnPoint& spawnPosition, Team team);
  void Respawn();
  void Restart();
  void Exit();
  void ShowPlay();
  void ShowInsteadOfPlay(std::optional<PanelType> panel);
  void ShowOverview();

  // match_scoring.cpp
  void CountKillByWeapon(const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory,
                         const std::string& weaponId);
  void AwardPoints(int points, const std::string& weaponId);
  void OnKill(GameDataType type) { QueueBadge(type, killTime); }
  void OnMissionCompleted(GameDataType type);
  void QueueBadge(GameDataType type, float& delay);

  // match_results.cpp
  void OnGameStart() const;
  void SetGamePlayTime();
  void SaveProgress();
  void OnDeathMatchOver();
  void OnTeamEliminationAndFlagMatchOver();
  void CountWin();

  Ref<SpectratorHandler> spectratorHandler;
  MissonManager missionManager;
  AchivementInGameManager achivementManager;
  GameDataManager dataManager;
  KillCredits killCredits;
  // Another player's info as the round ended for him, at his word that it had or at the end that the master
  // wrote, whichever came first: what comes later is not of the round. Kept until the next round.
  std::map<int, PlayerInfo> finalInfo_;

  Team selectedTeam = Team::none;
  bool isGamePaused = false;
  bool isGameOver = false;     // a round has ended and the player has not spawned into another
  bool resultCounts_ = false;  // the round that is settling was played, and its result not yet counted
  bool isForcedDisconnect = false;
  std::optional<double> gameStartTime;  // when this player was ready, for the results; empty until then
  double playTimeAddedUntil_ = 0;
  float killTime = 0, time = 0;  // the delays of the next kill badge and the next mission badge
};

}  // namespace Tamrick::inline Dunmere
