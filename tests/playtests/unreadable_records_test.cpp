#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "playtests/library/relayed_guest.h"

namespace playtest {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr char kGoldLeft[] = "130";  // of a new player's, once the first bundle is bought

// A guest who has bought the first bundle, and records that something has spoilt since.
class UnreadableRecords : public RelayedGuest {
 protected:
  void ExpectTheBundleOwnedOnce() {
    client.WaitForText("gold", kGoldLeft);
    client.Tap("tab-gold");
    client.Tap("market-bundles");
    client.WaitFor("bundle-purchased");
  }
};

// As an older service, which checked only the standing fields, would have stored them.
TEST_F(UnreadableRecords, OfTheAccountGiveWayToTheDevicesOwn) {
  BuyTheFirstBundle();
  client.WaitUntil("every post at the service", [&] {
    return engine::ReadFile(client.data.Path() / "outbox.json").value_or("[]") == "[]";
  });
  client.Quit();
  support::PatchStoredRecords(server.data.Path(), "profile", {{"gold", "lots"}});
  support::PatchStoredRecords(server.data.Path(), "player_data", {{"purchasedGunList", "all of them"}});

  for (int launch = 0; launch < 2; ++launch) {
    client.Start();
    WaitForHome(client);
    ExpectTheBundleOwnedOnce();
    EXPECT_THAT(client.Log(), HasSubstr("gold"));
    EXPECT_THAT(client.Log(), HasSubstr("purchasedGunList"));
    client.Quit();
  }
}

TEST_F(UnreadableRecords, OfTheOutboxAreSentAgainFromTheDevicesOwn) {
  relay.Refuse("player/data/set");
  BuyTheFirstBundle();
  client.WaitUntil("the device's copy", [&] {
    return engine::ReadFile(client.data.Path() / "settings.json").value_or("").find("bundle_raider") !=
           std::string::npos;
  });
  client.WaitUntil("a refused post", [&] { return relay.Refusals("player/data/set") > 0; });
  client.Kill();
  engine::ReplaceFile(client.data.Path() / "outbox.json", "[{\"path\":");

  relay.Admit("player/data/set");
  client.Start();
  WaitForHome(client);
  ExpectTheBundleOwnedOnce();
  client.Quit();
  EXPECT_EQ(web.Profile(account)["gold"], std::stoi(kGoldLeft));
  EXPECT_EQ(web.Data(account)["purchasedBundleIDList"], json{"bundle_raider"});
}

}  // namespace
}  // namespace playtest
