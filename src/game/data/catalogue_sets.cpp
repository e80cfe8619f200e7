/*
 * Builds the table of catalogue sets, each with functions that apply a download to the hub, save a
 * local copy and load it back. Store items are merged one by one through CopyOnto(), which takes
 * the new item whole and lets a KeepOwn() overload put back what the hub's item must keep. Packs
 * and achievements are replaced as whole lists. The functions hold no catalogue data themselves
 * and work on the hub that the caller passes.
 */
#include "game/data/catalogue_sets.h"

#include "game/data/data_manager.h"
#include "game/data/local_copies.h"

namespace Tamrick::inline Dunmere {

namespace {

// Each of these takes back from `own` what neither a download nor a local copy may change.
void KeepOwn(StoreScriptableData& item, const StoreScriptableData& own) {
  item.ItemID = own.ItemID;
  item.ItemName = own.ItemName;
  item.IsInUse = item.IsPurchased = false;  // until they are derived from the player data again
}

void KeepOwn(GunScriptableData& gun, const GunScriptableData& own) {
  // The cast picks the overload for the base class; without it the call would choose this same
  // function again and never end.
  KeepOwn(static_cast<StoreScriptableData&>(gun), own);
  gun.SetData();
}

void KeepOwn(GrenadeScriptableData& grenade, const GrenadeScriptableData& own) {
  KeepOwn(static_cast<StoreScriptableData&>(grenade), own);
  grenade.Damage = own.Damage;
}

void KeepOwn(KnifeScriptableData& knife, const KnifeScriptableData& own) {
  KeepOwn(static_cast<StoreScriptableData&>(knife), own);
  knife.FireTime = own.FireTime;
  // Last, so that it sees the FireTime just put back and not the received one.
  knife.SetBaseData();
}

void KeepOwn(WeaponeTexture& skin, const WeaponeTexture& own) {
  KeepOwn(static_cast<StoreScriptableData&>(skin), own);
  // A skin read from JSON has this empty, so without the line the copy would wipe the folder.
  skin.texturePath = own.texturePath;
}

void KeepOwn(CharacterScriptableData& character, const CharacterScriptableData& own) {
  KeepOwn(static_cast<StoreScriptableData&>(character), own);
  character.MaskID = own.MaskID;
  character.JacketID = own.JacketID;
  character.GrenadeCapacity = own.GrenadeCapacity;
}

template <class Item>
void CopyOnto(Item& toItem, const Item& fromItem) {
  // Takes the old item out as the new one goes in, so a field that KeepOwn() leaves alone has the
  // received value. A type without an overload of its own, such as BulletData, uses the base
  // class's.
  const Item own = std::exchange(toItem, fromItem);
  KeepOwn(toItem, own);
}

// A set of store items, merged by id. It never adds or removes one, and each has a local copy of its own.
template <class Item>
CatalogueSet::Storage Items(std::vector<Item> DataManager::*list) {
  const auto apply = [list](DataManager& hub, std::string_view text) {
    const auto received = FromJson<std::vector<Item>>(text);
    if (!received) return false;
    for (const Item& fromItem : *received) {
      // With A and B in the hub and B and C received, B is updated, A keeps its values and C is
      // skipped. If an id is received twice, the later entry wins.
      const auto toItem = std::ranges::find(hub.*list, fromItem.ItemID, &Item::ItemID);
      if (toItem != (hub.*list).end()) CopyOnto(*toItem, fromItem);
    }
    return true;
  };
  const auto save = [list](const DataManager& hub) {
    for (const Item& item : hub.*list) PlayerPrefSerialization::Save(item.ItemID, item);
  };
  const auto load = [list](DataManager& hub) {
    for (Item& item : hub.*list) {
      // Through CopyOnto() again, so an old copy cannot bring back a former name or an IsPurchased
      // that no longer holds.
      if (const auto copy = PlayerPrefSerialization::Load<Item>(item.ItemID)) CopyOnto(item, *copy);
    }
  };
  return {apply, save, load};
}

// A list of packs, replaced whole.
template <class List, class Pack>
CatalogueSet::Storage Packs(List DataManager::*list, std::vector<Pack> List::*packs, const char* key) {
  const auto apply = [=](DataManager& hub, std::string_view text) {
    auto received = FromJson<std::vector<Pack>>(text);
    // Moving the packs out leaves the optional itself filled, so has_value() below still tells
    // whether the text could be read.
    if (received) hub.*list.*packs = std::move(*received);
    return received.has_value();
  };
  // Saves the whole List, which load reads back, whereas a download is the bare array of packs.
  // The two texts are not interchangeable.
  const auto save = [=](const DataManager& hub) { PlayerPrefSerialization::Save(key, hub.*list); };
  const auto load = [=](DataManager& hub) {
    if (auto copy = PlayerPrefSerialization::Load<List>(key)) hub.*list = std::move(*copy);
  };
  return {apply, save, load};
}

CatalogueSet::Storage Achievements() {
  const auto apply = [](DataManager& hub, std::string_view text) {
    auto received = FromJson<AchivementsListScriptable>(text);
    // A list without achievements is refused as well, so it cannot empty the hub's.
    if (!received || received->achivementList.empty()) return false;
    hub.SetAchivement(std::move(*received));
    return true;
  };
  const auto save = [](const DataManager& hub) {
    PlayerPrefSerialization::Save(ItemsIDs::achivementId, hub.achivementList);
  };
  const auto load = [apply](DataManager& hub) {
    // The local copy is read as the same type as a download, so apply serves for both, and a text
    // that it refuses changes nothing.
    apply(hub, StoredSettings::GetString(ItemsIDs::achivementId));
  };
  return {apply, save, load};
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the span stays valid.
// Its entries are filled by position, in the order of CatalogueSet's fields; the last,
// showsTextOnAnyReply, is given for bullets and jackets and is false for the rest.
std::span<const CatalogueSet> CatalogueSets() {
  using namespace Constants;
  using Hub = DataManager;
  using Versions = VersionScriptableData;
  // clang-format off
  static const CatalogueSet sets[] = {
      {BULLET_GET_URL, &Versions::store_bullet_version, BULLET_DATA_LOADED,
       "Syncing bullet data...", "Loading Latest Bundles..", Items(&Hub::bulletList), true},
      {GRENADE_GET_URL, &Versions::store_grenade_version, GRENADE_DATA_LOADED,
       "Syncing Grenades data...", "Latest Grenade Data Loaded...", Items(&Hub::grenadeList)},
      {GUN_GET_URL, &Versions::store_gun_version, GUN_DATA_LOADED,
       "Syncing Guns data...", "Latest Gun data Loaded...", Items(&Hub::gunList)},
      {KNIFE_GET_URL, &Versions::store_knife_version, KNIFE_DATA_LOADED,
       "Syncing Knife data...", "Latest Knife data Loaded...", Items(&Hub::knifeList)},
      {SCOPE_GET_URL, &Versions::store_scope_version, SCOPE_DATA_LOADED,
       "Syncing Scope data...", "Latest Scope data Loaded...", Items(&Hub::scopeList)},
      {SILENCER_GET_URL, &Versions::store_silencer_version, SCILENCER_DATA_LOADED,
       "Syncing Silencer data...", "Latest Silencer Loaded...", Items(&Hub::silencerList)},
      {TACTIACL_GET_URL, &Versions::store_tactical_version, TAC_DEVICE_DATA_LOADED,
       "Syncing Tactical data...", "Latest Tac Device data Loaded...", Items(&Hub::tacDeviceList)},
      {TEXTURE_GET_URL, &Versions::store_texture_version, TEXTURE_DATA_LOADED,
       "Syncing Texture data...", "Latest Textures data Loaded...", Items(&Hub::weaponTextureList)},
      {JACKET_GET_URL, &Versions::store_jacket_data, JACKET_DATA_LOADED,
       "Syncing Jackets data...", "Latest Jackets data Loaded...", Items(&Hub::jacketList), true},
      {MASK_GET_URL, &Versions::store_mask_data, MASK_DATA_LOADED,
       "Syncing Masks data...", "Latest Mask data Loaded...", Items(&Hub::maskList)},
      {CHARACTER_GET_URL, &Versions::store_character_data, CHARACTER_DATA_LOADED,
       "Syncing Character data...", "Latest Character data...", Items(&Hub::characterList)},
      {ACHIVEMENT_GET_URL, &Versions::achievement_version, ACHIVEMENT_DATA_LOADED,
       "Syncing Achivements data...", "Latest Achivement data Loaded...", Achievements()},
      {GOLD_GET_URL, &Versions::gold_version, GOLD_DATA_LOADED,
       "Syncing Gold data...", "Latest Gold data Loaded...",
       Packs(&Hub::goldMarketItemDataList, &MarketItemsDataList::itemList, ItemsIDs::goldItemId)},
      {CASH_GET_URL, &Versions::cash_version, CASH_DATA_LOADED,
       "Syncing Cash data...", "Latest Cash data Loading...",
       Packs(&Hub::cashMarketItemDataList, &MarketItemsDataList::itemList, ItemsIDs::cashItemId)},
      {ENERGY_GET_URL, &Versions::energy_version, ENERGY_DATA_LOADED,
       "Syncing Energy data...", "Latest Energy data Loaded...",
       Packs(&Hub::energyMarketItemDataList, &EnergyItemList::energyList, ItemsIDs::energyItemId)},
  };
  // clang-format on
  return sets;
}

}  // namespace Tamrick::inline Dunmere
