/*
 * Runs the market's tabs and fills the rows that sell gold and cash. A toggle's number is read as
 * a MarketType, which decides the screen to open. Rows are filled once, when a list is created,
 * and each keeps a copy of its pack to hand to the purchase component on a click.
 */
#include "game/ui/market/currency_market.h"

#include "game/data/data_manager.h"
#include "game/ui/market/ads_show_manager.h"
#include "game/ui/market/in_app_purchase.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {

void MarketManager::Enabled() { TopMenu::OnBackPress.Add(this, &MarketManager::OnBackPress); }

void MarketManager::Disabled() {
  TopMenu::OnBackPress.Remove(this, &MarketManager::OnBackPress);
  for (const auto& tab : tabs) tab->SetOn(false);
}

void MarketManager::OnBackPress() { ScreenManager::instance()->GoOnHomeScreen(); }

void MarketManager::ActivatePopup(const CustomToogle& toggle) {
  const MarketType type{toggle.buttonNo};
  ScreenManager& screens = *ScreenManager::instance();
  // A toggle that is off changes no screen but is still passed to the popup manager below.
  if (toggle.IsOn() && type <= MarketType::ENERGY) screens.SetScreen(ScreenPanel::MARKET_SCREEN, type);
  // Else the energy tab of the rail would stay lit over the black market. Silent, so that the market's tab
  // stays as chosen.
  if (toggle.IsOn() && type > MarketType::ENERGY && screens.goldToggle)
    screens.goldToggle->SetOnSilently(true);
  popUpManager->Activate(toggle);
}

// A type outside the tab row is ignored; a negative one becomes a huge index and fails the same
// test.
void MarketManager::SetMarketType(MarketType type) {
  // The tabs are one set, so the others go off.
  if (const auto index = static_cast<size_t>(type); index < tabs.size()) tabs[index]->SetOn(true);
}

void MarketTab::ReportVisit() const {
  if (topMenu) SendAnalyticsEvent({{"Previous Screen", NameOf(topMenu->previousScreen)}});
}

void MarketItemUI::SetData(const MarketItem& item) {
  marketItem_ = item;
  const bool isGold = item.rewardType == RewardType::Gold;
  const bool isCurrency = isGold || item.rewardType == RewardType::Cash;
  imageIcon->sprite = DataManager::instance()->objectManager.GetSprite(
      TypeOfList::MarketItem, isCurrency ? item.imageId : "pack" + item.imageId);
  value->text =
      isCurrency ? fmt::format("+{} {}", item.rewardValue, isGold ? "Gold" : "Cash") : item.itemDescription;

  // During an offer this shows the old price and newCost the one charged, for example 9.99 beside
  // 4.99. Otherwise both show itemPrice.
  price->text = "BUY $ " + (item.isOff ? item.oldPrice : item.itemPrice);
  newCost->text = "BUY $ " + item.itemPrice;
  offerText->text = item.offText;
  for (const auto& part : offerDecoration) part->SetActive(item.isOff);
}

void MarketItemUI::OnBuyClick() {
  const auto shop = InAppPurchase::instance();
  // A row that never received a pack has an empty optional, so its click does nothing.
  if (marketItem_ && shop) shop->OnPurchaseClicked(*marketItem_);
}

const std::vector<MarketItem>& MarketItemList::Packs() const {
  const DataManager& hub = *DataManager::instance();
  // Any reward type other than Gold selects the cash list.
  return (rewardType == RewardType::Gold ? hub.goldMarketItemDataList : hub.cashMarketItemDataList).itemList;
}

void MarketItemList::Created() {
  ScreenBase::Created();
  FillPackRows(marketItemUI, Packs());
}

void MarketItemList::ShowRewradVideoAd(int type) {
  // The range is checked before the number becomes a RewardType, so an out-of-range argument
  // starts no video.
  if (type >= 0 && type <= static_cast<int>(RewardType::Energy))
    adsShowManager->ShowRewardVideoAd(RewardType{type});
}

}  // namespace Tamrick::inline Dunmere::inline UI
