#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "playtests/library/relayed_guest.h"
#include "playtests/library/room_entry.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kGold = 250, kCash = 6000;  // a new player's
constexpr int kBundlePrice = 120, kRiflePrice = 1500, kFirstKillReward = 200;

// Something on the way that answers one post in place of the service.
struct InTheWay {
  const char* path;
  support::ScriptedWebServer::Reply answer;
  const char* name;
};
void PrintTo(const InTheWay& way, std::ostream* out) { *out << way.name; }
constexpr char kPortalPage[] = "<html><body>Sign in to use this network</body></html>";

// A purchase posts its charge with the profile and what it bought with the player data; a claim the other
// way round. Each of them, while one of its two posts cannot get through.
class Records : public RelayedGuest, public testing::WithParamInterface<InTheWay> {
 protected:
  void BuyTheBrigand() {
    for (const char* button : {"tab-home", "store", "store-weapons", "store-rifle"}) client.Tap(button);
    client.Tap("item", 3);
    client.WaitForText("item-title", "Brigand");
    client.Tap("buy");
    client.WaitForText("buy", "INUSE");
  }
  void ClaimTheFirstKill() {
    client.Tap("tab-profile");
    client.Tap("profile-achievements");
    client.Tap("achievement-claim");
    client.WaitFor("achievement-completed");
  }

  void ExpectEachChargedAndOwnedOnce() {
    const json profile = web.Profile(account), data = web.Data(account);
    EXPECT_EQ(profile["gold"], kGold - kBundlePrice);
    EXPECT_EQ(profile["cash"], kCash - kRiflePrice + kFirstKillReward);
    EXPECT_EQ(data["purchasedBundleIDList"], json{"bundle_raider"});
    int rifles = 0;
    for (const json& gun : data["purchasedGunList"]) rifles += gun["gunID"] == "AK47";
    EXPECT_EQ(rifles, 1);
    EXPECT_EQ(data["completedAchivement"], json{"kills_1"});
  }
};

TEST_P(Records, ThatTheServiceMissedAreSentAgainBeforeItsOwnReplaceThem) {
  const std::string refused = GetParam().path;
  client.Quit();
  web.ChangeProfile(account, {{"TotalKills", 3}});
  client.Start();
  WaitForHome(client);

  relay.Refuse(refused, GetParam().answer);
  BuyTheFirstBundle();
  ClaimTheFirstKill();
  BuyTheBrigand();
  const int refusals = relay.Refusals(refused);
  client.WaitUntil("another refused post", [&] { return relay.Refusals(refused) > refusals; });
  client.Kill();

  server.Stop();
  server.Start();
  client.Start();
  client.WaitFor("retry");
  relay.Admit(refused);
  client.Tap("retry");
  WaitForHome(client);
  ExpectEachChargedAndOwnedOnce();

  client.Tap("tab-profile");
  client.Tap("profile-achievements");
  client.WaitFor("achievement-completed");
  EXPECT_FALSE(client.Sees("achievement-claim"));
  client.Restart();
  WaitForHome(client);
  ExpectEachChargedAndOwnedOnce();
}

// The match posts its progress when it hears of quitting, which may come after the outbox has heard of it.
TEST_F(RelayedGuest, APurchaseThatWaitsOutlastsAQuitFromTheMatch) {
  relay.Refuse("player/data/set");
  BuyTheFirstBundle();
  client.WaitUntil("a refused post of what it bought", [&] { return relay.Refusals("player/data/set") > 0; });
  client.Tap("tab-home");
  CreateRoom(client);
  WaitForMap(client);
  for (const char* button : {"ready", "tap-to-play"}) client.Tap(button);
  client.WaitUntil("the spawn", [&] {
    const auto world = client.World();
    return std::ranges::any_of(world.players, [](const driver::Player& p) { return p.local && p.alive; });
  });
  client.Quit();

  relay.Admit("player/data/set");
  client.Start();
  WaitForHome(client);
  EXPECT_EQ(web.Profile(account)["gold"], kGold - kBundlePrice);
  EXPECT_EQ(web.Data(account)["purchasedBundleIDList"], json{"bundle_raider"});
}

// A post that a stalled proxy keeps past the game's patience, and that reaches the service only after the
// newer copy that the game sent in its place: the service keeps the newer one, and so does the device.
class LateCopies : public RelayedGuest, public testing::WithParamInterface<const char*> {
 protected:
  // On the weapons' shelves.
  void Buy(const char* shelf, int index, const char* title) {
    client.Tap(shelf);
    client.Tap("item", index);
    client.WaitForText("item-title", title);
    client.Tap("buy");
    client.WaitForText("buy", "INUSE");
  }
  bool OwnsBoth() {
    const std::string data = web.Data(account).dump();
    return data.find(R"("gunID":"AK47")") != std::string::npos &&
           data.find(R"("id":"SmokeGrenade")") != std::string::npos;
  }
};

TEST_P(LateCopies, NeverReplaceANewerOne) {
  constexpr int kCashLeft = kCash - 600 - kRiflePrice;
  const std::string held = GetParam();
  relay.HoldBack(held);
  for (const char* button : {"tab-home", "store", "store-weapons"}) client.Tap(button);
  Buy("store-grenade", 1, "Sea Fret");
  client.WaitUntil("the first copy to be held", [&] { return relay.HeldBack(held) == 1; });
  Buy("store-rifle", 3, "Brigand");
  client.WaitUntil("the newer copies on the service",
                   [&] { return web.Profile(account)["cash"] == kCashLeft && OwnsBoth(); });
  const int relayed = relay.Relayed(held);
  relay.LetGo(held);
  client.WaitUntil("the older copy on the service", [&] { return relay.Relayed(held) > relayed; });
  EXPECT_EQ(web.Profile(account)["cash"], kCashLeft);
  EXPECT_TRUE(OwnsBoth());
  client.Restart();
  WaitForHome(client);
  client.WaitForText("cash", std::to_string(kCashLeft));
  EXPECT_TRUE(OwnsBoth());
}

INSTANTIATE_TEST_SUITE_P(RelayedGuest, LateCopies, testing::Values("player/profile/set", "player/data/set"),
                         [](const auto& info) {
                           return std::string(info.param) == "player/profile/set" ? "Profile" : "PlayerData";
                         });

class EndedBySignal : public RelayedGuest, public testing::WithParamInterface<int> {};

// Closing the terminal that started the game (SIGHUP), or its quit key (SIGQUIT), ends it as a quit does, at
// once after a purchase whose player data waits for the service.
TEST_P(EndedBySignal, AsAQuitDoes) {
  relay.Refuse("player/data/set");
  BuyTheFirstBundle();
  EXPECT_EQ(client.Stop(GetParam()), 0) << strsignal(GetParam());

  relay.Admit("player/data/set");
  client.Start();
  WaitForHome(client);
  EXPECT_EQ(web.Profile(account)["gold"], kGold - kBundlePrice);
  EXPECT_EQ(web.Data(account)["purchasedBundleIDList"], json{"bundle_raider"});
}

INSTANTIATE_TEST_SUITE_P(RelayedGuest, EndedBySignal, testing::Values(SIGHUP, SIGQUIT),
                         [](const auto& info) { return info.param == SIGHUP ? "Hangup" : "QuitKey"; });

INSTANTIATE_TEST_SUITE_P(Refusing, Records,
                         testing::Values(InTheWay{"player/data/set", {503, ""}, "PlayerData"},
                                         InTheWay{"player/profile/set", {503, ""}, "Profile"},
                                         InTheWay{"player/data/set", {403, ""}, "PlayerDataByAFirewall"},
                                         InTheWay{"player/profile/set", {403, ""}, "ProfileByAFirewall"},
                                         InTheWay{"player/data/set", {407, ""}, "PlayerDataByAProxy"},
                                         InTheWay{
                                             "player/profile/set", {200, kPortalPage}, "ProfileByAPortal"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playtest
