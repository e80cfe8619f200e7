/*
 * Checks the data hub's item catalogue: resource paths, gun stats with accessories, downloads,
 * saved copies, unlocks and lookups. Where a catalogue set is tested, `apply` merges a JSON text
 * into the hub's items and `load` brings back copies from the stored settings. Items are changed
 * in place, so a reference taken before a merge shows its result.
 */
#include <gmock/gmock.h>

#include "game/data/catalogue_sets.h"
#include "game/data/local_copies.h"
#include "game/hub_test.h"

namespace Tamrick {
namespace {

class Catalogue : public HubTest {
 protected:
  // The url must be that of a set, as the search result is used without a check.
  static const CatalogueSet::Storage& Set(const Endpoint& url) {
    const auto sets = CatalogueSets();
    return std::ranges::find(sets, std::string_view(url.path), [](auto& set) { return set.url.path; })
        ->storage;
  }

  // The hub's own item and not a copy: what a test sets here is what the hub's lookups return.
  GunScriptableData& rifle = *hub.GetGun("M4A1");
};

TEST_F(Catalogue, ItemsNameTheirResources) {
  const std::pair<std::string, const char*> cases[] = {
      {rifle.StoreObjPath(), "Prefabs/UIPrefabs/UIGuns/M4A1"},
      {rifle.HandPrefabPath(), "Prefabs/PlayerHandsPrefab/GunPrefabs/M4A1"},
      {hub.GetWeapon("Knife")->StoreObjPath(), "Prefabs/UIPrefabs/Knife"},
      {hub.GetWeapon("DigiGrenade")->FullBodyPath(),
       "Prefabs/FullBodyWeaponPrefabs/Grenade_FullBody/DigiGrenade"},
      {hub.GetJacket("CaptainJacket")->HandPrefabPath(), "Prefabs/PlayerHandsPrefab/"},
      {rifle.CurrentTexture()->FullBodyPath(), "Textures/WeaponsTexture/GunsTexture/Plain/SkinFactory"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST_F(Catalogue, ACharacterFindsItsMaskOnceItExistsAndThenKeepsIt) {
  CharacterScriptableData stranger;
  stranger.MaskID = "Unheard";
  EXPECT_EQ(stranger.CharacterMask(), nullptr);
  stranger.MaskID = "GhostMask";
  EXPECT_EQ(stranger.CharacterMask(), hub.GetMask("GhostMask")) << "a failed lookup is tried again";
  // The mask found above is kept, so a new id no longer changes the answer.
  stranger.MaskID = "CaptainMask";
  EXPECT_EQ(stranger.CharacterMask(), hub.GetMask("GhostMask"));
}

TEST_F(Catalogue, AGunsStatsFollowWhatIsFitted) {
  ScopeData &dot = *hub.GetScopeData("RedDotSight"), &other = *hub.GetScopeData("RedDotSight1");
  SilencerData& silencer = *hub.GetSilencerData("Silencer");
  rifle.BaseDamage = 30;
  rifle.BaseRecoil = 1.5f;
  silencer.Damage = 5, silencer.Recoil = 2;
  dot.Damage = -2, dot.Recoil = 0;
  other.Damage = 10;

  rifle.SetCurrentSilencerID("Silencer");
  rifle.SetCurrentScopeID("RedDotSight");
  // Called twice to show that stats are rebuilt from the base and not added up: 30 + 5 - 2 is 33
  // both times, where adding again would give 36.
  rifle.SetData();
  rifle.SetData();
  EXPECT_EQ(rifle.Damage, 33);
  EXPECT_EQ(rifle.Recoil, 3.5f);
  EXPECT_TRUE(dot.IsInUse && dot.IsPurchased);

  // The old scope's deltas come off before the new one's go on: 33 + 2 + 10 is 45.
  rifle.AddAccessories(&other);
  EXPECT_EQ(rifle.Damage, 45);
  EXPECT_EQ(rifle.CurrentScope(), &other);
  EXPECT_FALSE(dot.IsInUse);

  rifle.AddAccessories(&other);
  EXPECT_EQ(rifle.Damage, 45) << "refitting takes the same deltas off and on";
  EXPECT_TRUE(other.IsInUse) << "it is on the gun still";

  // Only the silencer's 5 comes off, 45 to 40; the scope stays on.
  rifle.RemoveCurrentAccessories(&silencer);
  EXPECT_EQ(rifle.Damage, 40);
  EXPECT_EQ(rifle.CurrentSilencerID(), "");
  EXPECT_EQ(rifle.CurrentSilencer(), nullptr);

  rifle.SetCurrentScopeID("Silencer");
  EXPECT_EQ(rifle.CurrentScope(), nullptr) << "an id of another kind names no scope";
  EXPECT_FALSE(silencer.IsInUse);
}

TEST_F(Catalogue, StatsAtTheEndsOfTheirRangeComeBackWhenAnAccessoryIsTakenOff) {
  SilencerData& silencer = *hub.GetSilencerData("Silencer");
  rifle.BaseDamage = rifle.BaseRange = INT_MAX;
  // The damage sum fits an int, INT_MAX + INT_MIN being -1, but the range sum, INT_MAX + 5, does
  // not.
  silencer.Damage = INT_MIN, silencer.Range = 5;
  rifle.SetCurrentSilencerID("Silencer");
  rifle.SetData();
  EXPECT_EQ(rifle.Damage, -1);

  rifle.RemoveCurrentAccessories(&silencer);
  // Taking INT_MIN off again gives -1 + 2147483648, which is INT_MAX, though INT_MIN cannot be
  // negated as an int. For the range, subtracting 5 from a sum capped at INT_MAX would end 5
  // short.
  EXPECT_EQ(rifle.Damage, INT_MAX);
  EXPECT_EQ(rifle.Range, INT_MAX);
}

TEST_F(Catalogue, ADownloadIsMergedByIdOntoTheSameItems) {
  const size_t count = hub.gunList.size();
  const int omittedCost = hub.GetGun("AWP")->Cost;
  // One text holds several cases: an id that the hub lacks, an item with one field, and an item
  // with fields that a download may not set. The AWP is not in it and must keep its cost.
  ASSERT_TRUE(Set(Constants::GUN_GET_URL).apply(hub, R"([{"ItemID":"Unheard"}, {"ItemID":"AK47","Cost":7},
      {"ItemID":"M4A1","ItemName":"../x","BaseDamage":11,"Damage":99,"IsPurchased":true}])"));

  EXPECT_EQ(hub.gunList.size(), count);
  EXPECT_EQ(hub.GetGun("AK47")->Cost, 7);
  EXPECT_EQ(hub.GetGun("AWP")->Cost, omittedCost);
  // Damage follows the downloaded BaseDamage of 11; the 99 sent for Damage itself is dropped. The
  // player's weapon list sees the change because it holds the same item.
  EXPECT_EQ(playerData.CurrentWeaponList()[0]->Damage, 11);
  EXPECT_EQ(rifle.ItemName, "M4A1");
  EXPECT_FALSE(rifle.IsPurchased);
}

TEST_F(Catalogue, NoDownloadChangesWhatComesWithTheGame) {
  const auto own = [&] {
    const auto& captain = *hub.GetCharacter("Captain");
    // The tuple holds copies, so `before` does not change along with the items.
    return std::tuple(hub.GetGrenade("DigiGrenade")->Damage, hub.GetKnife("Knife")->FireTime,
                      hub.GetWeaponTextureData("SkinGold")->texturePath, captain.MaskID,
                      captain.GrenadeCapacity);
  };
  const auto before = own();
  // With a damage of 0, the comparison could pass on an item that had never been filled in.
  ASSERT_GT(std::get<0>(before), 0);
  // A download for these sets is accepted as well formed even though it alters none of the fields
  // compared here.
  EXPECT_TRUE(Set(Constants::GRENADE_GET_URL).apply(hub, R"([{"ItemID":"DigiGrenade","Damage":1}])"));
  EXPECT_TRUE(Set(Constants::KNIFE_GET_URL).apply(hub, R"([{"ItemID":"Knife","FireTime":9}])"));
  EXPECT_TRUE(Set(Constants::TEXTURE_GET_URL).apply(hub, R"([{"ItemID":"SkinGold","texturePath":"x"}])"));
  EXPECT_TRUE(Set(Constants::CHARACTER_GET_URL).apply(hub, R"([{"ItemID":"Captain","MaskID":"GhostMask"}])"));
  EXPECT_EQ(own(), before);
}

TEST_F(Catalogue, EverySetRefusesTextOfAnotherForm) {
  for (const CatalogueSet& set : CatalogueSets()) {
    // The texts fail at different depths: no JSON, JSON that is no array, an array of something
    // other than objects, and an array that is cut off.
    for (const char* text : {"", "null", "7", "[1]", "{}", R"([{"ItemID":"M4A1")"})
      EXPECT_FALSE(set.storage.apply(hub, text)) << set.url.path << " took " << text;
  }
}

TEST_F(Catalogue, AnItemSavedThroughItsBaseClassComesBackWhole) {
  rifle.BaseAccuracy = 13;
  // Saved through the base type on purpose: BaseAccuracy comes back only if the fields of the
  // actual type were written.
  const StoreScriptableData* item = &rifle;
  PlayerPrefSerialization::Save(item->ItemID, item);
  StoredSettings::SetString("AK47", "damaged");
  const int otherAccuracy = hub.GetGun("AK47")->BaseAccuracy;

  // Cleared so that the 13 can only come from the saved copy. The damaged copy of the other gun
  // must leave that gun as it was.
  rifle.BaseAccuracy = 0;
  Set(Constants::GUN_GET_URL).load(hub);
  EXPECT_EQ(rifle.BaseAccuracy, 13);
  EXPECT_EQ(hub.GetGun("AK47")->BaseAccuracy, otherAccuracy);
}

TEST_F(Catalogue, NoItemLeavesItsCopyAloneAndAnEmptyCopyIsNone) {
  PlayerPrefSerialization::Save("AK47", hub.GetGun("AK47"));
  const std::string copy = StoredSettings::GetString("AK47");
  ASSERT_FALSE(copy.empty());
  // The cast names the type, which a bare nullptr would not tell the template.
  PlayerPrefSerialization::Save("AK47", static_cast<const GunScriptableData*>(nullptr));
  EXPECT_EQ(StoredSettings::GetString("AK47"), copy);

  StoredSettings::SetString("AK47", "");
  EXPECT_FALSE(PlayerPrefSerialization::Load<GunScriptableData>("AK47"));
  EXPECT_FALSE(PlayerPrefSerialization::Load<GunScriptableData>("NeverSaved"));
}

TEST_F(Catalogue, ALevelUpUnlocksWhatLiesAboveTheLastAnnouncedLevel) {
  profile.PreviousRank = 100;
  profile.CurrentRank = 102;
  hub.GetGun("AWP")->ItemLevelToUnlock = 100;
  hub.GetGun("AKM")->ItemLevelToUnlock = 103;
  hub.GetKnife("Knife")->ItemLevelToUnlock = 101;
  hub.GetCharacter("Grim")->ItemLevelToUnlock = 102;
  rifle.ItemLevelToUnlock = 101;
  // The range leaves out the previous rank and takes in the current one: 101 and 102 are listed,
  // 100 and 103 are not. The knife is left out although its 101 lies within. ElementsAre also
  // fixes the order, the character before the gun.
  EXPECT_THAT(hub.ListOfUnlockItemInBetween(), testing::ElementsAre(hub.GetCharacter("Grim"), &rifle));
}

TEST_F(Catalogue, ALookupByCategoryFindsOnlyItsOwnKind) {
  using Offer = BlackMarketItemCategory;
  using Bundle = BundleItemCategory;
  // If one of these were missing, its row below would compare null with null and pass without
  // testing anything.
  for (const StoreScriptableData* item :
       std::initializer_list<StoreScriptableData*>{hub.GetMask("JokerMask"), hub.GetBulletData("RifleBall"),
                                                   hub.GetTacticleData("LaserDot"), hub.GetKnife("Knife")})
    ASSERT_NE(item, nullptr);
  const std::pair<StoreScriptableData*, StoreScriptableData*> cases[] = {
      {hub.GetStoreItem(Offer::Mask, "JokerMask"), hub.GetMask("JokerMask")},
      {hub.GetStoreItem(Offer::Gun, "JokerMask"), nullptr},
      {hub.GetStoreItem(static_cast<Offer>(5), "RifleBall"), nullptr},
      {hub.GetBundleItem(Bundle::Bullet, "RifleBall"), hub.GetBulletData("RifleBall")},
      {hub.GetBundleItem(Bundle::TacDevice, "LaserDot"), hub.GetTacticleData("LaserDot")},
      {hub.GetBundleItem(Bundle::Energy, "RifleBall"), nullptr},
      {hub.GetWeapon("Knife"), hub.GetKnife("Knife")},
      {hub.GetWeapon("JokerMask"), nullptr}};
  // The row number is printed because a failed comparison of pointers would not show which case it
  // was.
  for (size_t row = 0; row < std::size(cases); ++row) EXPECT_EQ(cases[row].first, cases[row].second) << row;
}

TEST_F(Catalogue, ASecondHubRemovesItself) {
  // Marks the first hub, so the last check can tell that it is still the instance.
  profile.gold = 17;
  const Ref<DataManager> second = NewObject().Add<DataManager>();
  Frames(2);
  // The Ref turns false once its component is destroyed, so it can be tested after the hub has
  // gone.
  EXPECT_FALSE(second);
  EXPECT_EQ(DataManager::instance()->playerProfile.gold, 17);
}

}  // namespace
}  // namespace Tamrick
