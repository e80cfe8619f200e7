/*
 * Plays the market through a running client and server, and compares the balances on screen with
 * those the service stores. A test enters as a new player, opens a tab, taps, and waits for both
 * sides to agree, because the client shows a purchase before the service has it. Changes to the
 * server's tables come before Enter, since they restart both programs. Relaunches and kills in the
 * middle of a purchase show whether a grant is lost or repeated.
 */
#include <gtest/gtest.h>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "support/server_files.h"
#include "support/web_client.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kGold = 250, kCash = 6000;  // a new player's

class Market : public testing::Test {
 protected:
  // The client quits first and starts last, so that it never runs without its server. The edit is
  // in place before the server's new start, which is what brings the changed table into play.
  void ChangeTable(const std::string& file, const std::function<void(json&)>& edit) {
    assets.Edit(file, edit);
    client.Quit();
    server.Stop();
    server.Start();
    client.Start();
  }
  // Merges the switches key by key, so those not named keep the value the table already had.
  void SetAds(const json& switches) {
    ChangeTable("service.json", [&](json& service) { service["ad"]["android"].update(switches); });
  }

  void Enter() { account = ReachHome(client); }
  void Open(const std::string& tab) {
    client.Tap("tab-gold");
    client.Tap(tab);
  }
  // Spends what lies above the wanted level: for 3 it posts 7. The post goes past the running
  // client, so a restart is needed before the client shows it, and the wait for "3/10" proves that
  // it does. Takes 0 to 10, as a new player starts full.
  void EnterWithEnergy(int energy) {
    Enter();
    web.Post("player/energy/spent", {{"email", account}, {"energy", std::to_string(10 - energy)}});
    client.Restart();
    WaitForHome(client);
    client.WaitForText("energy", std::to_string(energy) + "/10");
    Open("market-energy");
  }

  // Asks the service anew on each try and looks at the screen only afterwards. Needs `account`, so
  // Enter comes first.
  void WaitForStored(const std::string& currency, int balance) {
    client.WaitUntil(std::to_string(balance) + " " + currency + " on the server",
                     [&] { return web.Profile(account)[currency] == balance; });
    client.WaitForText(currency, std::to_string(balance));
  }
  // A later grant lands after any that a launch could have repeated.
  void ExpectGoldAfterRelaunch(int balance) {
    // Buys a cash pack as a marker: once its 2000 are stored, a repeated gold grant would be
    // stored as well and show as 450 where 350 is expected. The sum holds only while the player's
    // cash is still untouched.
    client.Restart();
    WaitForHome(client);
    Open("market-cash");
    client.Tap("pack-buy");
    client.Tap("sandbox-confirm");
    WaitForStored("cash", kCash + 2000);
    WaitForStored("gold", balance);
  }
  void BuyFirstPack() {
    client.Tap("pack-buy");
    client.Tap("sandbox-confirm");
  }

  // The order of these members matters: the server takes the path of the assets, and the two
  // clients are built from the server. Destruction runs the other way, so the client goes before
  // its server.
  support::ChangedAssets assets;
  support::Server server{{"--assets", assets.Path().string()}};
  support::WebClient web{server.WebBase()};
  Client client{server};
  std::string account;
};

TEST_F(Market, AConfirmedPackIsGrantedOnceAndACancelledOneNever) {
  Enter();
  Open("market-gold");
  client.Tap("pack-buy", 1);
  client.Tap("sandbox-cancel");
  client.Tap("pack-buy", 2);
  // Escape must meet the open dialog; pressed too early, it would act on the market instead.
  client.WaitFor("sandbox-confirm");
  client.Press("Escape");
  BuyFirstPack();
  // Three packs were begun and one confirmed, so 250 becomes 350 and anything more means that a
  // cancelled one was granted.
  WaitForStored("gold", kGold + 100);
  ExpectGoldAfterRelaunch(kGold + 100);
}

TEST_F(Market, APackSurvivesAKillBeforeItsGrant) {
  Enter();
  Open("market-gold");
  BuyFirstPack();
  // The dialog's going shows that the purchase was taken; a kill before that could leave nothing
  // to recover.
  client.WaitUntilGone("sandbox-confirm");
  client.Kill();
  client.Start();
  WaitForStored("gold", kGold + 100);
  client.Kill();
  client.Start();
  ExpectGoldAfterRelaunch(kGold + 100);
}

TEST_F(Market, APackBoughtWhileTheServerIsDownArrivesAfterTheNextLaunch) {
  // The rooms stay up, so that no popup reports the lost connection.
  support::Server rooms;
  client.Quit();
  // Splits the client's connections: web requests go to `server`, which the test stops, and rooms
  // to `rooms`, which stays up.
  client.options.arguments = {"--web-base", server.WebBase(), "--rooms", rooms.RoomAddress()};
  client.Start();
  EnterWithEnergy(3);
  server.Stop();

  // Both are paid when asked for, and wait with the pack for the service.
  client.Tap("energy-refill");
  client.Tap("energy-pack-buy");
  // The refill's price and the first energy pack's. With the gold pack the screen reaches 250 - 40
  // + 100 = 310 while the server is down.
  const int paid = 15 + 25;
  client.Tap("market-black");
  client.WaitFor("offers-empty");
  client.Tap("market-bundles");
  client.WaitFor("bundles-empty");
  client.Tap("market-gold");
  BuyFirstPack();
  client.WaitForText("gold", std::to_string(kGold - paid + 100));
  client.Quit();

  server.Start();
  // With the client closed and the service back, nothing has arrived yet, so the change to 310
  // must come from the next launch.
  EXPECT_EQ(web.Profile(account)["gold"], kGold);
  client.Start();
  // No two of the three operations add up to 310, so all have landed once it is stored and the
  // checks below need no wait.
  WaitForStored("gold", kGold - paid + 100);
  EXPECT_EQ(web.Energy(account), 10);
  EXPECT_GE(web.Post("player/energy/get", {{"email", account}})["data"]["energy_pack"], 0);
}

TEST_F(Market, EnergyComesFromAVideoARefillAndAPack) {
  EnterWithEnergy(3);
  client.Tap("energy-video");
  client.WaitForText("energy", "4/10");
  EXPECT_EQ(web.Energy(account), 4);

  client.Tap("energy-refill");
  client.WaitFor("energy-full");
  EXPECT_FALSE(client.Sees("energy-refill"));
  EXPECT_EQ(web.Energy(account), 10);
  WaitForStored("gold", kGold - 15);

  client.Tap("energy-pack-buy", 2);
  client.Tap("market-cash");
  WaitForStored("gold", kGold - 15 - 200);
  client.Tap("market-energy");
  client.WaitForText("Energy Pack Active");
  // Only 250 - 15 - 200 = 35 gold is left, too little for this pack.
  client.Tap("energy-pack-buy", 1);
  client.WaitFor("need-gold-text");
}

TEST_F(Market, AVideoPaysOnlyWhenWatchedToItsEnd) {
  Enter();
  Open("market-gold");
  client.Tap("pack-video");
  client.Tap("ad-close");
  client.Tap("pack-video");
  // The first video was closed early and the second left to run: 260 means one payment, 270 would
  // mean two.
  WaitForStored("gold", kGold + 10);
  client.Tap("tab-home");
  client.Tap("video-cash");
  WaitForStored("cash", kCash + 200);
  WaitForStored("gold", kGold + 10);
}

TEST_F(Market, OffersAndBundlesAreChargedOnceAndEquipped) {
  ChangeTable("market/offers.json", [](json& offers) {
    // A ValueType of 1 is charged in cash and 0 in gold, as the balances below bear out.
    offers = json::parse(R"([{"ItemID": "MP9", "ItemType": 0, "ValueType": 1, "Cost": 1350},
                             {"ItemID": "FuseGrenade", "ItemType": 1, "ValueType": 0, "Cost": 30},
                             {"ItemID": "Joker", "ItemType": 2, "ValueType": 1, "Cost": 600},
                             {"ItemID": "JokerMask", "ItemType": 4, "ValueType": 1, "Cost": 100}])");
  });
  Enter();
  Open("market-black");
  client.WaitFor("offer-buy", 3);
  for (int bought = 0; bought < 3; ++bought) {
    client.Tap("offer-buy");
    // Waits for one more sold mark, counted from 0, so that the next tap finds an offer still for
    // sale.
    client.WaitFor("offer-purchased", bought);
  }
  EXPECT_FALSE(client.Sees("offer-buy")) << "the mask came with its character";
  client.WaitUntil("the service to offer them as bought", [&] {
    const json offers = web.Post("blackmarket/get", {{"email", account}})["data"];
    return std::ranges::count_if(offers, [](const json& offer) { return offer["Purchased"] == true; }) == 3;
  });

  client.Tap("market-bundles");
  EXPECT_EQ(client.Text("bundle-level"), "Unlock At Level 4");
  client.TryTap("bundle-buy", 1);
  client.Tap("bundle-buy");
  client.WaitFor("bundle-purchased");
  // Cash falls to 4050 without the mask's 100, and gold to 100 after the grenade's 30 and one
  // bundle's 120. The tap on the second bundle must cost nothing.
  WaitForStored("cash", kCash - 1350 - 600);
  WaitForStored("gold", kGold - 30 - 120);
  client.WaitUntil("the bundle on the server",
                   [&] { return web.Data(account)["purchasedBundleIDList"] == json{"bundle_raider"}; });

  const json data = web.Data(account);
  EXPECT_EQ(data["CurrentWeaponIDList"], (json{"MP9", "FiveSevenB", "Knife", "FuseGrenade"}));
  EXPECT_EQ(data["purchasedGunList"].size(), 4u) << "the bundle's gun was already owned";
  EXPECT_EQ(data["grenadeData"].back()["id"], "FuseGrenade");
  EXPECT_EQ(data["purchasedTextureIDList"].back(), "SkinWoodland");
  EXPECT_EQ(data["CurrentCharacterID"], "Joker");
  EXPECT_EQ(data["CurrentJacketID"], "JokerJacket");
  EXPECT_EQ(data["CurrentMaskID"], "JokerMask");
}

TEST_F(Market, TheInterstitialKeepsItsRhythmAndFollowsAMatch) {
  SetAds({{"counterBeforeAdShow", 3}});
  Enter();
  for (int change = 1; change <= 8; ++change) {
    const bool toMarket = change % 2 == 1;
    client.Tap(toMarket ? "tab-gold" : "tab-home");
    client.WaitFor(toMarket ? "market-gold" : "quick-match");
    EXPECT_EQ(client.Sees("ad-banner"), toMarket);
    // With the counter at 3 the ad comes at changes 4 and 7, once on the home page and once in the
    // market. The banner belongs to the market alone.
    EXPECT_EQ(client.Sees("ad-interstitial"), change == 4 || change == 7) << "change " << change;
  }

  CreateRoom(client, {});
  client.Tap("ready");
  client.Tap("exit");
  client.WaitForScene("PlayerProfile");
  client.Tap("ad-close");
  client.Tap("tab-gold");
}

TEST_F(Market, TheServiceSwitchesEachKindOfAdOff) {
  SetAds({{"counterBeforeAdShow", 0},
          {"showInterstialAds", false},
          {"showBannerAds", false},
          {"showRewardAds", false}});
  Enter();
  client.Tap("tab-gold");
  client.WaitFor("pack-video");
  EXPECT_FALSE(client.Sees("ad-interstitial"));
  // The button stays when reward ads are off, but a tap on it may neither open a video nor pay:
  // gold remains 250.
  client.Tap("pack-video");
  client.Tap("market-cash");
  EXPECT_FALSE(client.Sees("ad-close"));
  EXPECT_FALSE(client.Sees("ad-banner"));
  EXPECT_EQ(client.Text("gold"), std::to_string(kGold));
}

}  // namespace
}  // namespace playtest
