#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/currency.h"

namespace Tamrick::inline Dunmere {

enum class BlackMarketItemCategory { Gun, Grenade, Character, Jacket, Mask };
// clang-format off
enum class BundleItemCategory {
  Gun, Grenade, Character, Jacket, Mask, Silencer, Scope, Bullet, Texture, TacDevice, Energy,
};
// clang-format on

// What every pack shows and grants.
struct MarketPack {
  std::string imageId, itemDescription;
  RewardType rewardType{};
  int rewardValue = 0;
  bool isOff = false;  // an offer is running
  std::string offText, oldPrice;

  void Members(JsonMembers& json);
};

// Gold or cash, sold for money.
struct MarketItem : MarketPack {
  std::string itemId;  // the product's id at the purchase service
  std::string itemPrice;

  void Members(JsonMembers& json);
};

// Energy, sold for gold or cash.
struct EnergyItem : MarketPack {
  int itemId = 0;
  CostType costType{};
  int itemPrice = 0;

  void Members(JsonMembers& json);
};

struct MarketItemsDataList {
  std::vector<MarketItem> itemList;

  void Members(JsonMembers& json) { json("itemList", itemList); }
};

struct EnergyItemList {
  std::vector<EnergyItem> energyList;

  void Members(JsonMembers& json) { json("energyList", energyList); }
};

}  // namespace Tamrick::inline Dunmere
