#pragma once

#include <string>

#include "engine/core/json.h"
#include "game/data/currency.h"

namespace Tamrick::inline Dunmere {

// The first four are also the slots of the loadout.
enum class StoreItemCategory { Gun, Pistol, knife, Grenade, Jacket, Mask, Character, GunAccessories };

// Anything the store sells. The data hub holds the one instance of each item for the whole run, so a plain
// pointer to it stays valid.
class StoreScriptableData {
 public:
  static constexpr char STORE_OBJ_PATH[] = "Prefabs/UIPrefabs/";
  static constexpr char HAND_PATH[] = "Prefabs/PlayerHandsPrefab/";
  static constexpr char FULLBODY_PATH[] = "Prefabs/FullBodyWeaponPrefabs/";

  virtual ~StoreScriptableData() = default;

  std::string ItemID;    // unique across all kinds
  std::string ItemName;  // ends the resource paths and names the sprites
  std::string ItemDisplatName;
  std::string Description;
  StoreItemCategory ItemCategory = StoreItemCategory::Gun;
  int ItemLevelToUnlock = 0;
  CostType ValueType = CostType::Gold;
  int Cost = 0;
  // Derived from the player data, which is the record of what the player owns.
  bool IsUnlock = false, IsPurchased = false, IsInUse = false;

  const std::string& StoreImgPath() const { return ItemName; }
  // Resource paths of the store, first-person and third-person models.
  virtual std::string StoreObjPath() const;
  virtual std::string HandPrefabPath() const;
  virtual std::string FullBodyPath() const;

  virtual void Members(JsonMembers& json);
};

// The id of an item, as it is stored and sent, with the item once the data hub has found it.
template <class Item>
struct ItemSlot {
  std::string id;
  mutable Item* item = nullptr;
};

}  // namespace Tamrick::inline Dunmere
