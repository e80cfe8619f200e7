#pragma once

#include "game/data/store_item.h"
#include "game/ui/market/currency_market.h"

namespace Tamrick::inline Dunmere::inline UI {

// What the rows of the black market and of the bundles both show.
class OfferRow : public Component {
 public:
  Ref<Image> itemIcon, buyPriceTypeIcon;
  Ref<Text> itemName, itemDescription, buyPrice;
  Ref<Object> buyButton, purchased;

  // What the player owns may have changed since the row was made.
  virtual void Refresh() = 0;
  virtual void OnBuyButtonClick() = 0;

 protected:
  void SetPrice(CostType currency, int price);
  void SetPurchased(bool isPurchased);
};

// A tab whose rows come from the service. It asks at each opening until it has had an answer.
class OfferTab : public MarketTab {
 public:
  Template rowTemplate;
  Ref<Object> rowParent, scrollView, itemNotFoundPopup, loadingImg;
  bool isDataLoaded = false;

  void Enabled() override;
  void Started() override { ReportVisit(); }

 protected:
  virtual Sequence Load() = 0;
  void ShowList(bool hasOffers);
  template <class Row>
  Row& AddRow() {
    return *Instantiate(rowTemplate, rowParent).template Get<Row>();
  }
  // After the charge: grants the items and posts the player data.
  void Deliver(const std::vector<StoreScriptableData*>& items);

 private:
  void RefreshRows();
};

struct BlackMarketItem {
  std::string ItemID;
  int Cost = 0;
  CostType ValueType = CostType::Gold;
  BlackMarketItemCategory ItemType = BlackMarketItemCategory::Gun;
  bool Purchased = false;

  void Members(JsonMembers& json);
};

// The day's catalogue items at prices of their own.
class BlackMarketScreen : public OfferTab {
 public:
  // True when the purchase went through.
  bool OnBuyButtonClick(const BlackMarketItem& offer, StoreScriptableData& item);

 private:
  Sequence Load() override;
};

class BlackMarketItemUI : public OfferRow {
 public:
  void SetData(const BlackMarketItem& offer, StoreScriptableData& item, BlackMarketScreen& screen);
  void Refresh() override { SetPurchased(offer_.Purchased || item_->IsPurchased); }
  void OnBuyButtonClick() override { screen_->OnBuyButtonClick(offer_, *item_); }

 private:
  BlackMarketItem offer_;
  StoreScriptableData* item_ = nullptr;
  Ref<BlackMarketScreen> screen_;
};

struct LocalBundleData {
  std::string itemId, itemDescription;
  BundleItemCategory itemCategory = BundleItemCategory::Gun;

  void Members(JsonMembers& json);
};

struct BundleData {
  std::string name, id, description;
  CostType costType = CostType::Gold;
  int bundlePrice = 0, levelToUnlock = 0;
  bool purchased = false;
  std::string originaleValue;  // the old price
  std::vector<LocalBundleData> localBundleItems;

  bool IsLocked() const;
  bool IsBought() const;
  void Members(JsonMembers& json);
};

// Sets of catalogue items at one price.
class BundleMarketScreen : public OfferTab {
 public:
  // True when the purchase went through.
  bool OnBuyButtonClick(const BundleData& bundle, const std::vector<StoreScriptableData*>& items);
  Sequence LoadBundleMarketDataFromServer();

 private:
  Sequence Load() override { return LoadBundleMarketDataFromServer(); }
};

class BundleMarketUI : public OfferRow {
 public:
  Ref<Text> oldPrice, unLockAtLevel;
  Ref<Object> Locked;

  void SetData(BundleData bundle, std::vector<StoreScriptableData*> items, BundleMarketScreen& screen);
  void SetItemState(const BundleData& bundle);
  void Refresh() override { SetItemState(bundle_); }
  void OnBuyButtonClick() override { screen_->OnBuyButtonClick(bundle_, items_); }

 private:
  BundleData bundle_;
  std::vector<StoreScriptableData*> items_;
  Ref<BundleMarketScreen> screen_;
};

}  // namespace Tamrick::inline Dunmere::inline UI
