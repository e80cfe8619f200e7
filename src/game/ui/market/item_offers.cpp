/*
 * Fills the black market and bundle tabs with rows from the service and sells what they offer.
 * Opening a tab runs its Load, which matches the reply against the catalogue and hands each new
 * row its data and its screen. A click goes from the row back to the screen, which checks
 * ownership, charges through the top menu and calls Deliver. The charge has to succeed first,
 * since Deliver grants without a check of its own.
 */
#include "game/ui/market/item_offers.h"

#include "game/data/data_manager.h"
#include "game/data/item_grants.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

DataManager& Hub() { return *DataManager::instance(); }

struct BlackMarketServerData {
  std::vector<BlackMarketItem> data;

  void Members(JsonMembers& json) { json("data", data); }
};

struct BundleMarketServerData {
  std::string data;  // the JSON text of the list

  void Members(JsonMembers& json) { json("data", data); }
};

}  // namespace

void OfferRow::SetPrice(CostType currency, int price) {
  const ObjectManager& sprites = Hub().objectManager;
  buyPriceTypeIcon->sprite = currency == CostType::Gold ? sprites.goldImg : sprites.cashImg;
  buyPrice->text = std::to_string(price);
}

void OfferRow::SetPurchased(bool isPurchased) {
  purchased->SetActive(isPurchased);
  buyButton->SetActive(!isPurchased);
}

void OfferTab::Enabled() {
  // Once loaded, the rows stay and are only brought up to date, so reopening the tab does not add
  // a second set.
  if (isDataLoaded) return RefreshRows();
  itemNotFoundPopup->SetActive(false);
  loadingImg->SetActive(true);
  Run(Load());
}

void OfferTab::ShowList(bool hasOffers) {
  loadingImg->SetActive(false);
  scrollView->SetActive(hasOffers);
  itemNotFoundPopup->SetActive(!hasOffers);
}

// The grants come before the post so that the posted player data can carry them. The rows refresh
// last because a grant may settle an offer in another row.
void OfferTab::Deliver(const std::vector<StoreScriptableData*>& items) {
  for (StoreScriptableData* item : items) GrantItem(*item);
  Hub().serverDataManager->PostPlayerData();
  RefreshRows();
}

void OfferTab::RefreshRows() {
  for (const auto& row : rowParent->GetAllInChildren<OfferRow>()) row->Refresh();
}

void BlackMarketItem::Members(JsonMembers& json) {
  json("ItemID", ItemID);
  json("Cost", Cost);
  json("ValueType", ValueType);
  json("ItemType", ItemType);
  json("Purchased", Purchased);
}

Sequence BlackMarketScreen::Load() {
  auto request = Post<BlackMarketServerData>(Constants::BLACK_MARKET_GET_URL,
                                             {{Constants::EMAIL_PARAM, Hub().playerProfile.PlayerId}});
  const auto reply = co_await request;
  if (reply) {
    for (const BlackMarketItem& offer : reply->data) {
      StoreScriptableData* item = Hub().GetStoreItem(offer.ItemType, offer.ItemID);
      if (!item) continue;
      AddRow<BlackMarketItemUI>().SetData(offer, *item, *this);
      // Set only with a row, so a reply without a single known item leaves it false: the popup
      // shows, and the next opening asks again.
      isDataLoaded = true;
    }
  }
  ShowList(isDataLoaded);
}

bool BlackMarketScreen::OnBuyButtonClick(const BlackMarketItem& offer, StoreScriptableData& item) {
  // The order matters: Substruct takes the money, so it runs last, once neither the offer nor the
  // catalogue item counts as bought.
  if (offer.Purchased || item.IsPurchased || !topMenu->Substruct(offer.ValueType, offer.Cost)) return false;
  Deliver({&item});
  // So that the service offers it as bought from now on.
  Hub().outbox->Perform(
      Constants::BLACK_MARKET_DATA_POST_URL,
      {{Constants::EMAIL_PARAM, Hub().playerProfile.PlayerId}, {Constants::DATA_PARAM, ToJson(offer)}});
  return true;
}

void BlackMarketItemUI::SetData(const BlackMarketItem& offer, StoreScriptableData& item,
                                BlackMarketScreen& screen) {
  offer_ = offer;
  // The offer is copied because it belongs to a reply that ends with Load, while the catalogue
  // item is held by pointer and must outlive the row.
  item_ = &item;
  screen_ = screen;
  itemIcon->sprite = Hub().objectManager.GetSprite(TypeOfList::StoreScrollableItems, item.ItemName);
  itemName->text = item.ItemDisplatName;
  itemDescription->text = item.Description;
  SetPrice(offer.ValueType, offer.Cost);
  Refresh();
}

void LocalBundleData::Members(JsonMembers& json) {
  json("itemId", itemId);
  json("itemDescription", itemDescription);
  json("itemCategory", itemCategory);
}

void BundleData::Members(JsonMembers& json) {
  json("name", name);
  json("id", id);
  json("costType", costType);
  json("bundlePrice", bundlePrice);
  json("levelToUnlock", levelToUnlock);
  json("purchased", purchased);
  json("originaleValue", originaleValue);
  json("localBundleItems", localBundleItems);
  json("description", description);
}

// A bundle with levelToUnlock 5 is locked at rank 4 and open at rank 5.
bool BundleData::IsLocked() const { return Hub().playerProfile.CurrentRank < levelToUnlock; }
bool BundleData::IsBought() const { return purchased || Hub().playerData.IsBundleItemPurchased(id); }

Sequence BundleMarketScreen::LoadBundleMarketDataFromServer() {
  auto request = Get<BundleMarketServerData>(Constants::BUNDLE_GET_URL);
  const auto reply = co_await request;
  const auto bundles = FromJson<std::vector<BundleData>>(reply->data);
  // An empty list is a valid answer here: it counts as loaded, shows the popup and is not asked
  // for again. Text that does not parse leaves the tab to try at its next opening.
  isDataLoaded = bundles.has_value();
  ShowList(bundles && !bundles->empty());
  if (!bundles) co_return;
  for (const BundleData& bundle : *bundles) {
    std::vector<StoreScriptableData*> items;
    for (const LocalBundleData& entry : bundle.localBundleItems) {
      if (auto* item = Hub().GetBundleItem(entry.itemCategory, entry.itemId)) items.push_back(item);
    }
    AddRow<BundleMarketUI>().SetData(bundle, std::move(items), *this);
  }
}

bool BundleMarketScreen::OnBuyButtonClick(const BundleData& bundle,
                                          const std::vector<StoreScriptableData*>& items) {
  if (bundle.IsLocked() || bundle.IsBought()) return false;
  if (!topMenu->Substruct(bundle.costType, bundle.bundlePrice)) return false;
  // Noted before Deliver, which posts the player data and refreshes the rows, so that the id is in
  // place for both.
  Hub().playerData.purchasedBundleIDList.push_back(bundle.id);
  Deliver(items);
  return true;
}

void BundleMarketUI::SetData(BundleData bundle, std::vector<StoreScriptableData*> items,
                             BundleMarketScreen& screen) {
  bundle_ = std::move(bundle);
  items_ = std::move(items);
  screen_ = screen;
  itemIcon->sprite = Hub().objectManager.GetSprite(TypeOfList::BundleItem, bundle_.id);
  itemName->text = bundle_.name;
  itemDescription->text = bundle_.description;
  oldPrice->text = bundle_.originaleValue;
  unLockAtLevel->text = fmt::format("Unlock At Level {}", bundle_.levelToUnlock);
  SetPrice(bundle_.costType, bundle_.bundlePrice);
  Refresh();
}

void BundleMarketUI::SetItemState(const BundleData& bundle) {
  Locked->SetActive(bundle.IsLocked());
  buyButton->Get<Button>()->interactable = !bundle.IsLocked();
  // The lock wins: a locked bundle keeps its buy button visible but not interactable, and does not
  // show as purchased even if it was bought.
  SetPurchased(!bundle.IsLocked() && bundle.IsBought());
}

}  // namespace Tamrick::inline Dunmere::inline UI
