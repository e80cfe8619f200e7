/*
 * Account records go into the hub's server data manager as JSON text, and the checks look at what
 * comes out in the live profile, the player data and the hub's item tables. The fetch tests share
 * one path: change a copy of the player data, turn it into JSON, hand it over with a profile text,
 * then compare. A pair is taken or turned down as a whole, and local copies saved on the device
 * step in for one that does not read. The remaining tests call achievements, lookups, the control
 * layout and the derived statistics directly, without a fetch.
 */
#include <gmock/gmock.h>

#include "game/data/local_copies.h"
#include "game/data/progression.h"
#include "game/data/utilities.h"
#include "game/hub_test.h"

namespace Tamrick {
namespace {

class PlayerRecords : public HubTest {
 protected:
  // Sends both halves of an account, since SetAccount takes them together. The default profile
  // "{}" reads without error and names no field, so a test about player data alone can leave it
  // out. The result tells whether an account was taken, which includes falling back on the
  // device's own copies.
  bool Fetch(const PlayerData& data, const std::string& profileText = "{}") {
    return hub.serverDataManager->SetAccount({.player_profile = profileText, .player_data = ToJson(data)});
  }

  // A copy made when the fixture is built: tests edit it freely, and the live playerData changes
  // only once it is fetched.
  PlayerData fetched = playerData;
};

TEST_F(PlayerRecords, OwnershipIsDerivedPastUnknownIds) {
  // Unknown ids stand before known ones in these lists, so that a loop which stopped at the first
  // unknown id would miss the items after it.
  fetched.purchasedSilencerIDList = {"Unheard", "Silencer", "Silencer1"};
  fetched.purchasedCharacterIDList = {"Unheard", "Captain"};
  fetched.SetCurrentCharacterID("Captain");
  fetched.purchasedGunList.insert(fetched.purchasedGunList.begin(), {.gunID = "Unheard"});
  fetched.purchasedGunList.push_back({.gunID = "AK47", .currentSilencerID = "Silencer"});
  fetched.completedAchivement = {"Unheard", "kills_1"};
  ASSERT_TRUE(Fetch(fetched, R"({"TotalKills":1})"));

  // Item, expected IsPurchased, expected IsInUse. Silencer is in use because the AK47 record names
  // it, while Silencer1 is owned but on no gun. The AK47 is owned but not among the current
  // weapons, so it is not in use, although its silencer is.
  const std::tuple<StoreScriptableData*, bool, bool> cases[] = {
      {hub.GetSilencerData("Silencer"), true, true},    {hub.GetSilencerData("Silencer1"), true, false},
      {hub.GetSilencerData("Silencer2"), false, false}, {hub.GetCharacter("Captain"), true, true},
      {hub.GetCharacter("Liuetenant"), false, false},   {hub.GetGun("AK47"), true, false},
      {hub.GetGun("FiveSevenA"), true, true},           {hub.GetGrenade("DigiGrenade"), true, true}};
  for (const auto& [item, purchased, inUse] : cases) {
    EXPECT_EQ(item->IsPurchased, purchased) << item->ItemID;
    EXPECT_EQ(item->IsInUse, inUse) << item->ItemID;
  }
  const GunScriptableData& gun = *hub.GetGun("AK47");
  // The silencer's bonus is added to BaseRange, which stays as it was, so deriving the range again
  // cannot add the bonus twice.
  EXPECT_EQ(gun.Range, gun.BaseRange + hub.GetSilencerData("Silencer")->Range);
  const Achivement& firstKill = hub.achivementList.achivementList.front();
  EXPECT_TRUE(firstKill.IsCompleted && firstKill.IsClaimed);
  EXPECT_THAT(playerData.purchasedSilencerIDList, testing::Contains("Unheard"))
      << "the next post would lose it";
}

TEST_F(PlayerRecords, AFetchedAccountTakesTheDevicesIdentityAndIsAlwaysFullyEquipped) {
  StoredSettings::SetString("email_ID", "me@device");
  StoredSettings::SetString("name", "Ada");
  // The record's id and saveTag name the very settings that hold the device's identity. Copies are
  // stored under those two members, so accepting them would let the next save overwrite the email
  // and the name.
  ASSERT_TRUE(hub.serverDataManager->SetAccount(
      {.player_profile = R"({"PlayerId":"other","PlayerName":"Eve","saveTag":"name","gold":3})",
       .player_data =
           R"({"id":"email_ID","CurrentWeaponIDList":["AK47","Unheard"],"CurrentMaskID":"Unheard"})"}));

  EXPECT_EQ(profile.PlayerId, "me@device");
  EXPECT_EQ(profile.PlayerName, "Ada");
  EXPECT_EQ(profile.gold, 3);
  EXPECT_EQ(StoredSettings::GetString("email_ID"), "me@device") << "a record chose the key of its own copy";
  EXPECT_EQ(StoredSettings::GetString("name"), "Ada");
  // Only AK47 is usable from the two ids sent. The unknown second one gives way to FiveSevenA, and
  // the two slots that the record leaves out are filled as well, so that each of the four weapons
  // resolves to an item.
  EXPECT_THAT(playerData.CurrentWeaponIDList,
              testing::ElementsAre("AK47", "FiveSevenA", "Knife", "DigiGrenade"));
  EXPECT_THAT(playerData.CurrentWeaponList(), testing::Each(testing::NotNull()));
  // An unknown mask id adds no health, so the full value shows that a real mask has replaced
  // "Unheard".
  EXPECT_EQ(playerData.ArmourHealth(), 115);
  EXPECT_NE(playerData.GetGrenadeData("SmokeGrenade"), nullptr);
  EXPECT_FALSE(playerData.playerSettings.languages.empty());
}

TEST_F(PlayerRecords, AnUnreadableProfileLeavesThePlayerDataAloneToo) {
  const std::string before = ToJson(playerData) + ToJson(profile);
  fetched.purchasedGunList.clear();
  // The cash reads well before gold fails, so a profile filled member by member in place would
  // keep cash at 1. The emptied gun list would likewise show if the player data were taken alone.
  // The result is false because this test has saved no copies to fall back on.
  EXPECT_FALSE(Fetch(fetched, R"({"cash":1,"gold":"much"})"));
  EXPECT_EQ(ToJson(playerData) + ToJson(profile), before);
}

TEST_F(PlayerRecords, AnUnreadableRecordGivesWayWithTheOtherToTheDevicesOwn) {
  PlayerProfile own = profile;
  own.gold = 77;
  PlayerData ownData = playerData;
  ownData.purchasedBundleIDList = {"bundle_raider"};
  // The copies go under the keys that the live records carry, which is where the fallback looks
  // for them.
  PlayerPrefSerialization::Save(profile.saveTag, own);
  PlayerPrefSerialization::Save(playerData.id, ownData);

  for (const char* unreadable : {R"({"gold":"lots"})", R"({"Title":{"id":"first"}})"}) {
    EXPECT_TRUE(Fetch(fetched, unreadable)) << unreadable;
    EXPECT_EQ(profile.gold, 77);
    EXPECT_EQ(playerData.purchasedBundleIDList, ownData.purchasedBundleIDList);
  }
  // The other way round: the profile reads, but the player data does not. Gold must stay 77, not
  // become 5, because the two halves have to come from the same account state.
  EXPECT_TRUE(hub.serverDataManager->SetAccount(
      {.player_profile = R"({"gold":5})", .player_data = R"({"purchasedGunList":"all of them"})"}));
  EXPECT_EQ(profile.gold, 77);
  // Falling back does not stick: the next pair that reads is taken over the saved copies.
  EXPECT_TRUE(Fetch(fetched, R"({"gold":5})"));
  EXPECT_EQ(profile.gold, 5);
}

TEST_F(PlayerRecords, AFetchedAccountKeepsOneRecordOfTheFirstGrenade) {
  const auto ids = [](const PlayerData& data) {
    std::vector<std::pair<std::string, int>> records;
    records.reserve(data.grenadeData.size());
    for (const GrenadeServerData& record : data.grenadeData)
      records.emplace_back(record.id, record.totalKill);
    return records;
  };
  const auto earlier = ids(playerData);
  // With no records to begin with, the first case would compare empty with empty and prove
  // nothing.
  ASSERT_FALSE(earlier.empty());
  // An empty list keeps the device's records. A list with only SmokeGrenade gets a DigiGrenade
  // record with 0 kills added at its end. A list that already has DigiGrenade keeps its 5 kills
  // and gets no second record.
  const std::pair<std::vector<GrenadeServerData>, std::vector<std::pair<std::string, int>>> cases[] = {
      {{}, earlier},  // first, while the device still has the starter's records
      {{{.id = "SmokeGrenade", .totalKill = 2}}, {{"SmokeGrenade", 2}, {"DigiGrenade", 0}}},
      {{{.id = "DigiGrenade", .totalKill = 5}}, {{"DigiGrenade", 5}}}};
  for (const auto& [grenades, expected] : cases) {
    fetched.grenadeData = grenades;
    ASSERT_TRUE(Fetch(fetched));
    EXPECT_EQ(ids(playerData), expected) << grenades.size();
  }
}

TEST_F(PlayerRecords, AchievementsReadTheCounterOfTheirCategory) {
  using Category = AchivementTypeCategory;
  using Type = AchivementType;
  profile.TotalScore = 99;
  // The times are added before the fraction is cut: 50 + 9.9 = 59.9 gives 59. FlagMatch alone
  // gives 9.
  profile.TotalTimeDeathMatchPlayed = 50, profile.TotalTimeIntelMatchPlayed = 9.9f;
  profile.TotalFlagMatchWon = 2, profile.TotalTeamMatchWon = 3;
  // The lookups return pointers into playerData, so these writes change the records that the
  // achievements read.
  playerData.GetGunServerData("M4A1")->longShot = 4;
  playerData.GetGrenadeData("DigiGrenade")->totalKill = 5;
  // A starting value that no counter here has. Player with LongShots has no counter to read, so 77
  // stays, whereas AWP yields 0 and overwrites it.
  constexpr int kEarlier = 77;
  const std::tuple<Category, Type, const char*, GameMode, int> cases[] = {
      {Category::Player, Type::Score, "", {}, 99},
      {Category::Player, Type::TimeGamePlayed, "", {}, 59},
      {Category::Player, Type::TotalTeamWin, "", {}, 2},
      {Category::Player, Type::LongShots, "", {}, kEarlier},
      {Category::GameMode, Type::MatchWon, "", GameMode::TeamElimation, 3},
      {Category::GameMode, Type::TotalTimePlayed, "", GameMode::FlagMatch, 9},
      {Category::Weapon, Type::LongShots, "M4A1", {}, 4},
      {Category::Weapon, Type::TotalKills, "AWP", {}, 0},
      {Category::Grenade, Type::TotalKills, "DigiGrenade", {}, 5}};
  for (const auto& [category, type, weapon, mode, value] : cases) {
    Achivement goal{.AchivementTypeCategory = category,
                    .AchivementType = type,
                    .GunID = weapon,
                    .GameMode = mode,
                    .TargetValue = 5,
                    .CurrentValue = kEarlier};
    EXPECT_EQ(goal.SetCurrentValue(), value);
    // Reaching the target is enough: 5 completes a goal of 5, and 4 does not. The value left at 77
    // counts as completed too.
    EXPECT_EQ(goal.IsCompleted, value >= 5) << value;
  }
}

TEST_F(PlayerRecords, ALinkedProfileIsReadAndClaimsAreLeftToThePlayerData) {
  PlayerProfile other{.TotalKills = 7};
  AchivementsListScriptable list{.achivementList = {{.AchivementType = AchivementType::TotalKills,
                                                     .TargetValue = 7,
                                                     .IsCompleted = true,
                                                     .IsClaimed = true},
                                                    {.IsClaimed = true}}};
  // Linking clears every claim, even on the second entry, which is not completed. Claims are
  // restored from the player data's completed ids instead.
  list.SetPlayerProfileInAchivement(other);
  EXPECT_THAT(list.achivementList, testing::Each(testing::Field(&Achivement::IsClaimed, false)));
  Achivement& kills = list.achivementList.front();
  EXPECT_EQ(kills.SetCurrentValue(), 7);
  EXPECT_TRUE(kills.IsCompleted);
  // The list keeps hold of the linked profile rather than a copy of it, so this later change is
  // seen, and the profile must outlive the link.
  other.TotalKills = 6;
  kills.SetCurrentValue();
  EXPECT_FALSE(kills.IsCompleted) << "a lower count reopens it";
}

TEST_F(PlayerRecords, GunRecordsAreReplacedOnlyWhereOwnedAndWornItemsFollowTheirIds) {
  // AK47 appears twice on purpose: both records take the 3 kills. AWP is not owned, so its record
  // is dropped rather than added.
  playerData.purchasedGunList = {{.gunID = "AK47"}, {.gunID = "M4A1"}, {.gunID = "AK47"}};
  playerData.SetGunServerData({.gunID = "AK47", .totalKill = 3});
  playerData.SetGunServerData({.gunID = "AWP", .totalKill = 4});
  using testing::Field;
  EXPECT_THAT(playerData.purchasedGunList,
              testing::ElementsAre(Field(&GunServerData::totalKill, 3), Field(&GunServerData::totalKill, 0),
                                   Field(&GunServerData::totalKill, 3)));
  EXPECT_EQ(playerData.GetGunServerData("ak47"), nullptr);
  playerData.grenadeData.clear();
  EXPECT_EQ(playerData.GetGrenadeData("DigiGrenade"), nullptr);

  const std::string maskId = playerData.CurrentMaskID();
  MaskScriptableData* const mask = playerData.CurrentMask();
  ASSERT_NE(mask, nullptr);
  const int armour = playerData.ArmourHealth();
  // Unlike a fetch, the setter does not replace an unknown id. The mask is looked up by id, so it
  // becomes null, its health leaves the armour, and setting the old id brings the same item back.
  playerData.SetCurrentMaskID("Unheard");
  EXPECT_EQ(playerData.CurrentMask(), nullptr);
  EXPECT_EQ(playerData.ArmourHealth(), armour - mask->Health);
  playerData.SetCurrentMaskID(maskId);
  EXPECT_EQ(playerData.CurrentMask(), mask);
}

TEST_F(PlayerRecords, SpritesAreFoundByListAndName) {
  const ObjectManager& sprites = hub.objectManager;
  const KillSign& sign = KillSignData::Table().GetKillSign(3);
  // Kill signs are filed under their number, not their display name, and a name is matched within
  // the list asked for.
  EXPECT_TRUE(sprites.GetSprite(TypeOfList::KillSign, "3"));
  EXPECT_FALSE(sprites.GetSprite(TypeOfList::KillSign, sign.name));
  EXPECT_TRUE(sprites.GetSprite(TypeOfList::InGameGun, "M4A1"));
  EXPECT_FALSE(sprites.GetSprite(TypeOfList::KillSign, "M4A1"));
  EXPECT_FALSE(sprites.GetSprite(TypeOfList{9}, "3"));
}

TEST_F(PlayerRecords, TheControlLayoutOutlastsARunAndFallsBackOnTheDefault) {
  hub.defaultHUDPosition.firePosition = {1, 2, 0};
  hub.currentHUDPosition = {.firePosition = {-30, 40, 0}, .opacity = 0.5f};
  hub.SaveCurrentHUDPosition();
  // Clears the layout in memory, so that the values checked below can only come from storage.
  hub.currentHUDPosition = {};
  hub.LoadCurrentHUDPosition();
  EXPECT_EQ(hub.currentHUDPosition.firePosition, Vec3(-30, 40, 0));
  EXPECT_EQ(hub.currentHUDPosition.opacity, 0.5f);

  // Text that does not parse as JSON makes loading fall back on the default, whose position
  // differs from the saved one.
  StoredSettings::SetString(ItemsIDs::hudPositionId, "[");
  hub.LoadCurrentHUDPosition();
  EXPECT_EQ(hub.currentHUDPosition.firePosition, Vec3(1, 2, 0));
}

TEST_F(PlayerRecords, TablesAnswerForAnIndexOutsideThem) {
  const RankListData& levels = RankListData::Table();
  // Ranks answer null outside the table, so callers must check. Kill signs return a reference and
  // clamp to the first or last entry instead.
  EXPECT_EQ(levels.CurrentRank(-1), nullptr);
  EXPECT_EQ(levels.CurrentRank(levels.ranks.size()), nullptr);
  const KillSignData& signs = KillSignData::Table();
  EXPECT_EQ(&signs.GetKillSign(-4), &signs.killSignList.front());
  EXPECT_EQ(&signs.GetKillSign(9999), &signs.killSignList.back());

  PlayerSettings& settings = playerData.playerSettings;
  settings.currentGfxIndex = 40;
  EXPECT_EQ(settings.GetCurrentGFxSetting(), "Ultra");
  // Steps wrap around: one back from the first language is the last, and one forward from there is
  // id 0 again.
  settings.StepLanguage(-1);
  EXPECT_EQ(settings.selectedLanguage.name, settings.languages.back().name);
  settings.StepLanguage(+1);
  EXPECT_EQ(settings.selectedLanguage.id, 0);
}

using Behaviours = WorldTest;

TEST_F(Behaviours, KeepTheRootTheyFoundFirst) {
  Object& first = NewObject("first");
  Object& hand = first.AddChild("arm").AddChild("hand");
  const auto& behaviour = hand.Add<TamrickBehaviour>();
  EXPECT_EQ(&behaviour.Root(), &first);
  // The hand now hangs under "second", but the behaviour keeps the root found before the move.
  // Code that needs the present root after a move cannot rely on Root().
  hand.SetParent(NewObject("second"));
  EXPECT_EQ(&behaviour.Root(), &first);
  EXPECT_EQ(&behaviour.Transform(), &hand);
}

TEST(Statistics, ReadAsPlayersExpect) {
  const auto ratio = [](int kills, int deaths) {
    return PlayerProfile{.TotalKills = kills, .TotalDeath = deaths}.KillDeathRatio();
  };
  const auto team = [](int protector, int predator) {
    return PlayerProfile{.protectorSelectionCount = protector, .predatorSelectionCount = predator}
        .FavoriteTeam();
  };
  // A tie of 0 to 0 goes to Protector. 1/8 is 0.125, exactly halfway, and must become 0.13, where
  // rounding halves to even would give 0.12. With no deaths the kills are divided by 1, except
  // that 0 to 0 is a bare "0". Times drop fractions, and 3725 = 3600 + 2 * 60 + 5 shows unpadded
  // parts. Hours run past 24 without wrapping.
  const std::pair<std::string, const char*> cases[] = {{team(0, 0), "Protector"},
                                                       {team(1, 2), "Predator"},
                                                       {ratio(0, 0), "0"},
                                                       {ratio(7, 2), "3.50"},
                                                       {ratio(1, 8), "0.13"},
                                                       {ratio(5, 0), "5.00"},
                                                       {TimeUtility::GetTimeInMinSecs(125.7f), "2 Min 5 Sec"},
                                                       {TimeUtility::TimerCountDown(3725), "1:2:5"},
                                                       {TimeUtility::TimerCountDown(25 * 3600), "25:0:0"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Profile, ExperienceIsTheScoreAndWhatIsDerivedIsOnlyWritten) {
  PlayerProfile profile;
  // Experience and score are one value written under two JSON names.
  profile.SetTotalExperiance(40);
  const std::string text = ToJson(profile);
  EXPECT_THAT(text, testing::HasSubstr(R"("TotalExperiance":40)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("TotalScore":40)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("Country":null)"));

  // Both names write to the same value in text order, so 5 is replaced by 9. The other members are
  // computed from counters, which are still 0, so what the text claims for them is ignored.
  ReadJson(R"({"TotalScore":5,"TotalExperiance":9,"TotalMatchWon":70,"FavoriteTeam":"Predator",
               "KillDeathRatio":"9.00","TotalGamePlayTime":60})",
           profile);
  EXPECT_EQ(profile.TotalScore, 9) << "the later member wins";
  EXPECT_EQ(profile.TotalMatchWon(), 0);
  EXPECT_EQ(profile.FavoriteTeam(), "Protector");
  EXPECT_EQ(profile.KillDeathRatio(), "0");
  EXPECT_EQ(profile.TotalGamePlayTime(), 0);
  EXPECT_FALSE(profile.Country);

  // Adding two such counters as int would overflow, which is undefined for signed numbers, so the
  // sums have to stop at the limits of int.
  profile.TotalDeathMatchWon = profile.TotalTeamMatchWon = INT_MAX;
  profile.TotalDeathMatchPlayed = profile.TotaIntelMatchPlayed = INT_MIN;
  EXPECT_EQ(profile.TotalMatchWon(), INT_MAX) << "a service's counters may be anything";
  EXPECT_EQ(profile.TotalMatchPlayed(), INT_MIN);
}

}  // namespace
}  // namespace Tamrick
