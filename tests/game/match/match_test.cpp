/*
 * Plays whole rounds through the real game manager, first alone in an offline room and then as the
 * master among other clients on a server. The Match fixture enters a scene, spawns with the events
 * that the panels would send, and hands the rules calls as if a master had sent them. PlayRound
 * ends a round at once by dating its start far back. On the server, waiting goes through Await,
 * which also keeps the other clients running. LastWord builds on that to check when a result
 * appears and which kills it counts.
 */
#include "content/input/action_maps.h"
#include "content/match/match_scene.h"
#include "content/player/player_templates.h"
#include "engine/widgets/widgets.h"
#include "game/data/constants.h"
#include "game/data/progression.h"
#include "game/gameplay_ui/game_over_panel.h"
#include "game/gameplay_ui/input_panel.h"
#include "game/gameplay_ui/pause_panel.h"
#include "game/hub_test.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/match/triggers.h"
#include "game/player/player_controller.h"
#include "game/virtual_gamepad.h"
#include "online/room_client.h"
#include "online/rooms/room_view.h"
#include "online/rooms/rooms.h"
#include "support/server.h"

namespace Tamrick {
namespace {

using enum UIActionType;
using online::Rooms;

// A real map scene in a room of one.
class Match : public HubTest {
 protected:
  Match() {
    content::RegisterActionMaps();
    content::RegisterPlayerTemplates(hub);
    content::RegisterMatchScenes();
    Rooms().SetOffline(true);
  }
  // The scene goes first, while the room that its objects use is still joined.
  ~Match() override {
    Scenes::Clear();
    Rooms().Disconnect();
  }

  void Enter(MPGameType mode) {
    Rooms().JoinOrCreateRoom("test", {.properties = {{GameProperties::MPGameType, mode}}});
    Frames(2);
    // The player's data is put in the room before the level loads, so that it is there when the
    // match starts.
    PlayerDataManager(playerData).SetPlayerDataOnNetwork();
    online::LoadLevel("Terminal");
    Frames(2);
    match = GameManager::instance();
  }
  // Sends the events in the order a player would cause them. Without a team the choice is skipped,
  // as in death match.
  void Spawn(std::optional<Team> team = {}) {
    match->InvokeEvent(READY_BUTTON);
    if (team) match->InvokeEvent(SELECT_TEAM, *team);
    match->InvokeEvent(TAP_TO_PLAY);
    Frames(2);
  }
  // Delivers the call directly, as though player 9 had sent it. With `truly` false the same call
  // comes from someone who is not the master.
  void HearFromMaster(const char* call, bool truly = true) const {
    match->multiPlayerServer->view->ReceiveCall(online::RoomView::NameId(call), {},
                                                {.sender = 9, .fromMaster = truly});
  }
  // One that began long ago, and so ends at once.
  void PlayRound(int good = 0, int bad = 0) {
    // A start a million seconds back leaves no time in the round, so it is over within a few
    // frames with these scores.
    Rooms().SetRoomProperties({{"RS", Rooms().Time() - 1e6}, {"GTS", good}, {"BTS", bad}});
    HearFromMaster("OnRespawnMasterClient");
    Frames(3);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(match->multiPlayerServer->State(), GameState::GameOver);
  }
  static bool Shows(const Ref<PanelBase>& panel) { return panel->Owner().IsActiveInTree(); }

  Ref<GameManager> match;
};

TEST_F(Match, KillsAndPickupsScoreAndRaiseTheLevel) {
  Enter(MPGameType::DeathMatch);
  Spawn();
  const Vec3 here = match->playerController->Position();
  // Eight points short of the next rank; the first kill is worth 9 and so passes it by one.
  profile.TotalScore = RankListData::Table().ranks[1].expRequired - 8;
  match->CalculateScore(33, "Leg", here, WeaponCategory::Gun, "M4A1");
  EXPECT_EQ(profile.CurrentRank, 2);
  // This kill is worth no points but still counts, both for the grenade and in the match.
  match->CalculateScore(3, "", here, WeaponCategory::Grenade, "SmokeGrenade");
  EXPECT_EQ(playerData.GetGrenadeData("SmokeGrenade")->totalKill, 1);

  // Dropped at the player's position, so that 0.2 seconds are enough to collect them and none may
  // be left lying.
  match->SpawnReward("Cement", here + kUp * 0.3f, WeaponCategory::Gun);
  match->SpawnReward("Head", here + kUp * 0.3f, WeaponCategory::Pistol);
  match->SpawnReward("Head", here + kUp * 0.3f, WeaponCategory::Grenade);
  Pass(0.2f);
  EXPECT_FALSE(Find<CollectReward>());
  const PlayerInfo published = PlayerInfo::Of(Rooms().LocalPlayer());
  // The 9 and the 0 are the two kills, the 10 and the 15 come from the pickups.
  EXPECT_EQ(published.score, 9 + 0 + 10 + 15);
  EXPECT_EQ(published.kills, 2);

  // A score near the largest float and a category outside the enum must leave the rank at the last
  // one in the table, not past it.
  profile.TotalScore = 1'000'000'000;
  match->CalculateScore(3e38f, "", here, static_cast<WeaponCategory>(77), "");
  EXPECT_EQ(profile.CurrentRank, std::ssize(RankListData::Table().ranks) - 1);
}

TEST_F(Match, PlayTimeAndMatchesPlayedCountOnce) {
  Enter(MPGameType::DeathMatch);
  // Time spent before the player is ready does not count, even when the match saves it on losing
  // focus.
  Pass(3);
  match->AppFocused(false);
  EXPECT_EQ(profile.TotalTimeDeathMatchPlayed, 0);
  Spawn();
  // Each pause saves the time played so far. Three stretches of 2 seconds make 6; saving from the
  // beginning each time would give 2 + 4 + 6 = 12.
  for (int pause = 0; pause < 3; ++pause) {
    Pass(2);
    match->AppPaused(true);
  }
  EXPECT_NEAR(profile.TotalTimeDeathMatchPlayed, 6, 0.1);
  EXPECT_EQ(profile.TotalDeathMatchPlayed, 1);
}

TEST_F(Match, TheResultsTimeCountsFromReadyAcrossRestarts) {
  Enter(MPGameType::DeathMatch);
  const double ready = Clock::Now();
  Spawn();
  Pass(4);
  PlayRound();
  EXPECT_NEAR(match->currentGame.gameDuration, Clock::Now() - ready, 0.1);

  HearFromMaster("RestartAllClients");
  Pass(2);
  match->InvokeEvent(RESPAWN);
  Pass(1);
  PlayRound();
  EXPECT_NEAR(match->currentGame.gameDuration, Clock::Now() - ready, 0.1);
  // The first result comes at about 4 seconds and the second at about 7. Adding both to the
  // profile would give 11.
  EXPECT_NEAR(profile.TotalTimeDeathMatchPlayed, Clock::Now() - ready, 0.1) << "counted once";
}

TEST_F(Match, ResumingWithNoPlayerObjectSaysSoAndGoesOn) {
  Enter(MPGameType::DeathMatch);
  match->InvokeEvent(READY_BUTTON);
  match->InvokeEvent(PAUSE);
  // The match was readied but nobody spawned, so resuming logs one error. It is announced
  // beforehand, or the log would fail the test.
  expectedErrors = 1;
  match->InvokeEvent(RESUME);
  Frames(2);
  EXPECT_FALSE(match->panelManager->pausePanel->Owner().IsActiveInTree());
}

TEST_F(Match, OnlyARoundThatWasPlayedCanBeWon) {
  Enter(MPGameType::TeamEliminationMatch);
  Spawn(Team::bad);
  // Set by hand to show that the restart clears the counters of the round before.
  match->currentGame.quadKill = 1;
  PlayRound(2, 5);
  EXPECT_EQ(match->currentGame.badTeamResult, "Won");
  EXPECT_EQ(match->currentGame.goodTeamResult, "Lose");

  // A restart that does not come from the master is ignored, so the results stay.
  HearFromMaster("RestartAllClients", false);
  EXPECT_TRUE(Shows(match->panelManager->gameOverPanel));
  HearFromMaster("RestartAllClients");
  EXPECT_TRUE(Shows(match->panelManager->restartPanel));
  EXPECT_EQ(match->currentGame.quadKill, 0);
  // The player has not respawned, so this win of the bad side counts neither as played nor as won.
  PlayRound(0, 1);

  HearFromMaster("RestartAllClients");
  match->InvokeEvent(RESPAWN);
  PlayRound(5, 5);
  EXPECT_EQ(match->currentGame.badTeamResult, "Tie");
  // The first and third rounds were played, and the tie is no win.
  EXPECT_EQ(profile.TotalTeamMatchPlayed, 2);
  EXPECT_EQ(profile.TotalTeamMatchWon, 1);
}

// A master may start a round whenever it likes; the results must not stay with a countdown that stopped.
TEST_F(Match, AStartDuringTheResultsGoesOnAsARestart) {
  Enter(MPGameType::DeathMatch);
  Spawn();
  PlayRound();
  HearFromMaster("OnRespawnMasterClient");
  EXPECT_FALSE(Shows(match->panelManager->gameOverPanel));
  EXPECT_TRUE(Shows(match->panelManager->restartPanel));
  Frames(3);
  EXPECT_EQ(match->multiPlayerServer->State(), GameState::GameOver) << "the old start has long passed";
}

TEST_F(Match, ARoundStartFarAheadOfTheSharedClockIsDroppedAndTheRoundStillEnds) {
  Enter(MPGameType::DeathMatch);
  Spawn();
  const MultiplayerServer& rules = *match->multiPlayerServer;
  // The shared clock is the real one here, which the frames do not move.
  match->multiPlayerServer->GameSetup.TimeLimit = 0.5f;
  // Seconds ahead of the clock, and whether an honest master could have written it.
  for (const auto& [ahead, honest] : {std::pair{0.5, true}, {-1.0, true}, {60.0, false}, {1e300, false}}) {
    // The previous start is kept to compare with, since a start that is refused must leave it as
    // it was.
    const double before = rules.RoundStartTime(), start = Rooms().Time() + ahead;
    Rooms().SetRoomProperties({{"RS", start}});
    HearFromMaster("OnRespawnMasterClient");
    EXPECT_EQ(rules.RoundStartTime(), honest ? start : before) << ahead;
  }
  // The last start accepted lies 1 second back and the limit is half a second, so the round is
  // over despite the refused ones.
  Frames(3);
  EXPECT_EQ(rules.State(), GameState::GameOver);
}

TEST_F(Match, APlayerWhoHasNotSpawnedGoesOnThroughTheSpawnPanelAfterARestart) {
  Enter(MPGameType::TeamFlag);
  // Ready but never spawned, so there is no side yet and the restart has to ask for one.
  match->InvokeEvent(READY_BUTTON);
  PlayRound();
  HearFromMaster("RestartAllClients");
  EXPECT_TRUE(Shows(match->panelManager->selectTeamPanel));
  EXPECT_FALSE(Shows(match->panelManager->restartPanel));
}

TEST_F(Match, FallingOutOfTheWorldIsASuicideEvenWhilePaused) {
  Enter(MPGameType::TeamEliminationMatch);
  Spawn(Team::good);
  match->InvokeEvent(PAUSE);
  // Far off the map and below its ground. The three seconds allow the fall to be noticed, and it
  // must count once and give the other side no point.
  match->playerController->Owner().SetPosition({500, -20, 0});
  Pass(3);
  EXPECT_EQ(profile.SucideKills, 1);
  EXPECT_EQ(match->multiPlayerServer->BadTeamScore(), 0);
  EXPECT_TRUE(Shows(match->panelManager->respawnPanel));
}

TEST_F(Match, AGamepadMovesTurnsAndFiresAtOnce) {
  // Plugged in before the scene is entered, so the match starts with it.
  VirtualGamepad pad;
  Enter(MPGameType::DeathMatch);
  Spawn();
  Pass(1.5f);
  const PlayerController& player = *match->playerController;
  const Vec3 start = player.Position(), facing = player.Forward();
  const std::string loaded = match->panelManager->inputPanel->ammoText->text;
  pad.Push(SDL_CONTROLLER_AXIS_LEFTY, -1);
  pad.Push(SDL_CONTROLLER_AXIS_RIGHTX, 1);
  pad.Push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  Pass(0.5f);
  EXPECT_GT(Distance(player.Position(), start), 0.3f);
  // For level directions of length 1 this is the sine of the angle turned, so 0.5 asks for more
  // than 30 degrees, and its sign tells the right way from the wrong one.
  EXPECT_GT(glm::cross(facing, player.Forward()).y, 0.5f);
  EXPECT_NE(match->panelManager->inputPanel->ammoText->text, loaded);
}

// The map scene of the room's master on a real server, with players of other clients beside it.
class MatchOnServer : public Match {
 protected:
  // The base fixture has already chosen an offline room, which is undone here. The server is a
  // member and so is running with a known port by now.
  MatchOnServer() {
    Rooms().SetOffline(false);
    Rooms().addresses.main.port = server.roomPort;
  }

  // Frames drive only the master's client. The others are updated before each check, or they would
  // neither send nor receive while the master waits.
  [[nodiscard]] bool Await(const std::function<bool()>& holds) {
    return RunUntil([&] {
      std::ranges::for_each(others, &online::RoomClient::Update);
      return holds();
    });
  }
  // Serves the master and the other clients alike. Whoever joins first creates the room, so Enter
  // has to come before Other.
  [[nodiscard]] bool Join(online::Session& session, const online::RoomOptions& options = {}) {
    session.Connect("eu", "1");
    if (!Await([&] { return session.IsReady(); })) return false;
    session.JoinOrCreateRoom("test", options);
    return Await([&] { return session.InRoom(); });
  }
  void Enter(MPGameType mode) {
    ASSERT_TRUE(Join(Rooms(), {.properties = {{GameProperties::MPGameType, mode}}}));
    PlayerDataManager(playerData).SetPlayerDataOnNetwork();
    online::LoadLevel("Terminal");
    // Assigns on each try, so `match` is set as soon as the scene's manager exists.
    ASSERT_TRUE(Await([&] { return static_cast<bool>(match = GameManager::instance()); }));
  }
  // Spawned elsewhere: in death match a player who has spawned has no side.
  online::RoomClient& Other() {
    online::RoomClient& other = others.emplace_back(server.roomPort);
    EXPECT_TRUE(Join(other.session));
    other.session.SetPlayerProperties({{GameProperties::PlayerTeam, Team::none}});
    return other;
  }
  // Returns once all that the master has sent so far has reached `other`.
  [[nodiscard]] bool Settle(const online::RoomClient& other) {
    // The mark is sent last and arrives in order, so whoever sees it has received what went
    // before. The number grows each time, so an older mark cannot be taken for this one.
    Rooms().SetPlayerProperties({{"mark", ++marks}});
    return Await([&] {
      const online::RoomPlayer* master = other.session.FindPlayer(Rooms().LocalPlayer().id);
      return master && master->properties.Get<int>("mark") == marks;
    });
  }
  bool HeardTheStart(const online::RoomClient& other) const {
    // The space at the end keeps view 1 from matching view 12.
    const std::string call =
        fmt::format("call {} on {} ", online::RoomView::NameId(Constants::ON_RESPAWN_MASTER_CLIENT),
                    match->multiPlayerServer->view->Id());
    return std::ranges::any_of(other.log, [&](const std::string& line) { return line.starts_with(call); });
  }

  support::Server server;
  // A list, because tests keep references to clients while more are added, and a vector could move
  // them.
  std::list<online::RoomClient> others;
  int marks = 0;
};

// Until the master has a player of its own, a start publishes the round and announces nothing.
TEST_F(MatchOnServer, AMasterWithoutAPlayerStartsNobodyAndStartsAgainOnceItHasOne) {
  Enter(MPGameType::DeathMatch);
  const online::RoomClient& first = Other();
  Other();
  const auto published = [] {
    return Rooms().Room().properties.Get<GameState>(GameProperties::GameState) == GameState::Running;
  };
  ASSERT_TRUE(Await(published));
  // Without this wait, a start not heard might only be one still on its way.
  ASSERT_TRUE(Settle(first));
  EXPECT_FALSE(HeardTheStart(first));
  EXPECT_EQ(match->multiPlayerServer->State(), GameState::Waiting);

  Spawn();
  EXPECT_TRUE(Await([&] { return match->multiPlayerServer->State() == GameState::Running; }));
  EXPECT_TRUE(Await([&] { return HeardTheStart(first); }));
}

// How the master's client, on a real server, takes a death match's result. Cy's kill of Di is announced by Di
// before the end; Cy publishes it after Cy's end, before it, or never.
enum class CyPublishes { AfterItsEnd, BeforeItsEnd, Never };

// Runs its test once for each moment at which the killer may publish the kill.
class LastWord : public MatchOnServer, public testing::WithParamInterface<CyPublishes> {
 protected:
  // Replaces the player's whole published record, so kills and score are totals and not additions.
  void Publish(online::RoomClient& other, const std::string& name, int kills, int score) {
    PlayerInfo info{.name = name, .score = score, .kills = kills, .team = Team::none, .isAlive = true};
    other.session.SetPlayerProperties({{GameProperties::PlayerLocalInfo, ToJson(info)}});
  }
  // Returns once all that `other` has sent so far has reached the master.
  [[nodiscard]] bool Heard(online::RoomClient& other) {
    // The counterpart of Settle: a mark in the other direction, from that client to the master.
    other.session.SetPlayerProperties({{"mark", ++marks}});
    return Await([&] {
      const online::RoomPlayer* seen = Rooms().FindPlayer(other.Id());
      return seen && seen->properties.Get<int>("mark") == marks;
    });
  }
  static void SayTheRoundIsOver(online::RoomClient& other) {
    // The word carries the start of the round it is about. That property is read unchecked, so a
    // round must have been published.
    const auto start = Rooms().Room().properties.Get<double>(GameProperties::RoundStartTime);
    other.session.SendCall(kRulesView, online::RoomView::NameId("OnRoundOver"), {*start},
                           online::Target::AllThroughServer);
  }
  bool ShowsResults() const {
    // The results are a part of the panel with a visibility of their own, so the round can be over
    // while they are still held back.
    return match->panelManager->gameOverPanel.As<GameOverPanel>()->results->IsActiveInTree();
  }

  static constexpr int kRulesView = 1;
};

TEST_P(LastWord, TheResultWaitsForEveryPlayerAndCountsEachAnnouncedKillOnce) {
  Enter(MPGameType::DeathMatch);
  online::RoomClient &cy = Other(), &di = Other();
  Publish(cy, "Cy", 0, 0);
  Publish(di, "Di", 0, 0);
  Spawn();
  ASSERT_TRUE(Await([&] { return match->multiPlayerServer->State() == GameState::Running; }));
  di.session.CreateObject({di.OwnView(),
                           playerData.CurrentCharacter()->GetCharacterPrefabPath(),
                           {},
                           {1, 0, 0, 0},
                           {Team::none}});
  // A kill is of one who was seen to harm that life.
  ASSERT_TRUE(Heard(di));
  cy.session.SendCall(di.OwnView(), online::RoomView::NameId(Constants::ON_HIT),
                      {std::string("Head"), Vec3{}, std::string("FiveSevenC"), 50.f, cy.Id()},
                      online::Target::AllThroughServer);
  // The hit has to reach the master before the death does, or Di's life would have been harmed by
  // nobody and the kill would not count.
  ASSERT_TRUE(Heard(cy));
  di.session.SendCall(di.OwnView(), online::RoomView::NameId(Constants::ON_PLAYERDIE),
                      {100.f, std::string("Head"), Vec3{}, static_cast<int>(WeaponCategory::Pistol),
                       std::string("FiveSevenC"), cy.Id()},
                      online::Target::AllThroughServer);
  // As a killer does, once it has heard of its kill.
  const std::string heard =
      fmt::format("call {} on {} ", online::RoomView::NameId(Constants::ON_PLAYERDIE), di.OwnView());
  ASSERT_TRUE(Await([&] {
    return std::ranges::any_of(cy.log, [&](const std::string& line) { return line.starts_with(heard); });
  }));
  if (GetParam() == CyPublishes::BeforeItsEnd) Publish(cy, "Cy", 1, 30);
  ASSERT_TRUE(Heard(di) && Heard(cy));

  // Ends now, and the result waits for words alone or, from one who says nothing, for a second.
  MultiplayerServer& rules = *match->multiPlayerServer;
  // With 600 seconds the wait cannot run out, so results that appear were released by the players'
  // words. Where Cy says nothing, one second has to do it.
  rules.LongestSettling = GetParam() == CyPublishes::Never ? 1 : 600;
  const double end = Rooms().Time();
  // The limit becomes the time already played: a round begun at 100 and now at 107.5 gets 7.5
  // seconds and is over.
  rules.GameSetup.TimeLimit = static_cast<float>(end - rules.RoundStartTime());
  ASSERT_TRUE(Await([&] { return match->multiPlayerServer->State() == GameState::GameOver; }));
  // Di's word alone is not enough while Cy's is missing.
  SayTheRoundIsOver(di);
  ASSERT_TRUE(Heard(di));
  if (GetParam() != CyPublishes::Never) {
    EXPECT_FALSE(ShowsResults()) << "before Cy's word";
    SayTheRoundIsOver(cy);
  }
  ASSERT_TRUE(Await([&] { return ShowsResults(); }));
  if (GetParam() == CyPublishes::Never) {
    EXPECT_GE(Rooms().Time() - end, 1);
  }

  const auto best = [&] {
    const auto found = match->GetBestPlayerInMatch();
    return found ? std::pair(found->name, found->score) : std::pair(std::string(), 0);
  };
  // If Cy has published nothing, the announced kill itself supplies the 30 points. If Cy published
  // before the end, they are already in the record and must not become 60.
  EXPECT_EQ(best(), std::pair(std::string("Cy"), 30));
  EXPECT_EQ(profile.TotalDeathMatchWon, 0);
  if (GetParam() == CyPublishes::AfterItsEnd) {
    // The late record holds the kill that the result has already counted, so the score must stay
    // at 30.
    Publish(cy, "Cy", 1, 30);
    ASSERT_TRUE(Heard(cy));
    EXPECT_EQ(best(), std::pair(std::string("Cy"), 30)) << "counted once";
  }
}

std::string NameOf(const testing::TestParamInfo<CyPublishes>& info) {
  // Listed in the order of the enum, whose value is the index. A value without a name makes `at`
  // throw instead of reading past the end.
  constexpr std::array kNames = {"AfterItsEnd", "BeforeItsEnd", "Never"};
  return std::string("CyPublishes") + kNames.at(static_cast<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, LastWord,
                         testing::Values(CyPublishes::AfterItsEnd, CyPublishes::BeforeItsEnd,
                                         CyPublishes::Never),
                         NameOf);

}  // namespace
}  // namespace Tamrick
