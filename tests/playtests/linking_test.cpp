#include <gtest/gtest.h>

#include "playtests/library/relayed_guest.h"
#include "playtests/library/sign_up.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kGold = 4321, kBundlePrice = 120;
constexpr char kMove[] = "player/email/replace";

enum class Then { GoesOn, IsKilled };

// A guest with a fortune links a social account, through a relay that loses or refuses what the test says.
class Linking : public RelayedGuest {
 protected:
  void SetUp() override {
    client.Quit();
    web.ChangeProfile(account, {{"gold", kGold}});
    client.Start();
    WaitForHome(client);
  }

  static void BeginLink(Client& device) {
    device.Tap("tab-settings");
    device.Tap("settings-account");
    device.Tap("link-account");
    LogInSocially(device, "Ada Byron", "a long passphrase");
  }

  // Another device has linked the same social account, so that it has progress of its own.
  std::string LinkElsewhere() {
    Client other(server);
    const std::string guest = ReachHome(other, "Bo");
    BeginLink(other);
    return LinkedAccount(other, guest);
  }

  // After a restart when the game was killed; the account that the device ends on.
  std::string GoOn(Then then) {
    if (then == Then::IsKilled) {
      client.Kill();
      relay.Admit(kMove);
      relay.Admit(refused);
      client.Start();
    }
    std::string linked;
    client.WaitUntil("the link", [&] { return (linked = StoredSetting(client, "email_ID")) != account; });
    if (then == Then::GoesOn) client.Tap("tab-home");
    WaitForHome(client);
    return linked;
  }

  std::string refused = kMove;
};

class LosingTheMove : public Linking, public testing::WithParamInterface<Then> {};

// The service moves the guest's records, and its answer never arrives. What the player buys meanwhile goes
// to the linked account too.
TEST_P(LosingTheMove, LeavesTheDeviceOnTheAccountThatHoldsItsRecords) {
  relay.Hold(kMove);
  BeginLink(client);
  client.WaitUntil("the move", [&] { return relay.Holds(kMove) > 0; });
  client.Tap("tab-home");
  BuyTheFirstBundle();
  // A kill that came sooner would take the whole purchase with it. The device's own copy of its records is
  // written after the outbox.
  client.WaitUntil("the purchase on the disk", [&] {
    return StoredSetting(client, "PlayerData").find("bundle_raider") != std::string::npos;
  });

  const std::string linked = GoOn(GetParam());
  client.WaitForText("gold", std::to_string(kGold - kBundlePrice));
  client.Quit();
  EXPECT_EQ(web.Profile(linked)["gold"], kGold - kBundlePrice);
  EXPECT_EQ(web.Data(linked)["purchasedBundleIDList"], json{"bundle_raider"});
  EXPECT_EQ(web.Data(linked)["IsGuestUser"], false);

  client.Start();
  WaitForHome(client);
  client.WaitForText("gold", std::to_string(kGold - kBundlePrice));
}

INSTANTIATE_TEST_SUITE_P(Linking, LosingTheMove, testing::Values(Then::GoesOn, Then::IsKilled),
                         [](const auto& info) { return info.param == Then::GoesOn ? "GoingOn" : "Killed"; });

// The move never reaches the service, so the guest keeps its records, and the device the guest's account.
TEST_F(Linking, ARefusedMoveLeavesTheDeviceWithTheGuestsAccount) {
  relay.Refuse(kMove);
  BeginLink(client);
  client.WaitFor("link-failed");
  client.Tap("popup-close");
  client.Tap("tab-home");
  BuyTheFirstBundle();
  client.Restart();
  WaitForHome(client);
  client.WaitForText("gold", std::to_string(kGold - kBundlePrice));
  EXPECT_EQ(StoredSetting(client, "email_ID"), account);
  client.Quit();
  EXPECT_EQ(web.Data(account)["purchasedBundleIDList"], json{"bundle_raider"});
}

struct Obstacle {
  const char* post;
  bool isHeld;  // its answer is lost, where otherwise the post is refused
  Then then;
};

class KeepingTheDevice : public Linking, public testing::WithParamInterface<Obstacle> {};

// The device's profile and player data replace the account's, each of them through a post that is lost or
// refused for a while.
TEST_P(KeepingTheDevice, PutsBothOfItsRecordsOnTheAccount) {
  const auto [post, isHeld, then] = GetParam();
  client.Quit();
  web.ChangeData(account, {{"purchasedBundleIDList", {"bundle_raider"}}});
  const std::string other = LinkElsewhere();
  client.Start();
  WaitForHome(client);

  BeginLink(client);
  refused = post;
  isHeld ? relay.Hold(post) : relay.Refuse(post);
  client.Tap("link-keep-device");
  client.WaitUntil("the obstacle", [&] { return relay.Holds(post) + relay.Refusals(post) > 0; });
  if (then == Then::GoesOn) relay.Admit(post);

  EXPECT_EQ(GoOn(then), other);
  client.WaitForText("gold", std::to_string(kGold));
  client.Quit();
  EXPECT_EQ(web.Profile(other)["gold"], kGold);
  EXPECT_EQ(web.Data(other)["purchasedBundleIDList"], json{"bundle_raider"});
  EXPECT_EQ(web.Data(other)["IsGuestUser"], false);
}

// Which answer comes later at the restart: the service's status, after which the link is settled, or its
// refusal of the player data, which the outbox sends at launch.
enum class Late { Status, Refusal };

class RefusedAfterARestart : public Linking, public testing::WithParamInterface<Late> {};

// After a restart the service itself refuses the player data, which would leave the account with the device's
// profile beside its own player data: the link does not hold, and the device keeps the guest's account,
// whichever answer comes first.
TEST_P(RefusedAfterARestart, LeavesTheDeviceWithTheGuestsAccount) {
  client.Quit();
  const std::string other = LinkElsewhere();
  client.Start();
  WaitForHome(client);
  BeginLink(client);
  relay.Refuse("player/data/set");
  client.Tap("link-keep-device");
  client.WaitUntil("the refusal", [&] { return relay.Refusals("player/data/set") > 0; });
  client.Kill();

  const std::string refusal = protocol::Scramble(R"({"error":"no"})", protocol::kDefaultScrambleKey);
  relay.Refuse("player/data/set", {400, refusal});
  relay.Delay(GetParam() == Late::Status ? "gamedata/status" : "player/data/set",
              std::chrono::milliseconds(300));
  client.Start();
  WaitForHome(client);
  EXPECT_GT(relay.Refusals("player/data/set"), 1);
  EXPECT_EQ(StoredSetting(client, "email_ID"), account);
}

INSTANTIATE_TEST_SUITE_P(Linking, RefusedAfterARestart, testing::Values(Late::Status, Late::Refusal),
                         [](const auto& info) {
                           return info.param == Late::Status ? "StatusLate" : "RefusalLate";
                         });

// Energy is a row of the account at the service, apart from the records, and goes with them.
TEST_F(Linking, APackBoughtBeforeKeepingTheDeviceRunsOnTheLinkedAccount) {
  client.Quit();
  const std::string other = LinkElsewhere();
  client.Start();
  WaitForHome(client);
  client.Tap("tab-energy");
  client.Tap("energy-pack-buy", 2);  // a day's, for 200 gold
  client.WaitForText("Energy Pack Active");

  BeginLink(client);
  client.Tap("link-keep-device");
  EXPECT_EQ(GoOn(Then::GoesOn), other);
  const auto pack = [&](const std::string& id) {
    return web.Post("player/energy/get", {{"email", id}})["data"]["energy_pack_finish_after"].get<double>();
  };
  client.WaitUntil("the pack on the linked account", [&] { return pack(other) > 23 * 3600; });
  EXPECT_EQ(pack(account), 0) << "the guest's has gone with it";
  EXPECT_EQ(web.Profile(other)["gold"], kGold - 200);
  client.Restart();
  WaitForHome(client);
  client.Tap("tab-energy");
  client.WaitForText("Energy Pack Active");
}

INSTANTIATE_TEST_SUITE_P(Linking, KeepingTheDevice,
                         testing::Values(Obstacle{"player/profile/set", false, Then::GoesOn},
                                         Obstacle{"player/data/set", false, Then::GoesOn},
                                         Obstacle{"player/profile/set", true, Then::GoesOn},
                                         Obstacle{"player/data/set", true, Then::GoesOn},
                                         Obstacle{"player/profile/set", false, Then::IsKilled},
                                         Obstacle{"player/data/set", true, Then::IsKilled}),
                         [](const auto& info) {
                           const Obstacle& obstacle = info.param;
                           return std::string(std::string_view(obstacle.post).starts_with("player/data")
                                                  ? "Data"
                                                  : "Profile") +
                                  (obstacle.isHeld ? "Lost" : "Refused") +
                                  (obstacle.then == Then::GoesOn ? "" : "AndKilled");
                         });

}  // namespace
}  // namespace playtest
