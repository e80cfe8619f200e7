/*
 * Opens and closes the store's screens, and runs selection and purchase for those that show lists.
 * A screen listens to the back key, and a shelf also to the event shared by all entries, only
 * between Enabled and Disabled. A shelf keeps one active list and at most one selected entry;
 * ShowList changes both, and BuySelected acts on that entry.
 */
#include "game/ui/store/store_screens.h"

#include "game/data/server_data_manager.h"

#include "game/ui/shell/screen_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline Store {

// The front screen is not in the list; with the others off, the next opening shows it alone.
void StoreScreenManager::Disabled() {
  for (const auto& screen : screenList) screen->SetActive(false);
}

void StoreSubScreen::Enabled() { TopMenu::OnBackPress.Add(this, &UIScreen::OnBackBtnClick); }
void StoreSubScreen::Disabled() { TopMenu::OnBackPress.Remove(this, &UIScreen::OnBackBtnClick); }

void StoreSubScreen::GiveWayTo(Object& screen) {
  SetScreen(false);
  screen.SetActive(true);
}

void MainStoreScreen::OnBackBtnClick() { ScreenManager::instance()->GoOnHomeScreen(); }

void MainStoreScreen::OnBtnClick(Object& screenToEnable) {
  GiveWayTo(screenToEnable);
  ScreenManager::instance()->onInterstitialDue();
}

void ShelfScreen::Enabled() {
  StoreSubScreen::Enabled();
  ScrollableItem::ItemSelected.Add(this, &ShelfScreen::SetSelectedItem);
  stage->SetActive(true);
}

void ShelfScreen::Disabled() {
  StoreSubScreen::Disabled();
  ScrollableItem::ItemSelected.Remove(this, &ShelfScreen::SetSelectedItem);
  ClearSelection();
  stage->SetActive(false);
}

void ShelfScreen::SetSelectedItem(ScrollableItem& item) {
  ClearSelection();
  currentSelectedItem = item;
}

void ShelfScreen::ClearSelection() {
  if (currentSelectedItem) currentSelectedItem->Deselect();
  currentSelectedItem = nullptr;
}

// The old selection goes first, so that BuySelected cannot act on an entry of a list that is now
// hidden.
void ShelfScreen::ShowList(ScrollableList& list, std::string_view itemID) {
  ClearSelection();
  if (currentActiveScroll) currentActiveScroll->Owner().SetActive(false);
  currentActiveScroll = list;
  list.Owner().SetActive(true);
  list.Select(itemID);
}

// The refusals are in order: charging comes last, so no money is taken for an item that is locked,
// in use or impossible to keep. An owned item skips both the room check and the charge.
bool ShelfScreen::BuySelected(const std::vector<Ref<ScrollableList>>& rivals) {
  if (!currentSelectedItem) return false;
  const StoreScriptableData& item = *currentSelectedItem->itemData;
  if (!item.IsUnlock || currentSelectedItem->IsInUse()) return false;
  if (!item.IsPurchased && !ServerDataManager::HasRoomForAPurchase()) {
    LogWarning("The player data is more than the service takes, so {} is not bought", item.ItemID);
    currentSelectedItem->TellUnsaved();
    return false;
  }
  if (!item.IsPurchased && !topMenu->Substruct(item.ValueType, item.Cost)) return false;

  PlayMenuSound(item.IsPurchased ? equipSound : purchaseSound);
  // The selected item is usually in one of these lists itself, so clearing them after BuyItem
  // would take away its new mark.
  for (const auto& list : rivals) list->RestScrollData();
  currentSelectedItem->BuyItem();
  return true;
}

// Needs a selected entry, so call it only after BuySelected has returned true.
void ShelfScreen::ReportBuyClick() const {
  SendAnalyticsEvent("BuyClick", {{"Item bought", currentSelectedItem->itemData->ItemDisplatName}});
}

}  // namespace Tamrick::inline Dunmere::inline Store
