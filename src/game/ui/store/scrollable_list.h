#pragma once

#include "engine/widgets/widgets.h"
#include "game/data/store_item.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline Store {

class ItemDescriptionPopup;

// One catalogue item in a list of the store.
class ScrollableItem : public Component {
 public:
  // The screen that is open listens.
  static inline Event<ScrollableItem&> ItemSelected;

  Ref<Image> img;
  Ref<Text> nameText;
  Ref<Object> lockImg, selectedImg;
  StoreScriptableData* itemData = nullptr;

  virtual void Init(StoreScriptableData& item);
  // Unlocks the item, for good, once the player has its level.
  void SetItemLockStatus();

  // Does nothing while this is the selected one.
  void OnClick();
  virtual void Deselect() { selectedImg->SetActive(false); }

  // Equips the item, which has been paid for if it was not owned; saves, publishes and posts that.
  virtual void BuyItem();
  // Whether it is in use as far as this entry goes, which it then cannot be bought or equipped.
  virtual bool IsInUse() const { return itemData->IsInUse; }
  // Tells the player that it was not bought, as the purchase could not be kept.
  void TellUnsaved() const;

 protected:
  // Shows the item in 3D and in its popup.
  virtual void Present() = 0;
  virtual ItemDescriptionPopup& Popup() const = 0;
  void SetPopBtn() const;
  static void PublishPlayerData();

 private:
  void SetItemInPlayerData() const;
};

// A strip of entries that scrolls sideways. Its object is its tab's whole page.
class ScrollableList : public Component {
 public:
  Template entryTemplate;
  Ref<ScrollView> scroll;
  Ref<Object> screenNextImg;  // shown while there is more to the right
  Ref<Object> emptyNote;
  std::vector<Ref<ScrollableItem>> itemsList;

  // From now on there are that many entries. Those that exist are used again.
  void OnStart(size_t itemCount);
  // An entry for each item; `items` are the catalogue's own.
  template <class Items>
  void Fill(Items&& items) {
    OnStart(static_cast<size_t>(std::ranges::distance(items)));
    for (size_t index = 0; auto& item : items) itemsList[index++]->Init(item);
  }

  // Selects that item, or else the first, and scrolls to it.
  void Select(std::string_view itemID = {});
  void SetScrollViewAtCurrenctSelectedItem(size_t index);
  // None of the list's items is in use any more.
  void RestScrollData() const;

  void Frame() override;
};

}  // namespace Tamrick::inline Dunmere::inline Store
