/*
 * Buys, equips and removes items in the store and compares three views of the result: the buttons
 * on screen, the account on the web service and the outfit that another player sees. The fixture's
 * helpers tap through shelves and wait for the button text that tells an item's state. Accounts
 * are changed while the client is not running, and a move to a new device strips its local records
 * so that what it shows next must come from the service. The last tests fill the player data close
 * to the size limit, to see whether a purchase is kept or refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/files.h"
#include "game/data/player_data.h"
#include "game/data/web.h"
#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "playtests/library/soldier.h"
#include "support/web_client.h"

namespace playtest {
namespace {

class Shopping : public testing::Test {
 protected:
  // A full-screen ad may come with any change of screen.
  void Tap(const std::string& name, int index = 0) {
    // Each poll closes an ad if there is one and then tries the button, so an ad that turns up
    // between two polls cannot block the tap for good.
    client.WaitUntil("a tap on " + name, [&] {
      client.TryTap("ad-close");
      return client.TryTap(name, index);
    });
  }

  void Walk(const std::vector<std::string>& buttons) {
    for (const std::string& name : buttons) Tap(name);
  }

  // Waits for the title before reading the button, which could otherwise still belong to the item
  // chosen before. The button is BUY for an item not owned, EQUIPE for one owned but not worn,
  // INUSE for one worn and LOCKED for one not yet on offer.
  void Choose(int index, const std::string& title, const std::string& button) {
    Tap("item", index);
    client.WaitForText("item-title", title);
    EXPECT_EQ(client.Text("buy"), button) << title;
  }

  // Serves for buying and for equipping an owned item, as both end with the button at INUSE.
  void Take(int index, const std::string& title, const std::string& button = "BUY") {
    Choose(index, title, button);
    Tap("buy");
    client.WaitForText("buy", "INUSE");
  }

  // Polls, because the client's change reaches the service some time after the screen shows it.
  // `pointer` is a JSON pointer such as "/CurrentMaskID".
  void WaitForStored(const std::string& pointer, const nlohmann::json& value) {
    const nlohmann::json::json_pointer member(pointer);
    client.WaitUntil(pointer + " on the server", [&] { return web.Data(account)[member] == value; });
  }

  // With nothing of the old device but who the player is.
  void MoveToNewDevice() {
    // The client has to be stopped first, or it could write its settings over the edited file.
    client.Quit();
    const auto path = client.data.Path() / "settings.json";
    auto settings = nlohmann::json::parse(std::ifstream(path));
    // Drops the settings whose value is a string holding a JSON object and keeps the rest. `erase`
    // returns the entry after the removed one, so the loop advances once either way.
    for (auto entry = settings.begin(); entry != settings.end();) {
      const bool isRecord = entry->is_string() && entry->get<std::string>().starts_with('{');
      entry = isRecord ? settings.erase(entry) : std::next(entry);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // client starts.
    std::ofstream(path) << settings;
    client.Start();
    WaitForHome(client);
  }

  support::Server server;
  support::WebClient web{server.WebBase()};
  Soldier client{server};
  // Comes last because its initialiser drives the client through to the home screen, which needs
  // the server and the client above.
  std::string account = ReachHome(client);
};

TEST_F(Shopping, PurchasesAreChargedOnceKeptAndSeenByOthers) {
  client.Quit();
  web.ChangeProfile(account, {{"cash", 10000}, {"CurrentRank", 2}, {"PreviousRank", 2}});
  client.Start();
  Walk({"store", "store-weapons", "store-grenade"});
  Take(1, "Sea Fret");
  Tap("store-rifle");
  Take(3, "Brigand");
  Tap("upgrade");
  Take(0, "Hush Can");
  Walk({"back", "back", "store-characters"});
  Take(1, "Marshal Vane");
  Walk({"store-wearables", "store-mask"});
  Take(2, "Rebreather");
  // The five purchases cost 5400, which leaves 4600.
  constexpr int kCashLeft = 10000 - 600 - 1500 - 400 - 2000 - 900;
  // The mask was bought last. It and the charges must be on the service before the local records
  // are dropped, or a purchase still waiting to be sent would be lost with them.
  WaitForStored("/CurrentMaskID", "DrHydroMask");
  client.WaitUntil("the charges on the server", [&] { return web.Profile(account)["cash"] == kCashLeft; });

  MoveToNewDevice();
  Walk({"store", "store-weapons", "store-grenade"});
  Choose(1, "Sea Fret", "INUSE");
  Tap("store-rifle");
  // Swaps to another owned rifle and back, which must cost nothing and add no gun; the silencer
  // must still be on the Brigand afterwards.
  Take(0, "Warden", "EQUIPE");
  Take(3, "Brigand", "EQUIPE");
  Tap("upgrade");
  Choose(0, "Hush Can", "INUSE");
  Walk({"back", "back", "store-characters"});
  Choose(1, "Marshal Vane", "INUSE");
  Walk({"store-wearables", "store-mask"});
  Choose(2, "Rebreather", "INUSE");
  EXPECT_EQ(client.Text("cash"), std::to_string(kCashLeft));
  // Two guns that a new account owns, plus the one bought.
  EXPECT_EQ(web.Data(account)["purchasedGunList"].size(), 3u);

  Walk({"back", "back", "back"});
  // Home counts as reached in a poll that finds no ad to close and sees the button.
  client.WaitUntil("the home screen",
                   [&] { return !client.TryTap("ad-close") && client.Sees("quick-match"); });
  CreateRoom(client);
  client.Spawn();
  Soldier other(server);
  ReachHome(other, "Bea");
  JoinByName(other);
  other.Spawn();
  // The outfit lists ids, not store titles: the Brigand is "AK47" and the Rebreather
  // "DrHydroMask".
  other.WaitToSee(client, "the new outfit", [](const driver::Player& ada) {
    return std::ranges::all_of(
        std::array{"Captain", "CaptainJacket", "DrHydroMask", "AK47", "Silencer", "SmokeGrenade"},
        [&](const char* id) { return std::ranges::count(ada.outfit, id) == 1; });
  });
}

TEST_F(Shopping, LockedAndUnaffordableItemsStayInTheStore) {
  client.Quit();
  // One less than the Brigand's price of 1500.
  web.ChangeProfile(account, {{"cash", 1499}});
  client.Start();
  Walk({"store", "store-weapons", "store-rifle"});
  Choose(1, "Warden Scout", "LOCKED");
  EXPECT_FALSE(client.Find("buy")->enabled);
  EXPECT_FALSE(client.Sees("price"));

  Choose(3, "Brigand", "BUY");
  Tap("buy");
  client.WaitFor("need-cash-text");
  Tap("popup-close");
  EXPECT_EQ(client.Text("buy"), "BUY");
  EXPECT_EQ(client.Text("cash"), "1499");
  Choose(0, "Warden", "INUSE");
  EXPECT_EQ(web.Data(account)["purchasedGunList"].size(), 2u);
}

TEST_F(Shopping, AnAccessoryThatWasTakenOffStaysOff) {
  Walk({"store", "store-weapons", "upgrade"});
  Take(0, "Hush Can");
  // Searches the list's compact text, which has no spaces. The closing quote in the pattern keeps
  // an id such as "Silencer1" from matching.
  const auto isFitted = [&] {
    return web.Data(account)["purchasedGunList"].dump().find(R"("currentSilencerID":"Silencer")") !=
           std::string::npos;
  };
  client.WaitUntil("the silencer on the server", isFitted);
  Tap("remove");
  client.WaitUntil("its removal on the server", [&] { return !isFitted(); });

  MoveToNewDevice();
  Walk({"store", "store-weapons", "upgrade"});
  // EQUIPE, not BUY: the silencer is still owned, and the new device has not put it back on.
  Choose(0, "Hush Can", "EQUIPE");
}

// Player data with one list filled so far that its post is as long as the service takes, less `spare` bytes.
nlohmann::json NearlyFull(nlohmann::json data, const std::string& account, const std::string& list,
                          const std::function<std::string(int)>& id, std::size_t spare) {
  constexpr std::size_t kLargestBody = 512 << 10;
  // Refills the list with `count` ids and returns the length of the whole encoded post. It changes
  // `data`, so the list stays as the latest call left it.
  const auto bytes = [&](int count) {
    data[list] = nlohmann::json::array();
    for (int number = 0; number < count; ++number) data[list].push_back(id(number));
    return support::ScrambledForm({{"email", account}, {"data", data.dump()}}).size();
  };
  // One entry's size is measured as the difference between 1000 and 999 entries, in encoded form,
  // since encoding can lengthen the text.
  const std::size_t empty = bytes(0), each = bytes(1000) - bytes(999);
  // A first estimate. With 4288 bytes when empty, 20 an entry and 100 to spare, it would be 519900
  // / 20 = 25995. The loop below steps down while that is too long, and its last check leaves the
  // list filled with the final count, ready to return.
  int count = static_cast<int>((kLargestBody - spare - empty) / each);
  while (bytes(count) > kLargestBody - spare) --count;
  return data;
}

// An account from an older build, whose equips added their ids again each time, shrinks once the device
// posts it, and a purchase that would have made it more than the service takes is kept.
TEST_F(Shopping, EquippingOwnedItemsAddsNothingAndSuchListsShrink) {
  client.Quit();
  web.ChangeProfile(account, {{"cash", 10000}});
  const nlohmann::json data = web.Data(account);
  const std::string mask = data["purchasedMaskIDList"].at(0);
  web.Post("player/data/set",
           {{"email", account},
            {"data", NearlyFull(
                         data, account, "purchasedMaskIDList", [&](int) { return std::string(mask); }, 100)
                         .dump()}});
  // Makes sure that the service accepted the long list; otherwise the shrinking below would prove
  // nothing.
  ASSERT_GT(web.Data(account)["purchasedMaskIDList"].size(), 1000u);
  client.Start();
  Walk({"store", "store-weapons", "store-rifle"});
  Take(3, "Brigand");
  client.WaitUntil("the rifle on the server", [&] {
    return web.Data(account)["purchasedGunList"].dump().find(R"("gunID":"AK47")") != std::string::npos;
  });
  // The rifle was charged once: 10000 - 1500.
  EXPECT_EQ(web.Profile(account)["cash"], 8500);
  EXPECT_EQ(web.Data(account)["purchasedMaskIDList"], nlohmann::json::array({mask}));

  Walk({"back", "store-characters"});
  // Taken before the purchase, so the count at the end shows that one character was added and that
  // the two equips after it added none.
  const auto characters = web.Data(account)["purchasedCharacterIDList"];
  Take(1, "Marshal Vane");
  Take(0, "Rook", "EQUIPE");
  Take(1, "Marshal Vane", "EQUIPE");
  // The last equip has to arrive before the list is counted, or a late duplicate would be missed.
  WaitForStored("/CurrentCharacterID", "Captain");
  EXPECT_EQ(web.Data(account)["purchasedCharacterIDList"].size(), characters.size() + 1);
}

// The account's player data, filled with bundles that the game does not know until what the device would post
// of it, as the device itself measures that, comes within `spare` bytes of the most that it may post.
std::string FullAsTheDeviceMeasures(const nlohmann::json& stored, const std::string& account,
                                    std::size_t spare) {
  using namespace Tamrick::Dunmere;
  using engine::FromJson, engine::ToJson;
  PlayerData data = FromJson<PlayerData>(stored.dump()).value();
  // Puts that many made-up ids in the list and measures the post. The numbers are padded to six
  // digits, so all ids are equally long and the size grows steadily with the count, which the
  // search below relies on.
  const auto posted = [&](std::size_t bundles) {
    data.purchasedBundleIDList.clear();
    for (std::size_t number = 0; number < bundles; ++number)
      data.purchasedBundleIDList.push_back(fmt::format("bundle{:06}", number));
    return PostedBytes({WebField("email", account), WebField("data", ToJson(data))});
  };
  // A binary search: `over` stays a count that is too large and `fits` moves up to counts that are
  // within the limit. The first middle is 50000, and the loop ends when the two are neighbours.
  std::size_t fits = 0, over = 100'000;
  EXPECT_GT(posted(over), kMostPostedBytes);
  while (over - fits > 1) {
    const std::size_t middle = (fits + over) / 2;
    (posted(middle) <= kMostPostedBytes - spare ? fits : over) = middle;
  }
  // The last count tried may have been the one that was too large, so the list is filled again
  // with the count that fits.
  posted(fits);
  return ToJson(data);
}

// Records so full that a purchase would make the player data more than the service takes: nothing is
// charged, the player is told, and a relaunch changes nothing.
TEST_F(Shopping, APurchaseThatThePlayerDataCouldNotCarryIsRefusedAndChargesNothing) {
  client.Quit();
  web.ChangeProfile(account, {{"cash", 10000}});
  // Leaves at most about 1024 bytes, too little for what buying the rifle adds to the player data.
  const std::string full = FullAsTheDeviceMeasures(web.Data(account), account, 1 << 10);
  web.Post("player/data/set", {{"email", account}, {"data", full}});
  ASSERT_GT(web.Data(account)["purchasedBundleIDList"].size(), 1000u) << "the service took it";
  const auto isOwned = [&] {
    return web.Data(account)["purchasedGunList"].dump().find(R"("gunID":"AK47")") != std::string::npos;
  };
  // Ends by quitting the client, so each call needs a start before it.
  const auto tryToBuy = [&] {
    Walk({"store", "store-weapons", "store-rifle"});
    Choose(3, "Brigand", "BUY");
    Tap("buy");
    client.WaitForText("item-level", "Not bought: your records are full");
    EXPECT_EQ(client.Text("buy"), "BUY");
    EXPECT_EQ(client.Text("cash"), "10000");
    // A missing outbox file counts as empty. The wait matters because a charge still queued could
    // reach the service after the checks below had passed.
    client.WaitUntil("nothing left to send", [&] {
      return engine::ReadFile(client.data.Path() / "outbox.json").value_or("[]") == "[]";
    });
    EXPECT_EQ(web.Profile(account)["cash"], 10000);
    EXPECT_FALSE(isOwned());
    client.Quit();
  };
  client.Start();
  tryToBuy();
  // The second round shows that the relaunch neither completed the refused purchase nor charged
  // for it.
  client.Start();
  tryToBuy();
}

}  // namespace
}  // namespace playtest
