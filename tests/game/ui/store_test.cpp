/*
 * Walks through the store by tapping widgets found by name, then compares what is shown with the
 * hub's catalogue and the player's records. The base fixture opens the store, turns lists of names
 * into taps and checks that no second screen or preview is left behind. A second fixture builds on
 * it: it plays written steps on the accessory screens and, after each, compares which guns hold
 * which parts with what it noted after the step before. Taps run two frames, while checks on
 * previews and music often wait longer, as those take time to settle.
 */
#include <map>
#include <ranges>
#include <set>

#include "content/player/player_templates.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/data/tag.h"
#include "game/ui/menu_scene_test.h"
#include "game/ui/shell/toggle_screen.h"
#include "game/ui/store/character_screens.h"
#include "game/ui/store/modal_rotation.h"
#include "game/ui/store/store_gun.h"
#include "game/ui/store/weapon_screens.h"

namespace Tamrick {
namespace {

class StoreTest : public MenuSceneTest {
 protected:
  // The base constructor has already entered the menu, so screens is set by now.
  StoreTest() { screens->SetScreen(ScreenPanel::STORE_SCREEN); }

  // Names aren't unique, since the entries of a list share one, so matches are returned together
  // in the order FindAll gives them.
  static std::vector<Ref<Object>> Shown(const std::string& name) {
    std::vector<Ref<Object>> found;
    for (const auto& widget : FindAll<Widget>()) {
      if (widget->Owner().name == name) found.emplace_back(widget->Owner());
    }
    return found;
  }

  // "Escape" stands for the back key instead of a widget. For other names, at() throws if there is
  // no such widget or index, so a step that can't be made ends the test instead of being passed
  // over.
  static void Tap(const std::string& name, size_t index = 0) {
    if (name == "Escape") return PressBack();
    Shown(name).at(index)->Get<Control>()->OnTap({});
    Frames(2);
  }

  static void Walk(const std::vector<std::string>& names) {
    for (const std::string& name : names) Tap(name);
  }

  static std::string TextOf(const std::string& name) { return Shown(name).at(0)->Get<Text>()->text; }
  // Waits by the clock and not by a number of frames, so the length of a frame doesn't matter.
  static void WaitOutSmoke() {
    for (const double end = Clock::Now() + 0.3; Clock::Now() < end;) Frames(1);
  }

  // An empty name expects the store to be closed. Waiting first gives the preview of a screen just
  // left time to go, so that it isn't counted with the new one.
  static void ExpectOnly(const std::string& screen) {
    WaitOutSmoke();
    const auto open = FindAll<StoreSubScreen>();
    ASSERT_EQ(open.size(), screen.empty() ? 0u : 1u);
    EXPECT_EQ(open.empty() ? "" : open[0]->Owner().name, screen);

    // The item screens have names ending in "-screen" and show one preview, description, list,
    // selected entry and camera each. "store-front" and a closed store show none of these.
    const size_t expected = screen.ends_with("-screen") ? 1 : 0;
    const auto preview = FindByTag(Tag::UI_CHARACTER_MODAL);
    // A character's body counts only while the preview holding it is active in the tree.
    const size_t bodies = preview->IsActiveInTree() ? preview->GetAllInChildren<Animator>().size() : 0;
    // Guns, grenades and bodies are added up because a screen may preview just one of them: a gun
    // left behind a grenade would make 2.
    EXPECT_EQ(FindAll<StoreGun>().size() + FindAll<StoreGrenade>().size() + bodies, expected);
    EXPECT_EQ(FindAll<ItemDescriptionPopup>().size(), expected);
    EXPECT_EQ(FindAll<ScrollableList>().size(), expected);
    EXPECT_EQ(Shown("item-selected").size(), expected);
    EXPECT_EQ(std::ranges::count(Camera::AllLive(), "store-camera",
                                 [](Camera* each) { return each->Owner().name; }),
              expected);
  }
};

TEST_F(StoreTest, EveryWayInAndOutLeavesOneScreenAndOnePreview) {
  // Each route is a list of taps and the sub-screen they should end on. Tabs add no step to the
  // way back: after grenade and smg, one Escape from the weapons leads to the front. The
  // accessories lie one level deeper, so they need two backs, and one more back from the front
  // leaves the store.
  const std::pair<std::vector<std::string>, std::string> kRoutes[] = {
      {{}, "store-front"},
      {{"store-weapons"}, "weapon-screen"},
      {{"store-weapons", "store-grenade"}, "weapon-screen"},
      {{"store-weapons", "store-grenade", "store-smg", "Escape"}, "store-front"},
      {{"store-weapons", "upgrade"}, "accessory-screen"},
      {{"store-weapons", "store-rifle", "upgrade", "store-skin"}, "accessory-screen"},
      {{"store-weapons", "upgrade", "Escape"}, "weapon-screen"},
      {{"store-weapons", "upgrade", "back", "back", "store-characters"}, "character-screen"},
      {{"store-characters", "store-wearables"}, "wearables-screen"},
      {{"store-characters", "dance", "store-wearables", "store-mask", "Escape"}, "character-screen"},
      {{"store-characters", "store-wearables", "back", "Escape", "store-weapons"}, "weapon-screen"},
      {{"store-characters", "back", "back"}, ""},
      {{"Escape"}, ""},
  };
  for (const auto& [taps, screen] : kRoutes) {
    SCOPED_TRACE(testing::PrintToString(taps));
    screens->SetScreen(ScreenPanel::STORE_SCREEN);
    Walk(taps);
    ExpectOnly(screen);
    // Leaving from wherever the route ended must close the store completely, and it makes the next
    // route start from the front.
    screens->SetScreen(ScreenPanel::PROFILE_SCREEN);
    ExpectOnly("");
  }
}

TEST_F(StoreTest, LinksOpenTheirTab) {
  const std::tuple<ButtonAction, std::string, std::string> kLinks[] = {
      {ButtonAction::Sniper, "weapon-screen", "Longwatch"},
      {ButtonAction::Pistol, "weapon-screen", "Sidekick"},
      {ButtonAction::Character, "character-screen", "Rook"},
      {ButtonAction::Jacket, "wearables-screen", "Patrol Helmet"},
      {ButtonAction::Armor, "wearables-screen", "Field Vest"}};
  for (const auto& [action, screen, item] : kLinks) {
    // Going home first means that each link has to open the store by itself, not just change the
    // tab of an open one.
    screens->GoOnHomeScreen();
    Find<ToggleScreen>()->Enable(action);
    ExpectOnly(screen);
    // The title tells links to the same screen apart: Jacket and Armor both open the wearables,
    // but on different items.
    EXPECT_EQ(TextOf("item-title"), item);
  }
}

TEST_F(StoreTest, EachTabListsItsOwnKind) {
  // Compares the id of the item selected when a tab opens, which should be the first of its kind
  // or, for wearables, the one being worn.
  const auto expectTabs = [](const std::vector<std::pair<std::string, std::string>>& tabs) {
    for (const auto& [tab, item] : tabs) {
      Tap("store-" + tab);
      EXPECT_EQ(Find<ShelfScreen>()->currentSelectedItem->itemData->ItemID, item) << tab;
    }
  };
  Tap("store-weapons");
  // The rifle tab comes last because the upgrade below opens the accessories of the selected gun,
  // and the expectations there are read from the M4A1.
  expectTabs({{"grenade", hub.grenadeList[0].ItemID},
              {"sniper", "AWP"},
              {"smg", "MP9"},
              {"pistol", "FiveSevenA"},
              {"rifle", "M4A1"}});
  Tap("upgrade");
  const GunScriptableData& gun = *hub.GetGun("M4A1");
  expectTabs({{"scope", gun.TypeOfScopeAvilable[0]},
              {"bullet", gun.BulletsList[0]},
              {"skin", gun.AvilableTextures[0]},
              {"laser", gun.TypeOfTacticalDeviceAvilable[0]},
              {"silencer", gun.TypeOfSilencerAvilable[0]}});
  // Two backs lead from the accessories past the weapons to the front, where the characters can be
  // opened.
  Walk({"back", "back", "store-characters", "store-wearables"});
  expectTabs({{"mask", playerData.CurrentMaskID()}, {"jacket", playerData.CurrentJacketID()}});
}

TEST_F(StoreTest, TheThreePrimaryClassesShareOneSlot) {
  profile.CurrentRank = 1;
  Walk({"store-weapons", "store-smg", "buy"});
  // The smg takes slot 0 from the rifle, which is no longer in use. The pistol has a slot of its
  // own and stays.
  EXPECT_EQ(playerData.CurrentWeaponList()[0], hub.GetGun("MP9"));
  EXPECT_FALSE(hub.GetGun("M4A1")->IsInUse);
  EXPECT_TRUE(hub.GetGun("FiveSevenA")->IsInUse);
}

// Player data too large for the service would let the purchase's charge reach it without the goods.
TEST_F(StoreTest, APurchaseThatThePlayerDataCouldNotCarryIsNotMade) {
  profile.cash = 10'000;
  // Each id is 12 characters long, so 30,000 of them come to about 360,000 characters, enough to
  // make the data too large.
  for (int number = 0; playerData.purchasedBundleIDList.size() < 30'000; ++number)
    playerData.purchasedBundleIDList.push_back(fmt::format("bundle{:06}", number));
  Walk({"store-weapons", "store-rifle"});
  Tap("item", 3);
  // Asserted, so that the checks on the AK47 below can't pass because another gun was tapped.
  ASSERT_EQ(TextOf("item-title"), "Brigand");
  Tap("buy");
  EXPECT_EQ(profile.cash, 10'000);
  EXPECT_EQ(playerData.GetGunServerData("AK47"), nullptr);
  // The refusal is told to the player in place of the level, with no cash taken and no gun
  // recorded.
  EXPECT_EQ(TextOf("item-level"), "Not bought: your records are full");

  // With the list emptied the same tap succeeds, which shows that size alone stood in the way. The
  // price of 1,500 is taken once.
  playerData.purchasedBundleIDList.clear();
  Tap("buy");
  EXPECT_EQ(profile.cash, 10'000 - 1'500);
  EXPECT_NE(playerData.GetGunServerData("AK47"), nullptr);
}

TEST_F(StoreTest, TryingAnAccessoryOnShowsItsStatsAndChangesNothing) {
  GunScriptableData& gun = *hub.GetGun("M4A1");
  // An id without data, put first, must be left out of the list. Otherwise it would be a fourth
  // entry and the one tried on when the screen opens.
  gun.TypeOfSilencerAvilable.insert(gun.TypeOfSilencerAvilable.begin(), "NoSuchSilencer");
  const auto silencersShown = [] {
    return std::ranges::count_if(Find<StoreGun>()->scilencer,
                                 [](const auto& part) { return part.obj->IsActive(); });
  };
  Walk({"store-weapons", "store-rifle", "upgrade"});
  EXPECT_EQ(Shown("item").size(), 3u);
  // Opening the screen already tries the first silencer on, so one part is visible and the range
  // includes its bonus.
  EXPECT_EQ(silencersShown(), 1);
  EXPECT_EQ(TextOf("range"), std::to_string(gun.BaseRange + hub.GetSilencerData("Silencer")->Range));
  // Going back ends the trial: the part is hidden and the range returns to its base.
  Tap("back");
  EXPECT_EQ(TextOf("item-title"), "Warden");
  EXPECT_EQ(silencersShown(), 0);
  EXPECT_EQ(gun.Range, gun.BaseRange);

  Walk({"upgrade", "buy"});
  Tap("item", 1);
  // Trying the second silencer replaces the bought one in the figures: the range is the base plus
  // one bonus, not both.
  EXPECT_EQ(TextOf("range"), std::to_string(gun.BaseRange + hub.GetSilencerData("Silencer1")->Range));
}

TEST_F(StoreTest, AnAccessoryComesOffTheGunThatHasIt) {
  GunScriptableData &pistol = *hub.GetGun("FiveSevenA"), &rifle = *hub.GetGun("M4A1");
  // Starts with no gun records, so the ones read below have to be made along the way.
  playerData.purchasedGunList.clear();
  // The pistol is the gun first selected and gets the silencer. The remove is tapped on the
  // rifle's screen, yet it must take the part off the pistol, in its record as well as in its
  // range.
  Walk({"store-weapons", "upgrade", "buy", "back", "store-rifle", "upgrade", "remove"});
  EXPECT_EQ(rifle.Range, rifle.BaseRange);
  EXPECT_EQ(pistol.Range, pistol.BaseRange);
  EXPECT_EQ(playerData.GetGunServerData("FiveSevenA")->currentSilencerID, "");

  // The silencer is already owned, so this buy only fits it to the rifle. Its id must still be
  // listed once.
  Tap("buy");
  EXPECT_EQ(playerData.GetGunServerData("M4A1")->currentSilencerID, "Silencer");
  EXPECT_EQ(std::ranges::count(playerData.purchasedSilencerIDList, "Silencer"), 1);
}

// Plays steps on the accessory screens of the starter's rifle and pistol, and after each one checks that no
// bought accessory went onto a second gun, and that each shows as in use exactly while a gun holds it. A free
// one, which guns come with, may be on any number and shows as in use where it is fitted.
class OneAccessoryOneGun : public StoreTest {
 protected:
  // Rank and money are set high so that neither stops a purchase. The parts held at the start are
  // noted before any step, as the first comparison needs them.
  OneAccessoryOneGun() {
    profile.CurrentRank = 30;
    profile.gold = profile.cash = 1'000'000;
    held_ = Holders();
  }

  // Steps apart by commas: "store" opens the store afresh, "rifle" and "pistol" that gun's accessories,
  // "item2" taps the third entry, "pistol has Silencer" expects that; the rest are taps.
  void Play(std::string_view steps) {
    // The separator is a string_view because a bare literal would bring its terminating null into
    // the pattern.
    for (const auto part : std::views::split(steps, std::string_view(", "))) {
      const std::string step(part.begin(), part.end());
      SCOPED_TRACE(step);
      if (const size_t has = step.find(" has "); has != std::string::npos) {
        const GunScriptableData& gun = *hub.GetGun(step.starts_with("rifle") ? "M4A1" : "FiveSevenA");
        // In "pistol has Silencer" the match is at 6; the 5 characters of " has " are skipped and
        // the id is read from 11.
        const std::string id = step.substr(has + 5);
        EXPECT_TRUE(id == gun.CurrentSilencerID() || id == gun.CurrentScopeID() ||
                    id == gun.CurrentTextureID() || id == gun.CurrentTacticalDeviceID());
      } else if (step == "store" || step == "rifle" || step == "pistol") {
        // Passing through the profile closes whatever is open, so the walk below starts from the
        // store front.
        screens->SetScreen(ScreenPanel::PROFILE_SCREEN);
        screens->SetScreen(ScreenPanel::STORE_SCREEN);
        if (step != "store") Walk({"store-weapons", "store-" + step, "upgrade"});
      } else if (step.starts_with("item")) {
        Tap("item", std::stoul(step.substr(4)));
      } else {
        Tap(step);
      }
      // Runs after each step, so a failure is reported at the step that caused it and not at the
      // end of the sequence.
      ExpectOneGunEach();
    }
  }

 private:
  // How many guns hold each accessory, by the records that are posted.
  std::map<std::string, int> Holders() const {
    std::map<std::string, int> holders;
    for (const GunServerData& record : playerData.purchasedGunList) {
      const GunScriptableData& gun = *hub.GetGun(record.gunID);
      for (const auto& [posted, fitted] : {std::pair{record.currentSilencerID, gun.CurrentSilencerID()},
                                           {record.currentScopeID, gun.CurrentScopeID()},
                                           {record.currentBulletID, gun.CurrentBulletID()},
                                           {record.currentTextureID, gun.CurrentTextureID()},
                                           {record.currentTacticalDeviceID, gun.CurrentTacticalDeviceID()}}) {
        // A gun's parts are kept twice, in the saved record and on the hub's gun. A change that
        // reaches only one of them fails here.
        EXPECT_EQ(posted, fitted) << record.gunID;
        // An empty slot is not a part and isn't counted.
        if (!posted.empty()) ++holders[posted];
      }
    }
    return holders;
  }

  void ExpectOneGunEach() {
    const auto holders = Holders();
    const auto expect = [&](const auto& accessories) {
      for (const Accessories& accessory : accessories) {
        const auto count = [&](const auto& map) {
          const auto found = map.find(accessory.ItemID);
          // A part that no record mentions counts as held by 0 guns.
          return found == map.end() ? 0 : found->second;
        };
        const int now = count(holders), before = count(held_);
        const bool isFree = accessory.Cost == 0;
        // For a part that costs something the count may stay, fall or go from 0 to 1. Going from 1
        // to 2 means it was put on a second gun, and fails.
        EXPECT_TRUE(isFree || now <= before || (before == 0 && now == 1))
            << accessory.ItemID << " went onto another gun";
        // Holds for free parts too: in use means at least one gun has it.
        EXPECT_EQ(accessory.IsInUse, now > 0) << accessory.ItemID;
      }
    };
    expect(hub.silencerList);
    expect(hub.scopeList);
    expect(hub.bulletList);
    expect(hub.weaponTextureList);
    expect(hub.tacDeviceList);
    // The next step is measured against this state, not against the start.
    held_ = holders;

    const auto shelf = Find<ShelfScreen>();
    const auto entry = shelf ? shelf->currentSelectedItem.As<GunAccessoriesScrollableItem>() : nullptr;
    // The store front and the weapon screens have no accessory selected, so there is no button
    // label to check.
    if (!entry) return;
    const auto& shown = static_cast<const Accessories&>(*entry->itemData);
    // A bought part reads as in use even when the other gun holds it, as it can't be fitted here
    // until it is taken off there. A free one depends only on the gun being shown.
    const bool isInUse = shown.Cost == 0 ? entry->gunData->Holds(shown) : holders.contains(shown.ItemID);
    EXPECT_EQ(Find<ItemDescriptionPopup>()->buyBtn->label->text, !shown.IsPurchased ? "BUY"
                                                                 : isInUse          ? "INUSE"
                                                                                    : "EQUIPE")
        << shown.ItemID;
  }

  std::map<std::string, int> held_;
};

// In the first sequence the pistol buys Silencer. The rifle's buy of the same part changes
// nothing, item1 gives it Silencer1, and going back to item0 changes nothing again, so both guns
// end with their own.
TEST_F(OneAccessoryOneGun, InEveryOrderTheScreensAllow) {
  // Each goes on from where the one before left the guns.
  const char* const kSequences[] = {
      // Bought for one gun, then tried on the other: it stays where it is.
      "pistol, buy, rifle, buy, item1, buy, item0, buy, pistol has Silencer, rifle has Silencer1",
      "rifle, store-laser, buy, pistol, store-laser, item2, buy, item0, buy, remove, buy",
      // Taken off the first gun from the second gun's screen, it may go on the second.
      "pistol, buy, rifle, remove, buy, pistol, buy, item1, buy, item0, buy, rifle has Silencer, "
      "pistol has Silencer1",
      // Moved over by fitting another one to the first gun.
      "pistol, buy, item1, buy, rifle, buy, item1, buy, pistol, item0, buy, remove",
      // Each gun takes the other's, one at a time.
      "rifle, buy, pistol, item1, buy, rifle, remove, pistol, item0, buy, rifle, item1, buy, pistol, remove, "
      "rifle, item0, buy",
      // A scope that both take, and the free sights that both came with and either may have back.
      "rifle, store-scope, item1, buy, pistol, store-scope, item1, buy, remove, buy, rifle, store-scope, "
      "item1, buy, item0, buy, remove, pistol, store-scope, item0, buy, rifle, store-scope, item0, buy, "
      "rifle has DeadRingerSnakeEyes, pistol has DeadRingerSnakeEyes",
      // Skins come off only by fitting another; the free one goes back on either gun.
      "rifle, store-skin, item1, buy, pistol, store-skin, item1, buy, item2, buy, rifle, store-skin, item2, "
      "buy, item0, buy, pistol, store-skin, item1, buy, item0, buy, rifle has SkinFactory, "
      "pistol has SkinFactory",
      // A gun bought comes with the catalogue's parts, which are in use from then on.
      "store, store-weapons, store-sniper, buy, upgrade, store-scope, item1, buy, item0, buy",
  };
  for (const std::string_view steps : kSequences) {
    // Names the whole sequence in a failure, next to the single step that Play adds.
    SCOPED_TRACE(steps);
    Play(steps);
  }
}

TEST_F(StoreTest, AGunTurnsByItselfUntilItIsCustomisedAndThenOnlyByHand) {
  // Measures the angle between the gun's rotation before and after an action, whichever way it
  // turned.
  const auto turnOver = [](auto action) {
    const Quat before = Find<StoreGun>()->Owner().Rotation();
    action();
    return AngleBetween(before, Find<StoreGun>()->Owner().Rotation());
  };
  const auto drag = [] { Find<ModalDragArea>()->OnDrag({.delta = {100, 0}}); };
  Tap("store-weapons");
  EXPECT_GT(turnOver(WaitOutSmoke), 1);
  // The drag runs no frames, so the gun's own turning can't add to this reading.
  EXPECT_LT(turnOver(drag), 1);
  Tap("upgrade");
  // After the upgrade the two are swapped: waiting leaves the gun still and the same drag turns
  // it.
  EXPECT_LT(turnOver(WaitOutSmoke), 1);
  EXPECT_GT(turnOver(drag), 1);
}

TEST_F(StoreTest, EveryCharacterDancesToItsOwnMusicUntilTheScreenCloses) {
  Tap("store-characters");
  const auto preview = Find<CharacterScreen>()->modal;
  std::set<std::string> dances;
  for (size_t index = 0; index < hub.characterList.size(); ++index) {
    Tap("item", index);
    WaitOutSmoke();
    // Choosing the next character must also end the dance of the one before, so the home music is
    // back on each round.
    EXPECT_EQ(preview->bgMusic->clip, preview->homemusicClip);
    Tap("dance");
    dances.insert(preview->Owner().GetInChildren<Animator>()->StateName(2));
    EXPECT_NE(preview->bgMusic->clip, preview->homemusicClip);
  }
  // A set drops duplicates, so the sizes match only if no two characters share a dance.
  EXPECT_EQ(dances.size(), hub.characterList.size());
  screens->GoOnHomeScreen();
  // Leaving in the middle of the last dance must restore the home music as well.
  EXPECT_EQ(preview->bgMusic->clip, preview->homemusicClip);
}

TEST_F(StoreTest, EveryWearableHasItsModelPictureAndResources) {
  // The character prefabs looked up at the end are found among these templates.
  content::RegisterPlayerTemplates(hub);
  Tap("store-characters");
  const auto preview = Find<CharacterScreen>()->modal;
  // Takes the three lists through one check, since a character, a jacket and a mask can each be
  // read as ArmourScriptableData.
  const auto check = [&](const auto& items, const std::vector<CharacterAccessorieStruct>& parts) {
    for (const ArmourScriptableData& item : items) {
      SCOPED_TRACE(item.ItemID);
      const auto part =
          std::ranges::find(parts, item.CharacterAccessories, &CharacterAccessorieStruct::accessoriesType);
      // Must stop here, as the next line reads the part. It leaves only this call of the lambda;
      // the other lists are still checked.
      ASSERT_NE(part, parts.end());
      // Among::All is needed because parts that aren't being worn may be inactive.
      EXPECT_TRUE(part->obj->GetInChildren<Model>(Among::All));
      for (const auto list :
           {TypeOfList::StoreScrollableItems, TypeOfList::StoreUnlockItems, TypeOfList::BundleItem}) {
        EXPECT_TRUE(hub.objectManager.GetSprite(list, item.ItemName));
      }
    }
  };
  check(hub.characterList, preview->body);
  check(hub.jacketList, preview->jacket);
  check(hub.maskList, preview->mask);
  for (const CharacterScriptableData& character : hub.characterList) {
    EXPECT_TRUE(Templates::Find(character.GetCharacterPrefabPath())) << character.ItemID;
    EXPECT_TRUE(Resources::Load<Texture>(character.HandTexturePath())) << character.ItemID;
  }
}

}  // namespace
}  // namespace Tamrick
