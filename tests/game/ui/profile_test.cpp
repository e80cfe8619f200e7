/*
 * Drives the profile, mission, settings and banner screens of the loaded menu against a web server
 * that each network test scripts for itself. Such a test points WebSettings::base at its server,
 * triggers a request through a screen or a timer, and runs frames until the reply shows in the
 * player's data or on the screen. Tests that watch or hold the server share atomics with its
 * handler. The sound test at the end needs only a bare world.
 */
#include "content/sounds/sounds.h"
#include "engine/core/stored_settings.h"
#include "game/data/utilities.h"
#include "game/ui/menu_scene_test.h"
#include "game/ui/news/daily_activity.h"
#include "game/ui/play_sound.h"
#include "game/ui/profile/player_kill_sign.h"
#include "game/ui/profile/player_mission_screen.h"
#include "game/ui/settings/settings_panel.h"
#include "online/social_login.h"
#include "support/scripted_web_server.h"

namespace Tamrick {
namespace {

using support::ScriptedWebServer;

class ProfileScreens : public MenuSceneTest {
 protected:
  // Refusals are status 200 too: the verdict is the error field inside the encrypted body.
  static ScriptedWebServer::Reply Answer(std::string_view json) {
    return {200, EngineUtility::EncryptData(json)};
  }

  // The mission is saved locally before the tab opens, so that a later load from local data finds
  // it.
  PlayerMissionScreen& OpenMissions(const PlayerMission& only) {
    hub.playerMissionData = {{only}, 1000};
    hub.SaveMissionScriptableDataToLocal();
    Find<ToggleScreen>()->Enable(ButtonAction::Missions);
    return *Find<PlayerMissionScreen>();
  }
};

// Given back only because the service itself refused it: one whose answer is lost may have been done.
TEST_F(ProfileScreens, AFailedSkipIsChargedOnceAndGivenBackEvenWithTheTabClosed) {
  const ScriptedWebServer behind([](auto&) { return Answer(R"({"error":"not today"})"); });
  WebSettings::base = behind.Base();
  profile.gold = 100;
  auto& missions = OpenMissions({.MissionId = 7, .SkipByAmount = 30, .TotalToComplete = 5});
  EXPECT_FALSE(missions.missionUI[1]->Owner().IsActive());
  missions.OnSkipButtonClick(0);
  // A second click must not charge again: 100 - 30 leaves 70, where two charges would leave 40.
  missions.OnSkipButtonClick(0);
  EXPECT_EQ(profile.gold, 70);
  PressBack();
  // The tab is closed by now, so the refund of 30 has to arrive without it.
  EXPECT_TRUE(RunUntil([&] { return profile.gold == 100; }));
  EXPECT_TRUE(missions.missionUI[0]->skipButton->IsActive());
}

TEST_F(ProfileScreens, AClaimThatTheServiceMissedIsNotOfferedAgain) {
  profile.gold = 0;
  auto& missions = OpenMissions({.MissionId = 7, .RewardAmount = 30, .Completed = true});
  // No server is scripted yet, so the service doesn't hear of this claim, though the reward is
  // still paid.
  missions.OnClaim(0);
  missions.OnClaim(0);
  // The claim has to be in the saved data as well, or the third call would pay again.
  hub.LoadMissionScriptableDataFromLocal();
  missions.OnClaim(0);

  const ScriptedWebServer behind([](auto&) {
    return Answer(R"({"error":"","data":[{"MissionId":7,"Completed":true}],"refresh_after":500})");
  });
  WebSettings::base = behind.Base();
  // A timer at 0 makes a refresh due. The reply still lists mission 7 as completed, and its
  // refresh_after sets the timer above 0, which tells the test that the reply was handled.
  hub.playerMissionData.timer = 0;
  ASSERT_TRUE(RunUntil([&] { return hub.playerMissionData.timer > 0; }));
  EXPECT_FALSE(missions.missionUI[0]->claim->IsActive());
  topMenu->AppQuitting();
  // Three claims of 30 were tried and one paid. The total is read after the quit, so a payment
  // made on quitting would show too.
  EXPECT_EQ(profile.gold, 30);
}

TEST_F(ProfileScreens, AFailedRefreshWaitsBeforeAskingAgain) {
  std::atomic<int> asked = 0;
  const ScriptedWebServer behind([&](const ScriptedWebServer::Request& request) {
    // Only the mission list is counted, as the menu may ask this server for other things.
    if (request.path.ends_with("mission/get")) ++asked;
    return Answer(R"({"error":"not today"})");
  });
  WebSettings::base = behind.Base();
  OpenMissions({.MissionId = 7});
  hub.playerMissionData.timer = 0;
  ASSERT_TRUE(RunUntil([&] { return asked > 0; }));
  // Frames keep running for these 500 ms, which gives a hasty retry the chance to raise the count
  // to 2.
  const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  EXPECT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() > later; }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(hub.playerMissionData.playerMissions.at(0).MissionId, 7);
}

TEST_F(ProfileScreens, AChosenKillSignReachesTheTopBar) {
  Find<ToggleScreen>()->Enable(ButtonAction::KillSign);
  Find<PlayerKillSign>()->killSignIconList[1]->Owner().Get<Toggle>()->SetOn(true);
  // Switching the toggle on is enough: the sprite has changed before another frame runs.
  EXPECT_EQ(topMenu->killSignImage->sprite.name, "1");
}

TEST_F(ProfileScreens, StoredVolumesApplyWithoutOpeningTheSettings) {
  playerData.playerSettings.gameMusicValue = Mixer::kSilent;
  // The stored value is applied on entering the menu. Music falls to 0 while effects stay at 1, so
  // the two volumes are separate.
  EnterMenu();
  EXPECT_EQ(Audio::music.Gain(), 0);
  EXPECT_EQ(Audio::effects.Gain(), 1);
}

TEST_F(ProfileScreens, ARefusedLinkLeavesAGuestWhoseRetryIsSeenThroughAfterThePanelCloses) {
  std::atomic<bool> refuses = true, holds = false, asked = false;
  const ScriptedWebServer service([&](const ScriptedWebServer::Request& request) {
    if (!request.path.ends_with("replace")) return Answer(R"({"error":"","data":{}})");
    asked = true;
    // Blocks the reply while holds is true; in the first round it is false and the wait returns at
    // once.
    holds.wait(true);
    return Answer(refuses ? R"({"error":"no"})" : R"({"error":""})");
  });
  WebSettings::base = service.Base();
  StoredSettings::SetInt(ServerDataManager::GUEST_USER, 1);
  online::SocialSandbox::onLogInAsked.Add(&hub,
                                          [] { online::SocialSandbox::Confirm("Ada", "a passphrase"); });
  const std::string guest = profile.PlayerId;
  Find<ToggleScreen>()->Enable(ButtonAction::FacebookConnect);
  SettingsPanel& panel = *Find<SettingsPanel>();

  panel.OnFBSyncBtnClick();
  ASSERT_TRUE(RunUntil([&] { return panel.retryDataSyncPopup->IsActive(); }));
  EXPECT_FALSE(panel.alreadyConnectedToFbText->IsActive());
  EXPECT_EQ(profile.PlayerId, guest);

  // The flags are set before the retry starts, so that its request is certain to meet the closed
  // gate.
  refuses = asked = false;
  holds = true;
  panel.OnRetryFBSyncBtnClick();
  EXPECT_TRUE(RunUntil([&] { return asked.load(); }));
  // Leaves the panel while the reply is held back, so the link has to finish without it.
  screens->GoOnHomeScreen();
  holds = false;
  // Storing false doesn't wake a waiting thread; the notification does.
  holds.notify_all();
  EXPECT_TRUE(RunUntil([&] { return profile.PlayerId != guest; }));
  EXPECT_EQ(StoredSettings::GetString(ServerDataManager::PLAYER_EMAIL_ID), profile.PlayerId);
}

TEST_F(ProfileScreens, BadPicturesLeaveAPlainBannerAndAnUnknownPositionIsSkipped) {
  const ScriptedWebServer service([](auto&) {
    return Answer(R"({"error":"","dailyActivity":[{"activityPosition":2},{"activityPosition":-1},
        {"activityPosition":1,"thumbText":"Sale","time":199800,"thumbImageUrl":"file:///etc/passwd"}]})");
  });
  WebSettings::base = service.Base();
  // The fixture's own load came before the server was set, so the menu is entered again to fetch
  // the banners from it.
  EnterMenu();
  const auto& banners = Find<DailyActivityScreen>()->dailyActivityUI;
  ASSERT_TRUE(
      RunUntil([&] { return banners[1]->thumb->IsActive() && !banners[1]->buttonLoading->IsActive(); }));
  // 199800 s is 2 days (172800 s) and 7.5 hours. The half hour is dropped from the text and leaves
  // room for the seconds the test takes.
  EXPECT_EQ(banners[1]->timer->text, "2 d 7 h ");
  EXPECT_FALSE(banners[1]->thumbImage->sprite);
  EXPECT_FALSE(banners[0]->thumb->IsActive());
}

using SoundTest = WorldTest;

TEST_F(SoundTest, EachReleaseStartsOrStopsTheClip) {
  Object& object = NewObject();
  const auto& source = object.Add<SoundSource>();
  object.Add<PlaySound>().sound = content::sounds::Get(content::sounds::Cue::LevelUp);
  for (const bool plays : {true, false}) {
    RawInput::Push(KeyEvent{"Mouse Left", true});
    Frames(2);
    // The press alone changes nothing: the clip is still stopped before the first release and
    // still playing before the second.
    EXPECT_NE(source.IsPlaying(), plays);
    RawInput::Push(KeyEvent{"Mouse Left", false});
    Frames(2);
    EXPECT_EQ(source.IsPlaying(), plays);
  }
}

}  // namespace
}  // namespace Tamrick
