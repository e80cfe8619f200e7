#pragma once

#include "game/ui/shell/menu_widgets.h"
#include "game/ui/shell/screen_base.h"
#include "game/ui/store/scrollable_list.h"

namespace Tamrick::inline Dunmere::inline Store {

// The store's panel, which always opens on its front screen.
class StoreScreenManager : public Component {
 public:
  Ref<Object> mainScreen;
  std::vector<Ref<Object>> screenList;  // the others

  void Init() { Owner().SetActive(false); }
  void Enabled() override { mainScreen->SetActive(true); }
  void Disabled() override;
};

// Hears the back key while it is open, and does not report itself to the analytics.
class StoreSubScreen : public UIScreen {
 public:
  void Enabled() override;
  void Disabled() override;

 protected:
  // This screen closes first, since the two may share a stage.
  void GiveWayTo(Object& screen);
};

class MainStoreScreen : public StoreSubScreen {
 public:
  Ref<Object> weaponScreen, characterScreen;

  void OnWeaponsBtnClick() { OnBtnClick(*weaponScreen); }
  void OnCharacterBtnClick() { OnBtnClick(*characterScreen); }
  void OnBackBtnClick() override;

 private:
  void OnBtnClick(Object& screenToEnable);
};

// Lists of items, of which one shows; in it one entry is selected, to be looked at and bought.
class ShelfScreen : public StoreSubScreen {
 public:
  Ref<Object> stage;  // the camera and the previews; on only while a screen needs it
  Sound purchaseSound, equipSound;
  Ref<ScrollableList> currentActiveScroll;
  Ref<ScrollableItem> currentSelectedItem;

  void Enabled() override;
  void Disabled() override;

 protected:
  virtual void SetSelectedItem(ScrollableItem& item);
  void ClearSelection();
  // On that item, or else on the first.
  void ShowList(ScrollableList& list, std::string_view itemID = {});

  // Charges for the selected item unless it is owned, and equips it in place of whatever `rivals` have in
  // use. False when there is none, it is locked or in use, or the money is short.
  bool BuySelected(const std::vector<Ref<ScrollableList>>& rivals);
  void ReportBuyClick() const;
};

}  // namespace Tamrick::inline Dunmere::inline Store
