#include "game/match/multiplayer_server.h"

#include "game/data/constants.h"
#include "game/data/tag.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/match/game_zone.h"
#include "game/match/player_info.h"
#include "game/player/player_controller.h"
#include "online/rooms/room_view.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {
namespace {

using online::Rooms;

constexpr char kRestartCall[] = "RestartAllClients";
constexpr char kRoundOverCall[] = "OnRoundOver";
constexpr float kStartDelay = 2;
// An honest master writes its own now, which the others read a little later: a start further ahead than the
// clocks of two players can differ would hold the round for as long as it likes.
constexpr double kFarthestAhead = 5;

template <class T>
void ReadFromRoom(const char* key, T& value) {
  value = Rooms().Room().properties.Get<T>(key).value_or(value);
}

}  // namespace

std::string MinutesAndSeconds(double seconds) {
  const int whole = static_cast<int>(std::clamp(seconds, 0.0, 359'999.0));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void MultiplayerServer::OnAwake() {
  view->Declare(Constants::ON_RESPAWN_MASTER_CLIENT, online::Sender::Master, this,
                &MultiplayerServer::OnRespawnMasterClient);
  view->Declare(kRestartCall, online::Sender::Master, this, &MultiplayerServer::RestartAllClients);
  view->Declare(kRoundOverCall, online::Sender::Anyone, this, &MultiplayerServer::OnRoundOver);
  gameZoneMP = FindByTag(Tag::SPAWN_POINT)->Get<Dunmere::GameZoneMP>();
  GetInitalRoomPropeties();
}

// The state is read only here: from now on the two remote calls tell of starts and restarts.
void MultiplayerServer::GetInitalRoomPropeties() {
  ReadFromRoom(GameProperties::MPGameType, gameType_);
  ReadFromRoom(GameProperties::GameState, m_State);
  if (m_State > GameState::GameOver) m_State = GameState::Waiting;
  // A round that has ended elsewhere ends here too by the clock, and this client takes the next start.
  if (m_State == GameState::GameOver) m_State = GameState::Running;
  OnCustomRoomPropertiesChanged();
}

void MultiplayerServer::OnCustomRoomPropertiesChanged() {
  ReadRoundStart();
  if (gameType_ == MPGameType::DeathMatch) return;
  ReadFromRoom(GameProperties::GoodTeamScore, goodTeamScore);
  ReadFromRoom(GameProperties::BadTeamScore, badTeamScore);
}

void MultiplayerServer::ReadRoundStart() {
  const auto start = Rooms().Room().properties.Get<double>(GameProperties::RoundStartTime);
  if (!start) return;
  if (*start - Rooms().Time() > kFarthestAhead) {
    return LogWarning("Dropped a round start {:.3g} s ahead of the shared clock", *start - Rooms().Time());
  }
  roundStartTime_ = *start;
}

void MultiplayerServer::OnStart() {
  if (Rooms().IsMaster() && m_State == GameState::Waiting) PublishRound(GameState::Waiting);
}

void MultiplayerServer::OnUpdate() {
  if (m_State == GameState::GameOver) {
    m_EndRoundTime += Clock::RealDelta();
    if (settling_) SettleWhenAllHaveEnded();
    if (m_EndRoundTime > GameTimeOut && Rooms().IsMaster() && !starting_) RestartRound();
  } else if (m_State == GameState::Running && gameType_ < MPGameType::Any && Rooms().InRoom()) {
    if (IsRoundFinisehd()) {
      EndRound();
    } else {
      timePassed = Rooms().Time() - roundStartTime_;
      SetTimeLeftString(timePassed);
    }
  }
}

void MultiplayerServer::EndRound() {
  m_State = GameState::GameOver;
  settling_ = true;
  PublishEnd();
  GameManager::instance()->EndRound();
  // Through the server, so that it comes after all that this client sent before, and back here too.
  view->Call(kRoundOverCall, online::Target::AllThroughServer, roundStartTime_);
  SettleWhenAllHaveEnded();
}

void MultiplayerServer::OnRoundOver(double roundStart) {
  if (roundStart != roundStartTime_) return;
  const int sender = online::RoomView::CurrentCall()->sender;
  ended_.insert(sender);
  GameManager::instance()->TakeFinalInfo(sender);
}

void MultiplayerServer::SettleWhenAllHaveEnded() {
  const bool late = Rooms().Time() - roundStartTime_ - GameSetup.TimeLimit >= LongestSettling;
  if (!late && !AllHaveEnded()) return;
  settling_ = false;
  GameManager::instance()->GameOver();
}

void MultiplayerServer::SettleNow() {
  if (std::exchange(settling_, false)) GameManager::instance()->GameOver();
}

// In death match this client's own kills and deaths are counted at once, but the side scores of the other
// modes show here only once the server has taken them, so there this client waits for its own word as well.
bool MultiplayerServer::AllHaveEnded() const {
  const int self = Rooms().LocalPlayer().id;
  const auto ended = [&](const PlayerInfo& player) {
    return ended_.contains(player.playerId) || (player.playerId == self && !HasSides(gameType_));
  };
  for (const Team team : HasSides(gameType_) ? std::vector{Team::good, Team::bad} : std::vector{Team::none}) {
    if (!std::ranges::all_of(GameManager::playerInfoPerTeam[team], ended)) return false;
  }
  return true;
}

void MultiplayerServer::OnGameOverFlagMatch() { gameZoneMP->OnGameOver(); }

void MultiplayerServer::SetUpTotalPlayersItem() {
  const auto count = [](Team team) {
    return static_cast<int>(std::ranges::count(Rooms().Players(), team, GetPlayerTeam));
  };
  TotalSpectrators = count(Team::spectrator);
  TotalGoodPlayers = count(Team::good);
  TotalBadPlayers = count(Team::bad);
  TotalNonePlayers = count(Team::none);
}

void MultiplayerServer::StartWhenEnoughPlayers() {
  SetUpTotalPlayersItem();
  const bool enough = gameType_ == MPGameType::DeathMatch
                          ? TotalNonePlayers >= 2
                          : HasSides(gameType_) && TotalGoodPlayers >= 1 && TotalBadPlayers >= 1;
  if (!enough || m_State != GameState::Waiting || !Rooms().IsMaster() || std::exchange(starting_, true))
    return;
  After(kStartDelay, &MultiplayerServer::RespawnMasterClient);
}

void MultiplayerServer::PublishRound(GameState state) {
  Rooms().SetRoomProperties({{GameProperties::GoodTeamScore, 0},
                             {GameProperties::BadTeamScore, 0},
                             {GameProperties::RoundStartTime, Rooms().Time()},
                             {GameProperties::GameState, state}});
}

// Where the room service and every client read it, before this client's word that the round is over: no
// member's raise is taken after it, so the side scores that every client has heard by that word are final.
void MultiplayerServer::PublishEnd() {
  if (Rooms().IsMaster()) Rooms().SetRoomProperties({{GameProperties::GameState, GameState::GameOver}});
}

void MultiplayerServer::OnMasterChanged() {
  // A master who left between the others' ends and its own has not written the end.
  if (settling_) PublishEnd();
  StartWhenEnoughPlayers();
}

void MultiplayerServer::RespawnMasterClient() {
  if (!Rooms().IsMaster()) return;
  PublishRound(GameState::Running);
  // A master that has not spawned starts nobody: everyone waits for the next report to start again.
  const auto& player = GameManager::instance()->playerController;
  if (!player) {
    starting_ = false;
    return;
  }
  player->RespawnMasterClient();
  view->Call(Constants::ON_RESPAWN_MASTER_CLIENT, online::Target::AllThroughServer);
}

void MultiplayerServer::RestartRound() {
  starting_ = true;
  PublishRound(GameState::Running);
  view->Call(kRestartCall, online::Target::AllThroughServer);
}

void MultiplayerServer::OnRespawnMasterClient() {
  // Only the restart takes the results away, so a start that finds them showing must be taken as one.
  if (m_State == GameState::GameOver) return RestartAllClients();
  BeginRound();
}

void MultiplayerServer::BeginRound() {
  // A restart that comes before the last word of the round leaves the result with what has come so far.
  SettleNow();
  ended_.clear();
  GameManager::instance()->ForgetTheLastRound();
  m_State = GameState::Running;
  timePassed = 0;
  m_EndRoundTime = 0;
  starting_ = false;
  OnCustomRoomPropertiesChanged();
}

void MultiplayerServer::RestartAllClients() {
  BeginRound();
  GameManager::instance()->InvokeEvent(UIActionType::GAME_RESTART);
}

}  // namespace Tamrick::inline Dunmere
