#include "server/web/tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "protocol/assets.h"
#include "support/server_files.h"

namespace server {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

std::string FaultOf(const support::ChangedAssets& assets) try {
  const Tables tables{assets.Path()};
  return "";
} catch (const std::runtime_error& error) {
  return error.what();
}

json Shipped(const std::string& file) {
  return json::parse(std::ifstream(protocol::AssetsDirectory() / file));
}

TEST(Tables, NamesTheFileAndEntryOfAFault) {
  struct Case {
    std::string file, pointer;
    json value;
    std::string named;
  };
  const Case cases[] = {
      {"store/guns.json", "/0/MinDamage", 40, "M4A1"},
      {"store/guns.json", "/0/BaseRange", 38, "with any accessories"},
      {"store/guns.json", "/1/CurrentBulletID", "", "M4A2"},
      {"store/guns.json", "/1/AvilableTextures/1", "SkinMissing", "SkinMissing"},
      {"store/masks.json", "/1/ItemID", "M4A1", "M4A1"},
      {"store/masks.json", "/1/Cost", "cheap", "CaptainMask"},
      {"store/knives.json", "/0", 5, "entry 1"},
      {"store/characters.json", "/1/MaskID", "CaptainJacket", "Captain"},
      {"market/bundles.json", "/0/localBundleItems/0/itemCategory", 10, "bundle_raider"},
      {"market/offers.json", "/0/ItemType", 1, "MP9"},
      {"missions.json", "/0/RewardType", 2, "Heads Up"},
      {"levels.json", "/ranks/3/expRequired", 1, "expRequired"},
      {"kill_signs.json", "/killSignList/2/id", 20, "position"},
      {"banners.json", "/0/picture", "nothing", "Daily Missions"},
      {"new_player.json", "/player_data/purchasedGunList/0/currentTextureID", "", "skins.json"},
      {"service.json", "/other/rateUsAfterNoTimes", 0, "rateUsAfterNoTimes"},
  };
  for (const Case& wrong : cases) {
    const support::ChangedAssets assets;
    assets.Edit(wrong.file, [&](json& table) { table[json::json_pointer(wrong.pointer)] = wrong.value; });
    EXPECT_THAT(FaultOf(assets), AllOf(testing::StartsWith(wrong.file), HasSubstr(wrong.named)));
  }
  const support::ChangedAssets assets;
  std::ofstream(assets.Path() / "levels.json") << "{\n[";
  EXPECT_THAT(FaultOf(assets), AllOf(HasSubstr("levels.json"), HasSubstr("line 2")));
}

TEST(Tables, ChangesTheVersionOfAChangedSetAlone) {
  const support::ChangedAssets assets;
  assets.Edit("store/guns.json", [](json& guns) { guns[3]["Cost"] = 1; });
  assets.Edit("store/masks.json", [](json&) {});  // only its layout
  const Tables before(protocol::AssetsDirectory()), after(assets.Path());
  for (std::size_t set = 0; set < before.sets.size(); ++set) {
    const std::string_view name = before.sets[set].versionMember;
    EXPECT_EQ(before.sets[set].version != after.sets[set].version, name == "store_gun_version") << name;
  }
}

TEST(Tables, LetANewPlayerBuyOneOfEverything) {
  const json profile = Shipped("new_player.json")["player_profile"];
  int purse[] = {profile["gold"], profile["cash"]};
  const auto buyFirst = [&](const std::string& file, const char* level, const char* currency,
                            const char* price) {
    for (const json& item : Shipped(file)) {
      if (item[level] > 0 || item[price] == 0) continue;
      return (purse[item[currency].get<int>()] -= item[price].get<int>()) >= 0;
    }
    return false;
  };
  for (const std::string set : {"guns", "grenades", "scopes", "characters", "masks"}) {
    EXPECT_TRUE(buyFirst("store/" + set + ".json", "ItemLevelToUnlock", "ValueType", "Cost")) << set;
  }
  EXPECT_TRUE(buyFirst("market/bundles.json", "levelToUnlock", "costType", "bundlePrice"));
}

}  // namespace
}  // namespace server
