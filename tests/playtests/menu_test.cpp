/*
 * Drives the menu from sign-up to the rating request, and checks what the client shows against
 * what the service, the analytics log or the device's settings hold. The tests of `Menu` share one
 * kind of setup, a full server and a client; the last two build their own, because their server
 * needs other options from its first start. Where a reward is at stake, the client is ended before
 * the profile is read, so that the figures are what that run left behind.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "playtests/library/home.h"
#include "playtests/library/sign_up.h"
#include "support/server_files.h"
#include "support/web_client.h"

namespace playtest {
namespace {

constexpr int kStarterCash = 6000, kRewardOfLevelTwo = 700;

class Menu : public testing::Test {
 protected:
  // Restarts a new player as one who reached level 2 in the last match.
  void ComeBackWithNewLevel() {
    // The profile is changed between Quit and Start, so the next launch is the first to meet rank
    // 2 with a PreviousRank of 0. That gap is what makes the level's reward due.
    account = ReachHome(client);
    client.Quit();
    web.ChangeProfile(account, {{"CurrentRank", 2}, {"PreviousRank", 0}, {"TotalScore", 300}});
    client.Start();
  }

  void ExpectLevelPaidOnce() {
    const auto profile = web.Profile(account);
    // One payment makes 6700, and a second would make 7400. PreviousRank has to catch up with the
    // rank, or the level would still count as new.
    EXPECT_EQ(profile["cash"], kStarterCash + kRewardOfLevelTwo);
    EXPECT_EQ(profile["PreviousRank"], 2);
  }

  support::Server server;
  support::WebClient web{server.WebBase()};
  Client client{server};
  std::string account;
};

TEST_F(Menu, TheStarterPackComesUntilItIsClaimed) {
  SignUp(client);
  client.WaitFor("claim-starter");
  // The pack is left unclaimed here, so the second launch has to offer it again.
  client.Restart();
  client.Tap("claim-starter");
  WaitForHome(client);
  EXPECT_EQ(client.Text("profile-name"), "Ada");
  EXPECT_EQ(client.Text("cash"), std::to_string(kStarterCash));
  EXPECT_EQ(client.FindAll("loadout").size(), 3u);

  client.Restart();
  WaitForHome(client);
  EXPECT_FALSE(client.Sees("claim-starter"));
}

TEST_F(Menu, ARegionSwitchReconnects) {
  ReachHome(client);
  EXPECT_EQ(client.Text("region"), "EU");
  client.Tap("region");
  client.Tap("region-JP");
  // The service counts the player in the fourth entry of its list. The label alone would change
  // without proving that a connection was made.
  client.WaitUntil("the report from the new region",
                   [&] { return web.Get("region/get")["data"]["regionsList"][3]["noOfPlayer"] == 1; });
  EXPECT_EQ(client.Text("region"), "JP");
}

TEST_F(Menu, TheAnalyticsFollowAVisitAndNameThePlayer) {
  account = ReachHome(client);
  // The order is a path through the menu: each tap needs the page or popup that the ones before it
  // left on screen.
  for (const char* name : {"quick-match", "popup-close", "region", "region-JP", "store", "store-characters",
                           "dance", "back", "store-weapons", "store-rifle"}) {
    client.Tap(name);
  }
  client.Tap("item", 3);
  client.Tap("buy");
  client.WaitForText("buy", "INUSE");
  client.Quit();

  std::map<std::string, nlohmann::json> sent;
  std::ifstream lines(client.data.Path() / "analytics.jsonl");
  for (std::string line; std::getline(lines, line);) {
    const auto entry = nlohmann::json::parse(line);
    // A later entry replaces an earlier one of the same event, so the checks see the last of each.
    sent[entry["event"]] = entry["parameters"];
  }
  for (const auto& [event, parameter] : {std::pair{"MainScreen", "Time Taken to load"},
                                         {"QuickMatch", "Player"},
                                         {"Region", "Region Selected"},
                                         {"HappyButton", "Character"},
                                         {"BuyClick", "Item bought"}}) {
    // An event that was never sent gives an empty entry here, which fails both checks without
    // throwing.
    EXPECT_EQ(sent[event]["Player"], account) << event;
    EXPECT_TRUE(sent[event].contains(parameter)) << event;
  }
}

TEST_F(Menu, ANewLevelIsShownPaidAndFollowedByItsUnlocks) {
  ComeBackWithNewLevel();
  client.WaitFor("unlocked-show");
  EXPECT_EQ(client.Text("cash"), std::to_string(kStarterCash + kRewardOfLevelTwo));
  const std::string first = client.Text("unlocked-name");
  client.WaitUntil("the next item", [&] { return client.Text("unlocked-name") != first; });

  // The popup was never closed, and the reward is on record all the same.
  client.WaitUntil("the reward's post", [&] { return web.Profile(account)["cash"] != kStarterCash; });
  // A kill leaves the client no chance to post anything on its way out.
  client.Kill();
  ExpectLevelPaidOnce();
}

TEST_F(Menu, QuittingDuringALevelsBannersNeitherLosesNorRepeatsItsReward) {
  ComeBackWithNewLevel();
  client.WaitFor("level-up-title");
  // Ends the run while the banners are still up; the next one must show the reward again, yet pay
  // it once in all.
  client.Restart();
  client.WaitForText("cash-reward-text", "700 CASH REWARDED");
  client.Quit();
  ExpectLevelPaidOnce();
}

TEST_F(Menu, BackClosesOneThingAtATime) {
  ReachHome(client);
  struct Case {
    const char *opener, *shown;
  };
  for (const auto& [opener, shown] : {Case{"region", "region-US"}, Case{"top-settings", "settings-ground"}}) {
    client.Tap(opener);
    client.WaitFor(shown);
    client.Press("Escape");
    client.WaitUntilGone(shown);
    EXPECT_FALSE(client.Sees("exit-confirm")) << opener;
  }

  // With nothing left open, back asks whether to leave. A second press neither quits nor closes
  // the prompt, which is why its own button can still be tapped.
  client.Press("Escape");
  client.WaitFor("exit-confirm");
  client.Press("Escape");
  client.Tap("popup-close");
  client.WaitUntilGone("exit-confirm");
}

TEST_F(Menu, BackOnAShortagePopupLeavesThePopupBeneathOpen) {
  account = ReachHome(client);
  web.Post("player/energy/spent", {{"email", account}, {"energy", "10"}});
  client.Tap("quick-match");
  client.Tap("quick-play");
  client.WaitFor("need-energy-text");
  client.Press("Escape");
  client.WaitUntilGone("need-energy-text");
  // Two popups lay on each other, and one press may take away only the upper.
  EXPECT_TRUE(client.Sees("quick-play"));
  EXPECT_FALSE(client.Sees("exit-confirm"));
}

TEST(MenuWithoutRooms, OffersARetryThatWorksOnceTheServiceIsBack) {
  // Without rooms the sign-up still works, as it needs only the web service, but the connection
  // after it fails.
  support::Server server({"--only", "web"});
  Client client(server);
  SignUp(client);
  client.WaitFor("retry-connect-text");
  EXPECT_FALSE(client.Sees("quick-match"));

  server.Stop();
  // Options count from the next start, so they are cleared while the server is down. The client
  // runs on throughout, and a tap on retry must be enough.
  server.options.clear();
  server.Start();
  client.Tap("retry");
  client.Tap("claim-starter");
  WaitForHome(client);
}

TEST(RatingRequest, ComesAgainAfterLaterAndIsRecordedWhenRefused) {
  const support::ChangedAssets assets;
  // Edited before the server is built, so that it starts with the request due after 1.
  assets.Edit("service.json", [](nlohmann::json& service) { service["other"]["rateUsAfterNoTimes"] = 1; });
  support::Server server({"--assets", assets.Path()});
  Client client(server);
  ReachHome(client);
  client.Tap("rate-later");
  client.Restart();
  client.Tap("rate-never");
  EXPECT_EQ(StoredSetting(client, "isNoThanks"), "1");
}

}  // namespace
}  // namespace playtest
