/*
 * Plays the profile pages in a real game client and compares what they show with the account that
 * the web service keeps. The tests that concern payment read Wealth() before the tap that pays and
 * again afterwards, so that order must stay. Where a claim has to last, the game is restarted and
 * the page opened afresh, which rules out a state that lived only in the running game.
 */
#include <gmock/gmock.h>

#include "playtests/library/menu_visit.h"

namespace playtest {
namespace {

using testing::ElementsAre;

class Profile : public MenuVisit {
 protected:
  void Open(const std::string& tab) {
    client.Tap("tab-profile");
    client.Tap("profile-" + tab);
  }

  nlohmann::json Missions() { return web.Post("mission/get", {{"email", account}})["data"]; }
  // Gold and cash come from one reply, so the sum never mixes two moments. It tells how much was
  // paid, not in which currency.
  int Wealth() {
    const auto profile = web.Profile(account);
    return profile["gold"].get<int>() + profile["cash"].get<int>();
  }

  std::vector<std::string> Texts(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& widget : client.FindAll(name)) texts.push_back(widget.text);
    return texts;
  }
};

TEST_F(Profile, AnAchievementIsPaidOnceAndStaysClaimed) {
  constexpr int kFirstKillReward = 200;
  ComeBackWith({{"TotalKills", 3}, {"TotalDeath", 2}});
  const int before = Wealth();
  Open("summary");
  EXPECT_EQ(client.Text("summary-ratio"), "1.50");
  client.Tap("profile-statistics");
  EXPECT_EQ(client.Text("statistic-value", 4), "3");
  client.Tap("profile-achievements");
  // The same 3 kills count towards both goals. Progress stops at the goal, so the first reads 1/1
  // and not 3/1, while the second stands at 3 of 50.
  EXPECT_EQ(client.Text("achievement-progress", 0), "1/1");
  EXPECT_EQ(client.Text("achievement-progress", 1), "3/50");
  client.Tap("achievement-claim");
  client.WaitFor("achievement-completed");

  client.Restart();
  WaitForHome(client);
  Open("achievements");
  client.WaitFor("achievement-completed");
  EXPECT_FALSE(client.Sees("achievement-claim"));
  EXPECT_EQ(Wealth(), before + kFirstKillReward);
}

TEST_F(Profile, AMissionIsPaidOnceAndStaysClaimed) {
  auto missions = Missions();
  missions[1]["CurrentCompleted"] = missions[1]["TotalToComplete"];
  missions[1]["Completed"] = true;
  web.Post("mission/set/", {{"email", account}, {"data", missions.dump()}});
  ComeBackWith(nlohmann::json::object());
  const int before = Wealth();
  Open("missions");
  client.Tap("mission-claim");

  client.Restart();
  WaitForHome(client);
  Open("missions");
  // Wait for this mark first: a page that is not drawn yet has no claim button either, and the
  // next check would prove nothing.
  client.WaitFor("mission-completed");
  EXPECT_FALSE(client.Sees("mission-claim"));
  EXPECT_EQ(client.FindAll("mission-skip").size(), 2u);
  EXPECT_EQ(Wealth(), before + missions[1]["RewardAmount"].get<int>());
}

TEST_F(Profile, ASkipBringsANewMissionForItsPrice) {
  const auto skipped = Missions()[0];
  const int after = Wealth() - skipped["SkipByAmount"].get<int>();
  Open("missions");
  client.Tap("mission-skip");
  client.Tap("profile-summary");
  // The page is left while the skip is under way, so the new mission has to appear when the page
  // is opened again.
  client.WaitUntil("the skip", [&] { return Missions()[0]["MissionId"] != skipped["MissionId"]; });
  client.Tap("profile-missions");
  client.WaitFor("mission-skip", 2);
  EXPECT_EQ(client.Text("mission-name"), Missions()[0]["MissionName"].get<std::string>());
  // A changed mission does not show that the price has been taken as well, so the payment gets a
  // wait of its own.
  client.WaitUntil("the payment", [&] { return Wealth() == after; });
}

TEST_F(Profile, OnlyAnUnlockedKillSignIsChosen) {
  Open("kill-signs");
  client.Tap("kill-sign", 1);
  client.Tap("kill-sign", 2);
  client.WaitFor("kill-sign-locked");
  EXPECT_EQ(client.Text("kill-sign-name"), "Dagger");
  client.Quit();
  EXPECT_EQ(web.Profile(account)["KillSignID"], 1);
}

TEST_F(Profile, TheRankingListsAccountsByScore) {
  const auto enlist = [&](const std::string& name, int score, int kills, int deaths) {
    web.ChangeProfile(
        name + "@example.org",
        {{"PlayerName", name}, {"TotalScore", score}, {"TotalKills", kills}, {"TotalDeath", deaths}});
  };
  enlist("Bo", 200, 1, 4);
  enlist("Cy", 900, 7, 2);
  enlist("Di", 500, 6, 0);
  Open("ranking");
  client.WaitFor("ranking-name", 2);
  EXPECT_THAT(Texts("ranking-name"), ElementsAre("Cy", "Di", "Bo"));
  // 7 kills by 2 deaths give 3.5, and 1 by 4 gives 0.25, shown as 0.2. Without a death the ratio
  // is the kills themselves, here 6, so nothing is divided by zero.
  EXPECT_THAT(Texts("ranking-ratio"), ElementsAre("3.5", "6", "0.2"));
  EXPECT_EQ(client.Text("ranking-title"), "TOP 3");
}

}  // namespace
}  // namespace playtest
