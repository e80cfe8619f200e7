#pragma once

#include "game/ui/store/store_entries.h"
#include "game/ui/store/store_screens.h"

namespace Tamrick::inline Dunmere::inline Store {

class WeaponeCoustomizationScreen;

// Guns by class, and grenades. It opens on the first pistol.
class WeaponScreen : public ShelfScreen {
 public:
  Ref<ScrollableList> pistolScroll, rifelScroll, grenadeScroll, sniperScroll, SMGScroll;
  Ref<CustomToogle> pistoltoggle;
  Ref<Object> gunDescriptionPopup, grenadeDescriptionPopup;
  Ref<WeaponeCoustomizationScreen> weaponCustomizationScreen;

  void OnTabClick(ScrollableList& list);
  void OnBuyBtnClick();
  void OnUpgradeBtnClick();
  // Opens on the tab that was open last, and on that gun.
  void ReturnTo(const GunScriptableData& gun);

  void Enabled() override;

 private:
  void SetScrollLists();

  bool areScrollsSet_ = false;
  const GunScriptableData* returnsTo_ = nullptr;
};

// The accessories of one gun, which are tried on the weapon screen's preview of it.
class WeaponeCoustomizationScreen : public ShelfScreen {
 public:
  struct Tab {
    Ref<CustomToogle> button;
    Ref<ScrollableList> list;
  };
  std::array<Tab, 5> tabs;  // in the order of GunAccessoriesCategory
  Ref<Text> gunName;
  Ref<WeaponScreen> weaponScreen;

  // Opens the screen.
  void ResetScreen(const GunScrollableItem& entry);
  void OnTabClick(ScrollableList& list) { ShowList(list); }
  void OnUnlockBtnClick() { BuySelected({currentActiveScroll}); }
  void OnRemoveBtnClick();
  void OnBackBtnClick() override;

  void Disabled() override;

 private:
  void FillTab(GunAccessoriesCategory kind, const std::vector<std::string>& ids);

  GunScriptableData* gunData_ = nullptr;
  Ref<StoreGun> modal_;
};

}  // namespace Tamrick::inline Dunmere::inline Store
