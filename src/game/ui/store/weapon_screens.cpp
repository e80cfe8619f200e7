/*
 * Runs the weapon shelf and the screen that customises one of its guns. Both work on the same
 * preview, which belongs to the gun's entry: upgrading closes the shelf and hands the entry over,
 * and going back closes the customisation and reopens the shelf on that gun. In each direction the
 * old screen closes before the new one opens.
 */
#include "game/ui/store/weapon_screens.h"

#include <ranges>

#include "game/data/data_manager.h"
#include "game/ui/store/store_gun.h"

namespace Tamrick::inline Dunmere::inline Store {

void WeaponScreen::Enabled() {
  ShelfScreen::Enabled();
  // Filled on the first opening only, since each Init of a gun or grenade entry instantiates
  // another preview.
  if (!std::exchange(areScrollsSet_, true)) SetScrollLists();
  // Taking the gun also clears it, so the next ordinary opening starts at the pistols. Closing
  // leaves currentActiveScroll alone, so it still names the tab to return to.
  if (const auto* gun = std::exchange(returnsTo_, nullptr))
    return ShowList(*currentActiveScroll, gun->ItemID);
  pistoltoggle->SetOnSilently(true);
  OnPistolBtnClick();
}

// The filtered views refer to the catalogue's own guns, so what an entry changes is changed there.
void WeaponScreen::SetScrollLists() {
  DataManager& hub = *DataManager::instance();
  const auto gunsOf = [&hub](GunType type) {
    return hub.gunList | std::views::filter([type](const auto& gun) { return gun.GunType == type; });
  };
  pistolScroll->Fill(gunsOf(GunType::Pistol));
  rifelScroll->Fill(gunsOf(GunType::Rifel));
  grenadeScroll->Fill(hub.grenadeList);
  sniperScroll->Fill(gunsOf(GunType::Sniper));
  SMGScroll->Fill(gunsOf(GunType::SMG));
}

void WeaponScreen::OpenTab(ScrollableList& list) {
  // Comes first, as the popups depend on what it selects; with nothing selected, both stay hidden.
  ShowList(list);
  const bool showsGrenades = currentActiveScroll == grenadeScroll;
  gunDescriptionPopup->SetActive(currentSelectedItem && !showsGrenades);
  grenadeDescriptionPopup->SetActive(currentSelectedItem && showsGrenades);
}

void WeaponScreen::OnBuyBtnClick() {
  std::vector rivals{rifelScroll, sniperScroll, SMGScroll};  // they share the primary slot
  // Buying a sniper rifle also ends the use of a rifle or SMG, while a pistol or grenade competes
  // only with its own list.
  if (std::ranges::count(rivals, currentActiveScroll) == 0) rivals = {currentActiveScroll};
  if (BuySelected(rivals)) ReportBuyClick();
}

void WeaponScreen::OnUpgradeBtnClick() {
  // Closing the screen clears currentSelectedItem, so the entry is kept here. The cast gives null
  // for a grenade, which has no upgrades.
  const auto entry = currentSelectedItem.As<GunScrollableItem>();
  if (!entry) return;
  SetScreen(false);
  weaponCustomizationScreen->ResetScreen(*entry);
}

void WeaponScreen::ReturnTo(const GunScriptableData& gun) {
  // Set before the screen opens, because Enabled reads it.
  returnsTo_ = &gun;
  SetScreen(true);
}

void WeaponeCoustomizationScreen::ResetScreen(const GunScrollableItem& entry) {
  SetScreen(true);
  gunData_ = &entry.Gun();
  gunName->text = gunData_->ItemDisplatName;
  modal_ = entry.gun;
  modal_->SetModalRotation(false);
  modal_->ResetModalRotation();
  // The shelf hid this preview when it closed and deselected the entry.
  modal_->Owner().SetActive(true);

  FillTab(GunAccessoriesCategory::Silencer, gunData_->TypeOfSilencerAvilable);
  FillTab(GunAccessoriesCategory::Scope, gunData_->TypeOfScopeAvilable);
  FillTab(GunAccessoriesCategory::Bullet, gunData_->BulletsList);
  FillTab(GunAccessoriesCategory::Texture, gunData_->AvilableTextures);
  FillTab(GunAccessoriesCategory::TacDevice, gunData_->TypeOfTacticalDeviceAvilable);
  tabs.front().button->SetOnSilently(true);
  OnMuzzelBtnClick();
}

// IDs that the catalogue does not know are dropped. With none left the tab's button is hidden, but
// the list is still filled, so that no entries of the previous gun remain.
void WeaponeCoustomizationScreen::FillTab(GunAccessoriesCategory kind, const std::vector<std::string>& ids) {
  std::vector<std::reference_wrapper<Accessories>> known;
  for (const std::string& id : ids) {
    if (Accessories* accessory = DataManager::instance()->GetAccessory(kind, id))
      known.emplace_back(*accessory);
  }
  const Tab& tab = tabs.at(static_cast<size_t>(kind));
  tab.button->Owner().SetActive(!known.empty());
  tab.list->Fill(known);
  for (const auto& each : tab.list->itemsList) {
    auto& entry = *each.As<GunAccessoriesScrollableItem>();
    // Entries are used again from gun to gun, so both are set after every Fill, and before a tab
    // opens and presents one.
    entry.gunData = gunData_;
    entry.modal = modal_;
  }
}

void WeaponeCoustomizationScreen::OnRemoveBtnClick() {
  if (currentSelectedItem) currentSelectedItem.As<GunAccessoriesScrollableItem>()->RemoveItem();
}

void WeaponeCoustomizationScreen::OnBackBtnClick() {
  SetScreen(false);
  weaponScreen->ReturnTo(*gunData_);
}

void WeaponeCoustomizationScreen::Disabled() {
  // Accessory entries do not hide the gun's preview when deselected, so it is done here. It is
  // null until ResetScreen has run.
  if (modal_) modal_->Owner().SetActive(false);
  ShelfScreen::Disabled();
}

}  // namespace Tamrick::inline Dunmere::inline Store
