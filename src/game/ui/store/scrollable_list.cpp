/*
 * Holds the entries of a store list and what happens when one is picked or bought. OnStart matches
 * the number of entries to the items, Init ties each entry to its item, and Select picks one by ID
 * through the same OnClick that a tap uses. BuyItem marks the item as owned and in use, then
 * writes it to the player data, the popup, the local save and the server. Items are changed
 * through the pointer in itemData, so the entries keep no state of their own about them.
 */
#include "game/ui/store/scrollable_list.h"

#include "game/data/data_manager.h"
#include "game/data/local_copies.h"
#include "game/data/server_data_manager.h"
#include "game/network/network_manager.h"
#include "game/ui/store/item_description_popup.h"

namespace Tamrick::inline Dunmere::inline Store {

void ScrollableItem::Init(StoreScriptableData& item) {
  itemData = &item;
  nameText->text = item.ItemDisplatName;
  img->sprite =
      DataManager::instance()->objectManager.GetSprite(TypeOfList::StoreScrollableItems, item.ItemName);
  SetItemLockStatus();
}

void ScrollableItem::SetItemLockStatus() {
  // Only ever unlocks: an item that is already unlocked stays so, even if the rank is below its
  // level.
  if (DataManager::instance()->playerProfile.CurrentRank >= itemData->ItemLevelToUnlock)
    itemData->IsUnlock = true;
  lockImg->SetActive(!itemData->IsUnlock);
}

void ScrollableItem::OnClick() {
  // The highlight doubles as the record of being selected, so a second click does nothing.
  if (selectedImg->IsActive()) return;
  selectedImg->SetActive(true);
  ItemSelected(*this);
  Present();
  SetPopBtn();
}

void ScrollableItem::SetPopBtn() const {
  using enum BuyBtnState;
  if (!itemData->IsUnlock) return;
  Popup().SetBuyBtnContent(!itemData->IsPurchased ? Buy
                           : IsInUse()            ? Inuse
                                                  : Equiped,
                           itemData->ItemCategory);
}

void ScrollableItem::BuyItem() {
  // Marks this item alone; the flag of the item used before is cleared by RestScrollData.
  itemData->IsPurchased = itemData->IsInUse = true;
  SetItemInPlayerData();
  SetPopBtn();
  PublishPlayerData();
  DataManager::instance()->serverDataManager->PostPlayerProfile();
}

void ScrollableItem::TellUnsaved() const { Popup().TellUnsaved(); }

void ScrollableItem::SetItemInPlayerData() const {
  PlayerData& player = DataManager::instance()->playerData;
  const StoreItemCategory category = itemData->ItemCategory;
  if (category == StoreItemCategory::Jacket) player.SetCurrentJacketID(itemData->ItemID);
  if (category == StoreItemCategory::Mask) player.SetCurrentMaskID(itemData->ItemID);
  if (category == StoreItemCategory::Character) player.SetCurrentCharacterID(itemData->ItemID);
  // The category's number doubles as the weapon slot, and the bound keeps categories beyond the
  // loadout out of the list.
  if (const auto slot = static_cast<size_t>(category); slot < PlayerData::kLoadoutSlots) {
    player.CurrentWeaponIDList.at(slot) = itemData->ItemID;
    player.SetCurrentData();
  }
}

void ScrollableItem::PublishPlayerData() {
  DataManager& hub = *DataManager::instance();
  hub.SavePlayerDataScriptableDataToLocal();
  NetworkManager::instance()->SetPlayerDataOnNetwork();
  hub.serverDataManager->PostPlayerData();
}

void ScrollableList::OnStart(size_t itemCount) {
  // Surplus entries go from the back and the rest are reused: going from 5 to 3 removes the last
  // two. Reused ones point at their old items until Init runs again.
  for (; itemsList.size() > itemCount; itemsList.pop_back()) {
    itemsList.back()->Owner().SetActive(false);
    itemsList.back()->Owner().Destroy();
  }
  while (itemsList.size() < itemCount) {
    Object& entry = Instantiate(entryTemplate, scroll->content);
    entry.name += fmt::format(" {}", itemsList.size());
    itemsList.push_back(entry.Get<ScrollableItem>());
  }
  emptyNote->SetActive(itemsList.empty());
}

void ScrollableList::Select(std::string_view itemID) {
  if (itemsList.empty()) return;
  // An unknown ID falls back to the first entry. Locks are refreshed on the way, as the rank may
  // have risen since Init.
  size_t chosen = 0;
  for (size_t index = 0; index < itemsList.size(); ++index) {
    itemsList[index]->SetItemLockStatus();
    if (itemsList[index]->itemData->ItemID == itemID) chosen = index;
  }
  itemsList[chosen]->OnClick();
  SetScrollViewAtCurrenctSelectedItem(chosen);
}

void ScrollableList::SetScrollViewAtCurrenctSelectedItem(size_t index) {
  scroll->Reveal(itemsList.at(index)->Owner());
}

void ScrollableList::RestScrollData() const {
  for (const auto& entry : itemsList) {
    StoreScriptableData* item = entry->itemData;
    // Saves only the items whose flag was set, so the others cost no write.
    if (std::exchange(item->IsInUse, false)) PlayerPrefSerialization::Save(item->ItemID, item);
  }
}

void ScrollableList::Frame() { screenNextImg->SetActive(scroll->CanScroll() && scroll->Fraction() < 0.99f); }

}  // namespace Tamrick::inline Dunmere::inline Store
