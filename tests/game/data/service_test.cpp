/*
 * Runs the game's web calls, profile posts, missions and energy against servers inside the test. A
 * scripted server returns fixed replies to pin down how an outcome is chosen; the other fixtures
 * talk to support::Server, with the web client acting on the same account from outside the game.
 * Replies arrive while frames run, so a test starts a call, waits with RunUntil and only then
 * checks the state.
 */
#include <gmock/gmock.h>

#include "game/data/energy_manager.h"
#include "game/data/utilities.h"
#include "game/hub_test.h"
#include "support/scripted_web_server.h"
#include "support/server.h"
#include "support/web_client.h"

namespace Tamrick {
namespace {

using WebCall = HubTest;

TEST_F(WebCall, TellsRefusalsFromBrokenRepliesAndTransportErrors) {
  const auto scrambled = EngineUtility::EncryptData;
  // An error text, or no error member at all, is a refusal even with data present. An empty error
  // still needs an object as data, and a 400 is a transport error however good its body. The first
  // row shows that a trailing newline and an unknown member do no harm.
  const std::pair<support::ScriptedWebServer::Reply, WebOutcome> cases[] = {
      {{200, scrambled(R"({"error":"","data":{},"more":1})") + "\n"}, WebOutcome::Accepted},
      {{200, scrambled(R"({"error":"no"})")}, WebOutcome::Refused},
      {{200, scrambled(R"({"data":{}})")}, WebOutcome::Refused},
      {{200, scrambled(R"({"error":""})")}, WebOutcome::Unreadable},
      {{200, scrambled(R"({"error":"","data":"text"})")}, WebOutcome::Unreadable},
      {{200, "<html>"}, WebOutcome::Unreadable},
      {{400, scrambled(R"({"error":"","data":{}})")}, WebOutcome::TransportError}};
  for (const auto& row : cases) {
    const support::ScriptedWebServer server([&](auto&) { return row.first; });
    WebSettings::base = server.Base();
    const auto request = Get<LocalEnergy>(Constants::LOCAL_ENERGY_GET_URL);
    ASSERT_TRUE(RunUntil([&] { return request.IsReady(); }));
    EXPECT_EQ(request.Value().outcome, row.second) << row.first.body;
  }
}

class WithService : public HubTest {
 protected:
  WithService() {
    WebSettings::base = server.WebBase();
    StoredSettings::SetString(ServerDataManager::PLAYER_EMAIL_ID, profile.PlayerId);
    web.Profile(profile.PlayerId);
  }

  // Declared before the web client, whose initialiser asks it for its address.
  support::Server server;
  const support::WebClient web{server.WebBase()};
};

TEST_F(WithService, TheLastOfManyPostsIsTheOneThatStays) {
  Pending<WebResult<Acknowledgement>> last;
  for (int gold = 1; gold <= 30; ++gold) {
    profile.gold = gold;
    // Nothing waits between the posts. If an earlier one landed after the last, the profile would
    // keep a smaller value, such as 29.
    last = hub.serverDataManager->PostPlayerProfile();
  }
  ASSERT_TRUE(RunUntil([&] { return last.IsReady(); }));
  EXPECT_TRUE(last.Value());
  EXPECT_EQ(web.Profile(profile.PlayerId)["gold"], 30);
}

TEST_F(WithService, MissionsFallBackOnTheirLocalCopy) {
  auto& missions = hub.playerMissionData.playerMissions;
  hub.serverDataManager->LoadMissionData();
  ASSERT_TRUE(RunUntil([&] { return missions.size() == 3; }));
  EXPECT_GT(hub.playerMissionData.timer, 0);

  // Emptying the list while taking its text means that the second wait can only end once the
  // missions have been filled in again.
  const std::string fetched = ToJson(std::exchange(missions, {}));
  server.Stop();
  hub.serverDataManager->LoadMissionData();
  ASSERT_TRUE(RunUntil([&] { return !missions.empty(); }));
  EXPECT_EQ(ToJson(missions), fetched);
}

class Energy : public WithService {
 protected:
  void SetUp() override {
    // The handlers are added before the first wait, so a grant or popup during loading would be
    // recorded as well.
    EnergyManager::OnEnergyAvilable.Add(&energy,
                                        [this](EnergyAvilableCallback asker) { granted.push_back(asker); });
    energy.onNotEnoughEnergy.Add([this] { ++popups; });
    ASSERT_TRUE(Reaches(10));
  }
  // The count alone is not enough, since it can already hold the expected value while a load is
  // still under way.
  bool Reaches(int count) {
    return RunUntil([&] { return energy.energyCount == count && !energy.isDataLoading; });
  }

  // Base constructors run before this initialiser, so the component is added when
  // WebSettings::base already points at the server.
  EnergyManager& energy = NewObject().Add<EnergyManager>();
  std::vector<EnergyAvilableCallback> granted;
  int popups = 0;
};

TEST_F(Energy, ASpendIsGrantedToItsAskerOnlyByTheService) {
  // 11 is more than the 10 at hand, so the popup opens within the call and this asker never
  // appears in `granted`.
  energy.SubstructEnergy(11, EnergyAvilableCallback::CreateRoom);
  EXPECT_EQ(popups, 1);
  energy.SubstructEnergy(10, EnergyAvilableCallback::QuickMatch);
  EXPECT_EQ(energy.energyCount, 10);
  ASSERT_TRUE(Reaches(0));
  EXPECT_THAT(granted, testing::ElementsAre(EnergyAvilableCallback::QuickMatch));
}

TEST_F(Energy, ARefusedSpendOpensThePopupAndLoadsTheTrueCount) {
  // Spends 8 behind the game's back: the service has 2 left while the game still shows 10, so a
  // spend of 3 passes the local check and is refused by the service.
  web.Post("player/energy/spent", {{"email", profile.PlayerId}, {"energy", "8"}});
  energy.SubstructEnergy(3, EnergyAvilableCallback::QuickMatch);
  ASSERT_TRUE(Reaches(2));
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(granted.empty());
}

TEST_F(Energy, AWatchedVideoAddsOneHoweverOftenTheSceneWasShown) {
  energy.SubstructEnergy(5, EnergyAvilableCallback::Non);
  ASSERT_TRUE(Reaches(5));
  // If enabling again added a second handler for the video message, one video would lead to 7
  // instead of 6.
  energy.SetEnabled(false);
  energy.SetEnabled(true);
  ASSERT_TRUE(Reaches(5));
  AdMessages::SendMessageForAds(AdMessage::EnergyVideoWatched);
  ASSERT_TRUE(Reaches(6));
  EXPECT_EQ(web.Energy(profile.PlayerId), 6);
}

TEST_F(Energy, ATimerThatRunsOutAsksTheServiceAgain) {
  // The fraction of a second is dropped from the text. After 60 of the 65.5 seconds the count is
  // still 4; 6 more end the timer, and the 10 comes from the service, which never saw the 4.
  energy.SetData({.energy = 4, .energy_refill_after = 65.5});
  EXPECT_EQ(energy.TimerCountDown(), "1 Min 5 Sec");
  Pass(60, 10);
  EXPECT_EQ(energy.energyCount, 4);
  Pass(6, 10);
  ASSERT_TRUE(Reaches(10));

  // 3725.9 is 3600 + 120 + 5.9, and the hours appear in the text as well.
  energy.SetData({.energy = 10, .energy_pack = 0, .energy_pack_finish_after = 3725.9});
  EXPECT_EQ(energy.TimerCountDown(), "1 Hr 2 Min 5 Sec");
  // Ends the pack at once instead of letting an hour pass; the flag is then cleared as frames run.
  energy.energyPackRemainTime = 0;
  EXPECT_TRUE(RunUntil([&] { return !energy.isEnergyPackAvailable; }));
}

}  // namespace
}  // namespace Tamrick
