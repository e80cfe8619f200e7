/*
 * Checks the JSON tables for missing members, wrong types, numbers out of range, repeated ids and
 * references to items that do not exist. CheckTables runs the four passes of a Checker, and the
 * first fault ends them with an exception. Each walks a table and hands its entries to a check,
 * which reads members through typed readers and follows ids with Item. On its way out, a fault
 * gains the file and the entry where it was found.
 */
#include "server/web/table_checks.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "server/web/banner_pictures.h"
#include "server/web/endpoints.h"

namespace server {
namespace {

using nlohmann::json;

constexpr const char* kGuns = "store/guns.json";
constexpr const char* kGrenades = "store/grenades.json";
constexpr const char* kCharacters = "store/characters.json";
constexpr const char* kJackets = "store/jackets.json";
constexpr const char* kMasks = "store/masks.json";
constexpr const char* kSilencers = "store/silencers.json";
constexpr const char* kScopes = "store/scopes.json";
constexpr const char* kBullets = "store/bullets.json";
constexpr const char* kSkins = "store/skins.json";
constexpr const char* kDevices = "store/tactical_devices.json";
constexpr const char* kKnives = "store/knives.json";

// In the order of the category numbers of bundles and offers, which never hold the knife.
constexpr const char* kItemFiles[] = {kGuns,   kGrenades, kCharacters, kJackets, kMasks, kSilencers,
                                      kScopes, kBullets,  kSkins,      kDevices, kKnives};
// Offers end at index 4 of kItemFiles, the masks, and bundles at index 9, the devices. The knives
// are at 10.
constexpr int kLastOfferCategory = 4;
constexpr int kLastBundleCategory = 9;
constexpr int kLastCurrency = 1;  // gold or cash: nothing would grant energy

// A place on a gun, by the members that name it in the catalogue and in a player's records.
struct Slot {
  const char* file;
  const char* offered;
  const char* fitted;
  const char* fittedInRecord;
  const char* owned;
  // When false, an empty id stands for nothing fitted.
  bool required;
};

constexpr Slot kSlots[] = {
    {kSilencers, "TypeOfSilencerAvilable", "CurrentSilencerID", "currentSilencerID",
     "purchasedSilencerIDList", false},
    {kScopes, "TypeOfScopeAvilable", "CurrentScopeID", "currentScopeID", "purchasedScopeIDList", false},
    {kBullets, "BulletsList", "CurrentBulletID", "currentBulletID", "purchasedBulletIDList", true},
    {kSkins, "AvilableTextures", "CurrentTextureID", "currentTextureID", "purchasedTextureIDList", true},
    {kDevices, "TypeOfTacticalDeviceAvilable", "CurrentTacticalDeviceID", "currentTacticalDeviceID",
     "purchasedTacDeviceIDList", false},
};

// The text is formatted only on a fault, but the arguments are evaluated at each call, so they
// must be valid even when `holds` is true.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

// Returns a reference into `entry`, which must outlive it. An entry that is no object has no
// members to find, so it fails here like one that lacks the member.
const json& Member(const json& entry, const char* name, bool (json::*isOfType)() const, const char* type) {
  const auto member = entry.find(name);
  Require(member != entry.end() && ((*member).*isOfType)(), "{} must be {}", name, type);
  return *member;
}

const json& List(const json& entry, const char* name) {
  return Member(entry, name, &json::is_array, "a list");
}
const json& Object(const json& entry, const char* name) {
  return Member(entry, name, &json::is_object, "an object");
}
std::string Text(const json& entry, const char* name) {
  return Member(entry, name, &json::is_string, "a text");
}

int Number(const json& entry, const char* name, int least = 0, int most = 1'000'000'000) {
  // Held in 64 bits until the range is checked, so that 3,000,000,000 is refused instead of being
  // cut down to an int.
  const std::int64_t number = Member(entry, name, &json::is_number_integer, "a whole number");
  Require(number >= least && number <= most, "{} must be from {} to {}", name, least, most);
  return static_cast<int>(number);
}

// Nested calls build a path from the outside in, such as: store/guns.json: "a": Cost must be a
// whole number.
void Within(const std::string& place, const std::function<void()>& check) {
  try {
    check();
  } catch (const std::exception& fault) {
    throw std::runtime_error(fmt::format("{}: {}", place, fault.what()));
  }
}

// Holds no results between passes: each method either returns or throws at the first fault.
class Checker {
 public:
  explicit Checker(const TableFiles& files) : files_(files) {}

  void CheckItems() const {
    // Shared by all the item files, so an id may occur only once among them. A repeat within one
    // file is caught earlier, by the set in Each.
    std::set<std::string> ids;
    for (const char* file : kItemFiles) {
      Each({file, "ItemID"}, [&](const json& item) {
        Require(ids.insert(Text(item, "ItemID")).second, "another table has this id");
        for (const char* text : {"ItemName", "ItemDisplatName", "Description"}) Text(item, text);
        for (const char* number : {"ItemCategory", "ItemLevelToUnlock", "Cost"}) Number(item, number);
        Number(item, "ValueType", 0, kLastCurrency);
      });
    }
    // A second walk, because guns and characters refer to other item tables, whose entries must
    // first be known to have an ItemID.
    Each({kGuns, "ItemID"}, [&](const json& gun) { CheckGun(gun); });
    Each({kCharacters, "ItemID"}, [&](const json& character) {
      Number(character, "Health", 1);
      Item(kJackets, Text(character, "JacketID"));
      Item(kMasks, Text(character, "MaskID"));
    });
  }

  void CheckMarket() const {
    for (const char* file : {"market/gold_packs.json", "market/cash_packs.json"}) {
      Each({file, "itemId"}, [](const json& pack) {
        for (const char* text : {"itemId", "imageId", "itemPrice"}) Text(pack, text);
        Reward(pack, "rewardType", "rewardValue");
      });
    }
    Each({"market/energy_packs.json", "itemId"}, [](const json& pack) {
      Number(pack, "itemId");
      Number(pack, "rewardValue", 1, 24 * 365);
      Reward(pack, "costType", "itemPrice");
    });
    Each({"market/offers.json", "ItemID"}, [&](const json& offer) {
      // The range of ItemType also keeps the index within kItemFiles. A type of 2 looks the id up
      // among the characters.
      Item(kItemFiles[Number(offer, "ItemType", 0, kLastOfferCategory)], Text(offer, "ItemID"));
      Reward(offer, "ValueType", "Cost");
    });
    Each({"market/bundles.json", "id"}, [&](const json& bundle) {
      Reward(bundle, "costType", "bundlePrice");
      for (const json& part : List(bundle, "localBundleItems")) {
        Item(kItemFiles[Number(part, "itemCategory", 0, kLastBundleCategory)], Text(part, "itemId"));
      }
    });
  }

  void CheckGoals() const {
    Each({"achievements.json", "ID", "achivementList"}, [&](const json& achievement) {
      Number(achievement, "TargetValue", 1);
      Reward(achievement, "RewardType", "RewardPoint");
      const int category = Number(achievement, "AchivementTypeCategory", 0, 4);
      // GunID is read for these two categories alone: 1 looks among the guns, 4 among the
      // grenades.
      if (category == 1 || category == 4) Item(category == 1 ? kGuns : kGrenades, Text(achievement, "GunID"));
    });
    Each({"missions.json", "MissionName"}, [&](const json& mission) {
      Number(mission, "MissionType", 0, 6);
      Number(mission, "TotalToComplete", 1);
      Reward(mission, "RewardType", "RewardAmount");
      Reward(mission, "SkipByType", "SkipByAmount");
      const json& condition = Object(mission, "MissionDependant");
      const std::string id = Text(condition, "mDTypeId");
      // The id must be a text for any type, but is looked up only for type 0.
      if (Number(condition, "mDType", 0, 2) == 0) Item(kGuns, id);
    });
    Require(files_.at("missions.json").size() > kDailyMissions,
            "missions.json: a skip needs more than {} missions", kDailyMissions);

    int score = 0;
    Each({"levels.json", "id", "ranks"}, [&](const json& level) {
      // Each level must need more than the one before, and the first at least 1. After a level at
      // 100, another at 100 fails, as the least is then 101.
      score = Number(level, "expRequired", score + 1);
      Reward(level, "rewardType", "rewardAmount");
    });
    CheckIdsArePositions({"levels.json", "id", "ranks"});
    CheckIdsArePositions({"kill_signs.json", "id", "killSignList"});
    CheckIdsArePositions({"languages.json", "id"});
  }

  void CheckService() const {
    Each({"banners.json", "thumbText"}, [](const json& banner) {
      Number(banner, "activityPosition", 0, 1);
      Number(banner, "buttonAction", 0, 20);
      Require(HasBannerPicture(Text(banner, "picture")), "there is no such picture");
    });
    Within("service.json", [&] {
      const json& settings = files_.at("service.json");
      for (const char* version : {"latestVersion", "oldestVersion"})
        Number(Object(settings, "update"), version);
      // The loop above has shown that `update` is there, which indexing a constant json requires.
      for (const char* text : {"messageHeader", "whatsNewMessage"}) Text(settings["update"], text);
      Object(Object(settings, "ad"), "android");
      Number(Object(settings, "other"), "rateUsAfterNoTimes", 1);
    });
    Within("new_player.json", [&] {
      Object(files_.at("new_player.json"), "player_profile");
      CheckStarter(Object(files_.at("new_player.json"), "player_data"));
    });
  }

 private:
  struct Entries {
    const char* file;
    const char* idMember;
    const char* listMember = nullptr;  // when the file is an object around its list
  };

  static void Reward(const json& entry, const char* currency, const char* amount) {
    Number(entry, currency, 0, kLastCurrency);
    Number(entry, amount);
  }

  // Returns the list in the table itself, not a copy, whether it is the whole file or one member
  // of it.
  const json& ListOf(const Entries& entries) const {
    const json& table = files_.at(entries.file);
    Require(entries.listMember || table.is_array(), "it must be a list");
    return entries.listMember ? List(table, entries.listMember) : table;
  }

  void Each(const Entries& entries, const std::function<void(const json&)>& check) const {
    Within(entries.file, [&] {
      std::set<json> ids;
      for (const json& entry : ListOf(entries)) {
        // Every earlier entry has added one id to the set, so its size plus 1 is the position of
        // this entry: with two before it, the fault says entry 3.
        Require(entry.contains(entries.idMember), "entry {}: {} is missing", ids.size() + 1,
                entries.idMember);
        // Kept as json, so that tables may use numbers or texts as ids.
        const json& id = entry[entries.idMember];
        Within(id.dump(), [&] {
          Require(ids.insert(id).second, "it is there twice");
          check(entry);
        });
      }
    });
  }

  // Ids must run 0, 1, 2 and so on in file order: 0 followed by 2 fails at the second entry, where
  // 1 is due. An empty list passes the walk, so it is refused afterwards.
  void CheckIdsArePositions(const Entries& entries) const {
    int position = 0;
    Each(entries,
         [&](const json& entry) { Require(Number(entry, "id") == position++, "id must be its position"); });
    Require(position > 0, "{}: it is empty", entries.file);
  }

  // Finds an item by its id or throws. The comparison heeds the type: the number 5 does not match
  // the text "5".
  const json& Item(const char* file, const json& id) const {
    for (const json& item : files_.at(file)) {
      if (item["ItemID"] == id) return item;
    }
    throw std::runtime_error(fmt::format("{} is not in {}", id.dump(), file));
  }

  // Damage over distance divides by both spans, whichever accessories are fitted.
  void CheckGun(const json& gun) const {
    // Base damage 30 and least 20 give a span of 10; base range 50 and least 35 give 15, so the
    // slack is 15 - 10 = 5.
    int leastDamageSpan = Number(gun, "BaseDamage") - Number(gun, "MinDamage");
    int leastSlack = Number(gun, "BaseRange") - Number(gun, "MinRange") - leastDamageSpan;
    for (const Slot& slot : kSlots) {
      const json& offered = List(gun, slot.offered);
      const std::string fitted = Text(gun, slot.fitted);
      // A fitted id needs no lookup of its own, as the loop below looks up every offered one.
      Require((fitted.empty() && !slot.required) ||
                  std::find(offered.begin(), offered.end(), fitted) != offered.end(),
              "{} must be one of {}", slot.fitted, slot.offered);
      // The worst that this slot can do to either figure. Starting from 0 counts the slot as empty
      // too, so an accessory that helps never makes up for a harmful one elsewhere.
      int damage = 0, slack = 0;
      for (const json& id : offered) {
        const json& accessory = Item(slot.file, id);
        damage = std::min(damage, accessory.value("Damage", 0));
        // More damage without more range uses up slack: Damage 3 and Range 0 leave the damage span
        // alone but take 3 from the slack.
        slack = std::min(slack, accessory.value("Range", 0) - accessory.value("Damage", 0));
      }
      leastDamageSpan += damage;
      leastSlack += slack;
    }
    // The lowest figures of all slots are summed, since accessories of different slots can be
    // fitted together. The two sums may come from different accessories, as each condition must
    // hold by itself.
    Require(leastDamageSpan > 0 && leastSlack >= 0,
            "Range - MinRange >= Damage - MinDamage > 0 must hold with any accessories");
  }

  void CheckStarter(const json& data) const {
    Require(!List(Object(data, "playerSettings"), "graphicsQuality").empty(), "graphicsQuality is empty");
    const json& loadout = List(data, "CurrentWeaponIDList");
    // Checked before the loop below, which indexes the list at 0 to 3.
    Require(loadout.size() == 4, "CurrentWeaponIDList must have four entries");
    // The order is fixed: two guns, a knife, a grenade.
    for (int slot = 0; const char* file : {kGuns, kGuns, kKnives, kGrenades}) Item(file, loadout[slot++]);
    Item(kCharacters, Text(data, "CurrentCharacterID"));
    Item(kJackets, Text(data, "CurrentJacketID"));
    Item(kMasks, Text(data, "CurrentMaskID"));

    // The member must be a list, but may be empty; each id in it must exist in `file`.
    const auto checkOwned = [&](const char* list, const char* file) {
      for (const json& id : List(data, list)) Item(file, id);
    };
    checkOwned("purchasedGrenadeList", kGrenades);
    checkOwned("purchasedCharacterIDList", kCharacters);
    checkOwned("purchasedJacketIDList", kJackets);
    checkOwned("purchasedMaskIDList", kMasks);
    for (const Slot& slot : kSlots) checkOwned(slot.owned, slot.file);

    for (const json& record : List(data, "purchasedGunList")) {
      Item(kGuns, Text(record, "gunID"));
      for (const Slot& slot : kSlots) {
        const std::string fitted = Text(record, slot.fittedInRecord);
        // For a required slot even an empty id is looked up; for the others it is passed over.
        if (slot.required || !fitted.empty()) Item(slot.file, fitted);
      }
    }
  }

  // Not owned: the tables must outlive the checker.
  const TableFiles& files_;
};

}  // namespace

void CheckTables(const TableFiles& files) {
  const Checker checker(files);
  // Goes first, because Item reads the ItemID of entries without a check, and this pass shows that
  // every entry of the item files has one.
  checker.CheckItems();
  checker.CheckMarket();
  checker.CheckGoals();
  checker.CheckService();
}

}  // namespace server
