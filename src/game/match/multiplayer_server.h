#pragma once

#include <set>
#include <string>

#include "game/match/match_types.h"
#include "game/prelude.h"
#include "online/rooms/room_types.h"

namespace online {
class RoomView;
}

namespace Tamrick::inline Dunmere {

class GameZoneMP;

// The room reports that the match controller hears first and then passes to the round rules.
class GameBasic : public Component {
 public:
  virtual void OnPlayerConnectedInGame(const online::RoomPlayer& /*newPlayer*/) {}
  virtual void OnPlayerDisconnectedFromGame(const online::RoomPlayer& /*otherPlayer*/) {}
  virtual void OnPlayerPropertiesChangedInGame() {}
  virtual void OnCustomRoomPropertiesChanged() {}
};

struct GameInfo {
  float TimeLimit = 10;  // the length of a round, in seconds
};

// As "4:05"; never below "0:00".
std::string MinutesAndSeconds(double seconds);

// The round rules. Every client runs them and ends a round by its own clock; whichever is master also starts
// and restarts rounds, so there is nothing to hand over when the master leaves. At its end each client tells
// the others so, and takes the round's result once it has heard the same from every player of the result:
// all that a player sent before its end has then arrived.
class MultiplayerServer : public GameBasic {
 public:
  GameInfo GameSetup;
  float GameTimeOut = 30;  // seconds from a game over to the restart
  // Seconds after the end by the shared clock: the result waits no longer for a player's word that the round
  // has ended, as from a line slower than a second each way, or from a game in the background.
  float LongestSettling = 1.9f;
  Ref<online::RoomView> view;

  int TotalSpectrators = 0, TotalGoodPlayers = 0, TotalBadPlayers = 0, TotalNonePlayers = 0;
  std::string TimeLeftString;
  float m_EndRoundTime = 0;  // seconds since this client's game over

  GameState State() const { return m_State; }
  MPGameType GameType() const { return gameType_; }
  double RoundStartTime() const { return roundStartTime_; }
  int GoodTeamScore() const { return goodTeamScore; }
  int BadTeamScore() const { return badTeamScore; }
  const Ref<Dunmere::GameZoneMP>& GameZoneMP() const { return gameZoneMP; }
  bool IsRoundFinisehd() const { return timePassed >= GameSetup.TimeLimit; }
  std::string GetRoundRestartTimer() const { return MinutesAndSeconds(GameTimeOut - m_EndRoundTime); }
  // Counts the room's players by side. A player has one from spawning on.
  void SetUpTotalPlayersItem();

  // The match controller calls these.
  void OnAwake();
  void OnStart();
  void OnUpdate();
  void OnGameOverFlagMatch();
  void OnPlayerConnectedInGame(const online::RoomPlayer&) override { StartWhenEnoughPlayers(); }
  void OnPlayerDisconnectedFromGame(const online::RoomPlayer&) override { SetUpTotalPlayersItem(); }
  void OnPlayerPropertiesChangedInGame() override { StartWhenEnoughPlayers(); }
  void OnCustomRoomPropertiesChanged() override;
  void StartWhenEnoughPlayers();
  void OnMasterChanged();
  // The result of a round that has ended here, with what has come so far.
  void SettleNow();

 private:
  void GetInitalRoomPropeties();
  void ReadRoundStart();
  void SetTimeLeftString(double passed) { TimeLeftString = MinutesAndSeconds(GameSetup.TimeLimit - passed); }
  void EndRound();
  void SettleWhenAllHaveEnded();
  bool AllHaveEnded() const;
  static void PublishRound(GameState state);
  static void PublishEnd();
  void RespawnMasterClient();
  void RestartRound();
  void BeginRound();
  // Remote calls
  void OnRespawnMasterClient();
  void RestartAllClients();
  void OnRoundOver(double roundStart);

  GameState m_State = GameState::Waiting;
  MPGameType gameType_ = MPGameType::DeathMatch;
  double roundStartTime_ = 0;  // on the shared clock
  double timePassed = 0;
  int goodTeamScore = 0, badTeamScore = 0;
  Ref<Dunmere::GameZoneMP> gameZoneMP;
  // From deciding on a start or restart until the call comes back from the server.
  bool starting_ = false;
  bool settling_ = false;  // from this client's end of the round until its result
  std::set<int> ended_;    // the players who have said that the round has ended for them
};

}  // namespace Tamrick::inline Dunmere
