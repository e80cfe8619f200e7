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

  void OnPistolBtnClick() { OpenTab(*pistolScroll); }
  void OnRifelBtnClick() { OpenTab(*rifelScroll); }
  void OnGrenadeBtnClick() { OpenTab(*grenadeScroll); }
  void OnSniperBtnClick() { OpenTab(*sniperScroll); }
  void OnSmgBtnClick() { OpenTab(*SMGScroll); }
  void OnBuyBtnClick();
  void OnUpgradeBtnClick();
  // Opens on the tab that was open last, and on that gun.
  void ReturnTo(const GunScriptableData& gun);

  void Enabled() override;

 private:
  void SetScrollLists();
  void OpenTab(ScrollableList& list);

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
  void OnMuzzelBtnClick() { OpenTab(GunAccessoriesCategory::Silencer); }
  void OnScopeBtnClick() { OpenTab(GunAccessoriesCategory::Scope); }
  void OnBulletBtnClick() { OpenTab(GunAccessoriesCategory::Bullet); }
  void OnTextureBtnClick() { OpenTab(GunAccessoriesCategory::Texture); }
  void OnTacDeviceBtnClick() { OpenTab(GunAccessoriesCategory::TacDevice); }
  // The gun's own slot is the only rival: an accessory that another gun holds is in use, and is not fitted.
  void OnUnlockBtnClick() { BuySelected({}); }
  void OnRemoveBtnClick();
  void OnBackBtnClick() override;

  void Disabled() override;

 private:
  void OpenTab(GunAccessoriesCategory kind) { ShowList(*tabs.at(static_cast<size_t>(kind)).list); }
  void FillTab(GunAccessoriesCategory kind, const std::vector<std::string>& ids);

  GunScriptableData* gunData_ = nullptr;
  Ref<StoreGun> modal_;
};

}  // namespace Tamrick::inline Dunmere::inline Store
