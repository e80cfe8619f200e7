/*
 * Opens the news banners and the feedback form from the home page. For each action the first test
 * writes its number into every banner, restarts server and client, follows a banner and looks for
 * the widget it should lead to, then goes back home.
 */
#include <gmock/gmock.h>

#include "playtests/library/menu_visit.h"

namespace playtest {
namespace {

using News = MenuVisit;

TEST_F(News, EachLinkOfABannerOpensItsTabAndCanBeLeft) {
  // By action, from 1: a tab that is then on, or else a widget of the page.
  const std::string targets[] = {"profile-summary",  "profile-ranking",    "profile-achievements",
                                 "profile-missions", "profile-statistics", "profile-kill-signs",
                                 "market-gold",      "market-cash",        "market-energy",
                                 "market-black",     "market-bundles",     "store-wearables",
                                 "store-jacket",     "store-mask",         "store-pistol",
                                 "store-rifle",      "store-grenade",      "store-sniper",
                                 "store-smg",        "settings-account"};
  // The place in the list is the action's number: market-gold stands seventh and is tried with 7.
  for (int action = 1; const std::string& target : targets) {
    SCOPED_TRACE(target);
    client.Quit();
    server.Stop();
    assets.Edit("banners.json", [&](nlohmann::json& banners) {
      for (auto& banner : banners) banner["buttonAction"] = action;
    });
    server.Start();
    client.Start();
    // Odd actions use the second banner and even ones the first. The number rises only here, after
    // the edit has used it.
    client.Tap("banner", action++ % 2);
    client.Tap("news-action");
    const driver::Widget shown = client.WaitFor(target);
    EXPECT_TRUE(shown.kind != "toggle" || shown.on);
    // The condition itself presses back on each try, however deep the page lies.
    client.WaitUntil("the way back", [&] {
      if (client.Sees("quick-match")) return true;
      client.Press("Escape");
      return false;
    });
  }
}

TEST_F(News, FeedbackReachesTheDatabaseAndARefusalIsNoSuccess) {
  client.Tap("help");
  client.Tap("feedback-send");
  client.WaitForText("feedback-result", "You need to share some feedback");
  client.Fill("feedback-text", "More maps, please");
  client.Tap("feedback-send");
  client.WaitUntilGone("feedback-text");
  // Exactly one entry, so the empty attempt stored nothing.
  EXPECT_THAT(support::StoredFeedback(server.data.Path()), testing::ElementsAre("More maps, please"));
}

}  // namespace
}  // namespace playtest
