/*
 * Drives the match panels through a real scene in an offline room and checks the texts, pictures
 * and objects they show. Enter builds the scene and swaps the listener for panel actions, so that
 * a button press is recorded and not acted on. The tests then call a panel directly or go through
 * the panel manager, let frames or time pass, and read the labels by object name. The energy test
 * also answers web calls from a scripted server, and a few tests of plain functions need no scene.
 */
#include "content/maps/map_pictures.h"
#include "content/match/match_scene.h"
#include "content/player/player_variables.h"
#include "content/player/range_interface.h"
#include "engine/widgets/controls.h"
#include "game/data/energy_manager.h"
#include "game/gameplay_ui/game_info_panel.h"
#include "game/gameplay_ui/game_over_panel.h"
#include "game/gameplay_ui/player_icon_manager.h"
#include "game/gameplay_ui/pre_match_panels.h"
#include "game/gameplay_ui/respawn_panel.h"
#include "game/gameplay_ui/simple_canvases.h"
#include "game/gameplay_ui/zoom_handler.h"
#include "game/hub_test.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "online/rooms/room_view.h"
#include "online/rooms/rooms.h"
#include "support/scripted_web_server.h"

namespace Tamrick {
namespace {

using Texts = std::vector<std::string>;

// A real match scene in an offline room, whose panels' actions are noted in place of being carried out.
class PanelsTest : public HubTest {
 protected:
  // The listener is shared by all panels and captures this fixture, so it is cleared before the
  // fixture goes away. The scene is then cleared while the room is still joined.
  ~PanelsTest() override {
    PanelBase::SendMessageToGameManager.Clear();
    Scenes::Clear();
    online::Rooms().Disconnect();
  }

  // The mode travels as a room property, so the room is joined before the level loads. A test that
  // wants its own map name or missions sets them before calling this.
  void Enter(MPGameType mode) {
    content::RegisterMatchScenes();
    online::Rooms().SetOffline(true);
    // The markup is there for the feed test, which expects to read it literally.
    online::Rooms().SetPlayerName("<b>Ada");
    online::Rooms().JoinOrCreateRoom("room", {.properties = {{GameProperties::MPGameType, mode}}});
    online::LoadLevel("Terminal");
    Frames(3);
    panels = GameManager::instance()->panelManager;
    // Clearing first matters: with a listener merely added, the actions would be recorded and
    // carried out as well.
    PanelBase::SendMessageToGameManager.Clear();
    PanelBase::SendMessageToGameManager.Add(
        [this](UIActionType action, const std::any&) { actions.push_back(action); });
  }

  template <class T>
  static T& The() {
    // Hidden objects are searched too, since a panel under test may not be open. The result is
    // dereferenced unchecked, so the scene must hold a T.
    return *Find<T>(Among::All);
  }

  // Of the shown texts with that name.
  static Texts Shown(std::string_view name) {
    Texts texts;
    // Hidden texts are left out here, so an empty result means that no label of that name is on
    // show.
    for (const auto& text : FindAll<Text>()) {
      if (text->Owner().name == name) texts.push_back(text->Plain());
    }
    return texts;
  }

  Ref<PanelManager> panels;
  std::vector<UIActionType> actions;
};

TEST_F(PanelsTest, FullAndOverPoweredSidesCannotBeChosen) {
  Enter(MPGameType::TeamFlag);
  auto& panel = The<SelectTeamPanel>();
  // A side closes when it leads by two or has five players. At 2 against 1 both are open, at 3
  // against 1 only the smaller one is, and at 5 against 4 the larger is shut for being full
  // although it leads by one.
  const struct {
    int good, bad, takesGood, takesBad;
  } cases[] = {{0, 0, 1, 1}, {2, 1, 1, 1}, {3, 1, 0, 1}, {0, 2, 1, 0}, {5, 4, 0, 1}, {5, 5, 0, 0}};
  for (const auto& [good, bad, takesGood, takesBad] : cases) {
    SCOPED_TRACE(testing::Message() << good << " against " << bad);
    actions.clear();
    profile.protectorSelectionCount = profile.predatorSelectionCount = 0;
    panel.ShowCounts(good, bad, 0);
    // 99 is the id of neither side, so it must raise no count and send no action.
    for (const int id : {panel.teamA.id, panel.teamB.id, 99}) panel.OnSelectTeam(id);
    EXPECT_EQ(profile.protectorSelectionCount, takesGood);
    EXPECT_EQ(profile.predatorSelectionCount, takesBad);
    EXPECT_EQ(std::ssize(actions), takesGood + takesBad);
    EXPECT_EQ(panel.serverFull->IsActive(), good + bad == 10);
  }
}

TEST_F(PanelsTest, TheLoadingPanelShowsTheMissionsThereAre) {
  // One mission must give exactly one label, with no empty ones beside it.
  hub.playerMissionData.playerMissions.resize(1);
  hub.playerMissionData.playerMissions[0].Description = "Win once";
  CurrentGame::Shared().SetMapName("Elsewhere");
  Enter(MPGameType::DeathMatch);
  EXPECT_EQ(Shown("mission"), Texts{"Win once"});
  // The name comes from the current game and not from the level, which Enter loads as "Terminal".
  EXPECT_EQ(Shown("map-name"), Texts{"Elsewhere"});
}

TEST_F(PanelsTest, TheLoadingPictureIsLetGoOnceThePanelHides) {
  content::RegisterMapPictures();
  CurrentGame::Shared().SetMapName("Terminal");
  Enter(MPGameType::DeathMatch);
  auto& panel = The<LoadingPanel>();
  panel.Owner().SetActive(true);
  // A weak pointer does not keep the texture alive, so it expires exactly when the last owner lets
  // go.
  const std::weak_ptr<Texture> picture = panel.mapLoadingBg->sprite.texture;
  ASSERT_FALSE(picture.expired());
  // No frame passes before the check, so hiding has to release the picture at once.
  panel.Owner().SetActive(false);
  EXPECT_TRUE(picture.expired());
  panel.Owner().SetActive(true);
  EXPECT_NE(panel.mapLoadingBg->sprite.texture, nullptr);
}

TEST_F(PanelsTest, TheFeedShowsNamesAsTheyAreAndDropsWhatItCannotShow) {
  Enter(MPGameType::DeathMatch);
  const int me = online::Rooms().LocalPlayer().id;
  // Nobody in the room has id 77, so this kill has no killer to name and gives no line.
  panels->SendMessageToGameInfo(MessageType::KilledType,
                                WhoKilled{.playerId = 77, .playerIdWhoGotKilled = me});
  panels->SendMessageToGameInfo(MessageType::FlagMatch, FlagMessages{});
  panels->SendMessageToGameInfo(MessageType::KilledType,
                                WhoKilled{.playerId = me, .playerIdWhoGotKilled = me});
  panels->SendMessageToGameInfo(MessageType::Connected, online::RoomPlayer{.name = "<color=red>Bo"});
  // Of four messages two give lines: the kill by a stranger and the empty flag message are
  // dropped.
  EXPECT_EQ(Shown("feed-line"), (Texts{"<b>Ada Killed <b>Ada", "<color=red>Bo  has joined game"}));

  Pass(1);
  // The two earlier lines still hold their rows, so of as many messages as there are rows the last
  // two find no place and are dropped; with 5 rows, 3 would show. After another 1.1 seconds the
  // old lines, now 2.1 seconds old, have gone while the new ones remain.
  const size_t rows = The<GameMessage>().listOfInfoObject.size();
  for (size_t i = 0; i < rows; ++i) panels->SendMessageToGameInfo(MessageType::Suicide, {});
  Pass(1.1f);
  EXPECT_EQ(Shown("feed-line"), Texts(rows - 2, "Someone did suicide"));
}

TEST(FlagLine, DependsOnWhoReadsIt) {
  // Player 4 dropped the good side's flag. The good side reads of its own flag, a team mate of
  // player 4 reads who dropped the enemy's, and player 4 reads nothing. A type outside the known
  // ones also gives an empty line.
  const FlagMessages dropped{.flagTeam = Team::good, .type = FlagMessageType::DROP, .playerId = 4};
  EXPECT_TRUE(FlagLine(dropped, Team::good, 1).starts_with("Your flag has been dropped"));
  EXPECT_TRUE(FlagLine(dropped, Team::bad, 2).ends_with("has dropped enemy flag"));
  EXPECT_EQ(FlagLine(dropped, Team::bad, 4), "");
  EXPECT_EQ(FlagLine({.type = FlagMessageType{9}}, Team::bad, 4), "");
}

TEST_F(PanelsTest, ASecondGainGetsItsWholeTime) {
  Enter(MPGameType::DeathMatch);
  const float showTime = The<ScoreInfo>().showTime;
  // The second gain starts at 0.8 of the show time and is checked at 1.6, when a timer left over
  // from the first would have hidden it at 1.0. At 1.9 its own time has run out.
  for (const int gain : {300, 30}) {
    panels->gameInfoPanel->EnableGameObjs(GameDataType::Score);
    panels->gameInfoPanel->ShowScore(gain);
    Pass(showTime * 0.8f);
    EXPECT_EQ(Shown("score-gain"), Texts{"+" + std::to_string(gain)});
  }
  Pass(showTime * 0.3f);
  EXPECT_EQ(Shown("score-gain"), Texts{});
}

TEST_F(PanelsTest, TheScoreboardShowsTheBestOfMorePlayersThanItHasRows) {
  Enter(MPGameType::DeathMatch);
  auto& players = GameManager::playerInfoPerTeam[Team::none];
  for (int i = 0; i < 14; ++i) {
    // The sign id and the rank id are far out of range, and the board has to fill its rows all the
    // same.
    players.push_back(
        {.score = i, .kills = 7, .deaths = 13 - i, .team = Team::none, .killSignId = -5, .rankId = 9999});
  }
  panels->TogglePanel(PanelType::PAUSE, true);
  EXPECT_EQ(Shown("row-score"), (Texts{"13", "12", "11", "10", "9", "8", "7", "6", "5", "4"}));
  // Kills are divided by deaths in whole numbers: 7 / 2 gives 3 and 7 / 8 gives 0. The best player
  // has no deaths, and the ratio is then the kills themselves, 7.
  EXPECT_EQ(Shown("row-ratio"), (Texts{"7", "7", "3", "2", "1", "1", "1", "1", "0", "0"}));

  // The board has left this list sorted, so the one entry kept is the best, 13, and not the 0 that
  // was added first. The other nine rows must empty.
  players.resize(1);
  panels->UpdatePausePanelList();
  EXPECT_EQ(Shown("row-score"), Texts{"13"});
}

TEST_F(PanelsTest, RespawnIsOfferedAfterTheCountdownAndWithoutACardForAnAbsentKiller) {
  Enter(MPGameType::DeathMatch);
  const auto& panel = The<RespawnPanel>();
  // One killer is not in the room and the other is the victim; neither gets a card.
  for (const int killer : {77, online::Rooms().LocalPlayer().id}) {
    panels->TogglePanel(PanelType::RESPAWN, true, WhoKilled{.playerId = killer, .weaponId = "Spoon"});
    // 2.9 and then 3.1 seconds bracket a countdown of three.
    Pass(2.9f);
    EXPECT_EQ(Shown("killer-name"), Texts{});
    EXPECT_FALSE(panel.tapToRespawnTextGameObj->IsActiveInTree());
    Pass(0.2f);
    EXPECT_TRUE(panel.tapToRespawnTextGameObj->IsActiveInTree());
    panels->TogglePanel(PanelType::RESPAWN, false, {});
  }
}

// Another round begins once the service has taken its energy, and a refusal leaves the match.
TEST_F(PanelsTest, AnotherRoundNeedsItsEnergy) {
  // Atomic because the service's handler may read it on another thread while the test sets it.
  std::atomic<bool> isRefused = false;
  const support::ScriptedWebServer service([&](const support::ScriptedWebServer::Request& request) {
    // Nothing else answers, so that the count stays as the test sets it.
    if (!request.path.ends_with("/energy/spent")) return support::ScriptedWebServer::Reply{503, ""};
    // A refusal also arrives with status 200, so the client has to look at the error in the body.
    const char* reply =
        isRefused ? R"({"error":"not enough energy"})" : R"({"error":"","data":{"energy":0}})";
    return support::ScriptedWebServer::Reply{200, EngineUtility::EncryptData(reply)};
  });
  WebSettings::base = service.Base();
  Enter(MPGameType::DeathMatch);
  auto& panel = The<RestartPanel>();
  panel.energyManager->energyRequiredToPlay = 5;
  // With 4 of the 5 needed the panel exits at once without waiting for the service. With 5 it has
  // to ask first, so only the exit is recorded at this point.
  for (const int energy : {4, 5}) {
    panel.energyManager->energyCount = energy;
    panel.OnTapToPlay();
  }
  EXPECT_EQ(actions, std::vector{UIActionType::EXIT}) << "before the service has answered";
  ASSERT_TRUE(RunUntil([&] { return actions.size() == 2; }));
  EXPECT_EQ(actions, (std::vector{UIActionType::EXIT, UIActionType::RESPAWN}));

  isRefused = true;
  // Set again because the accepted reply carried an energy of 0, which would fail the panel's own
  // check before the service is asked.
  panel.energyManager->energyCount = 5;
  panel.OnTapToPlay();
  ASSERT_TRUE(RunUntil([&] { return actions.size() == 3; }));
  EXPECT_EQ(actions.back(), UIActionType::EXIT);
}

TEST_F(PanelsTest, ResultPagesSlideOneAtATimeEvenAfterASlideWasCutOff) {
  Enter(MPGameType::TeamEliminationMatch);
  auto& panel = The<GameOverPanel>();
  panel.TooglePanel(true);
  panel.ShowResults();
  EXPECT_FALSE(The<PlayerGameResultUI>().bestPlayer->IsActive());
  // Hiding the panel cuts this slide off. If it were still held to be under way after reopening,
  // the next click would be ignored.
  panel.LeftButtonClick();
  panel.TooglePanel(false);
  panel.TooglePanel(true);
  panel.ShowResults();

  panel.LeftButtonClick();
  Frames(5);
  // This click falls within the slide to the left and must be ignored; otherwise the first page
  // would end up back in the centre.
  panel.RightButtonClick();
  Pass(2);
  EXPECT_EQ(panel.yourResult->Get<Widget>()->place.position, panel.centerPosition);
  EXPECT_EQ(panel.gameResult->Get<Widget>()->place.position, panel.leftPosition);
}

TEST_F(PanelsTest, AnEnemysIconIsLitUntilASecondAfterTheLastShot) {
  Object& object = NewObject();
  auto& icon = object.Add<PlayerIcon>();
  icon.TargetGrapihc = object.Add<Image>();
  icon.SetIsFriendTeam(false);
  // The second shot comes at 0.5 seconds and the icon is still lit at 1.4, so each shot restarts
  // the second. It is dark 1.1 seconds after the last one.
  for (const float wait : {0.5f, 0.9f}) {
    icon.ShowUserFirning();
    Pass(wait);
    EXPECT_EQ(icon.TargetGrapihc->color.a, 1);
  }
  Pass(0.2f);
  EXPECT_EQ(icon.TargetGrapihc->color.a, 0);
}

TEST_F(PanelsTest, AimingSwapsTheCrossHairForWhatTheSightShows) {
  Enter(MPGameType::DeathMatch);
  const auto& zoom = The<ZoomHandler>();
  const struct {
    ScopeType sight;
    bool picture, pointer;
  } cases[] = {{ScopeType::Scope, true, false},
               {ScopeType::RenderTexture, false, false},
               {ScopeType::Normal, false, true}};
  for (const auto& [sight, picture, pointer] : cases) {
    // Aiming is switched off after each sight, so nothing may carry over to the next.
    for (const bool aiming : {true, false}) {
      zoom.SetZoomUI(sight, aiming);
      EXPECT_EQ(zoom.uiScope->Owner().IsActive(), aiming && picture);
      EXPECT_EQ(zoom.gunPointer->IsActive(), aiming && pointer);
      EXPECT_NE(zoom.crossHair->crossHairImages.front()->IsEnabled(), aiming);
    }
  }
}

// The test range has no rounds, so its canvases are given a match's rules here.
TEST_F(PanelsTest, TheSimpleCanvasesFollowARoundToItsEnd) {
  Enter(MPGameType::DeathMatch);
  const auto rules = GameManager::instance()->multiPlayerServer;
  Object& range = NewObject();
  range.SetActive(false);
  content::AddRangeInterface(range, range.Add<TestPlayerSpawner>());
  auto& timer = The<GameTimerCanvas>();
  auto& gameOver = The<GameOverCanvas>();
  // Set while the range is inactive, so that the canvases already have their rules when they first
  // become active.
  timer.mpServer = gameOver.mpServer = rules;
  range.SetActive(true);
  timer.canvasManager->ShowInputCanvas();

  rules->GameSetup.TimeLimit = 90.5f;
  rules->view->Call("OnRespawnMasterClient", online::Target::AllThroughServer);
  Frames(3);
  EXPECT_EQ(rules->State(), GameState::Running);
  EXPECT_EQ(timer.timerText->text, rules->TimeLeftString);
  EXPECT_EQ(timer.badTeamScore->text, "1");
  EXPECT_FALSE(gameOver.Owner().IsActiveInTree());

  // With no time allowed the running round ends on its own, and the restart countdown then reads
  // 0:28 after 1.5 seconds.
  rules->GameSetup.TimeLimit = 0;
  Pass(1.5f);
  EXPECT_EQ(gameOver.gameRestartTimeText->text, "0:28");
  EXPECT_FALSE(timer.canvasManager->inputControlsCanvas->IsActive());
}

TEST(PlayerVariables, PlayersTakeTheFourColoursByTurns) {
  using content::PlayerVariables;
  // Numbers start at 1 and repeat after four: 7 gives the third colour, as (7 - 1) % 4 is 2. Zero
  // and below have none.
  for (const auto& [number, name] :
       {std::pair{-1, "none"}, {0, "none"}, {1, "red"}, {4, "yellow"}, {7, "cyan"}}) {
    EXPECT_EQ(PlayerVariables::GetColorName(number), name);
  }
  const Material plain;
  EXPECT_EQ(PlayerVariables::GetMaterial(plain, 1), PlayerVariables::GetMaterial(plain, 5));
  EXPECT_EQ(PlayerVariables::GetMaterial(plain, 1)->color.g, 0);
  EXPECT_EQ(PlayerVariables::GetMaterial(plain, 2)->color.g, 1);
}

}  // namespace
}  // namespace Tamrick
