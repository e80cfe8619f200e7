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

// How a pack that waits for the service, with the profile that pays for it, is spoilt in the outbox's file.
enum class Spoilt { ThePacksEntry, TheProfilesEntry, CutShortInThePack };

class DamagedOutbox : public RelayedGuest, public testing::WithParamInterface<Spoilt> {};

// Every entry that reads still goes; one that does not is lost, and what it was charged is given back.
TEST_P(DamagedOutbox, KeepsEveryEntryThatReads) {
  constexpr int kPackGold = 25;
  const int gold = web.Profile(account)["gold"];
  relay.Refuse("player/energy/pack");
  relay.Refuse("player/profile/set");
  client.Tap("tab-energy");
  client.Tap("energy-pack-buy");
  const auto outbox = client.data.Path() / "outbox.json";
  const auto isWaiting = [&](const json& entry) { return entry["path"] == "/api/v1/player/energy/pack"; };
  client.WaitUntil("the pack in the file", [&] {
    return engine::ReadFile(outbox).value_or("").find("energy/pack") != std::string::npos;
  });
  client.Quit();
  json entries = json::parse(engine::ReadFile(outbox).value());
  ASSERT_EQ(entries.size(), 2u) << entries;
  // The pack's entry last, as the file is cut short there, before its closing brace.
  std::ranges::stable_partition(entries, [&](const json& entry) { return !isWaiting(entry); });
  std::string damaged;
  switch (GetParam()) {
    case Spoilt::ThePacksEntry:
      entries[1]["fields"] = "spoilt";
      damaged = entries.dump();
      break;
    case Spoilt::TheProfilesEntry:
      entries[0]["fields"] = "spoilt";
      damaged = entries.dump();
      break;
    case Spoilt::CutShortInThePack:
      damaged = entries.dump();
      damaged.resize(damaged.size() - 2);
      break;
  }
  engine::ReplaceFile(outbox, damaged);

  relay.Admit("player/energy/pack");
  relay.Admit("player/profile/set");
  client.Start();
  WaitForHome(client);
  const bool isPackKept = GetParam() == Spoilt::TheProfilesEntry;
  const int due = isPackKept ? gold - kPackGold : gold;
  client.WaitForText("gold", std::to_string(due));
  client.WaitUntil("the service to hold it", [&] { return web.Profile(account)["gold"] == due; });
  const json energy = web.Post("player/energy/get", {{"email", account}})["data"];
  EXPECT_EQ(energy["energy_pack"] >= 0, isPackKept);
  EXPECT_EQ(relay.Relayed("player/energy/pack"), isPackKept ? 1 : 0);
  EXPECT_THAT(client.Log(), HasSubstr("cannot be read, and is lost"));
  client.Quit();
  EXPECT_EQ(web.Profile(account)["gold"], due) << "given back once";
}

std::string NameOf(const testing::TestParamInfo<Spoilt>& info) {
  constexpr const char* kNames[] = {"ThePacksEntry", "TheProfilesEntry", "CutShortInThePack"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(UnreadableRecords, DamagedOutbox,
                         testing::Values(Spoilt::ThePacksEntry, Spoilt::TheProfilesEntry,
                                         Spoilt::CutShortInThePack),
                         NameOf);

}  // namespace
}  // namespace playtest
