#pragma once

#include "engine/widgets/widgets.h"
#include "game/data/weapons.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline Store {

// `Equiped` is owned and ready to be equipped.
enum class BuyBtnState { Buy, Inuse, Equiped };

// The selected item's name, price and buy button. Characters, jackets and masks need no more.
class ItemDescriptionPopup : public Component {
 public:
  Ref<Text> nameText, unlockText, detailText, costText;
  Ref<Object> price;  // holds `costText` and `costimg`
  Ref<Image> costimg;
  Ref<Button> buyBtn;
  Sprite buyImg, inUseImg;
  Ref<Object> UpgradeBtn;  // upgrades a gun or removes an accessory; optional

  // A locked item gets its button here, any other from SetBuyBtnContent.
  void SetData(const StoreScriptableData& item);
  void SetBuyBtnContent(BuyBtnState state, StoreItemCategory itemCategory);
  // Where the unlock level goes: the purchase was not made, as it could not be kept.
  void TellUnsaved();

 private:
  void ShowButton(const char* label, const Sprite& look, bool enabled);
  bool IsRemovable() const;

  const StoreScriptableData* data_ = nullptr;
};
using CharacterDescriptionPop = ItemDescriptionPopup;

// Two bars over each other. What the lower one sticks out by is a gain or a loss.
struct CustomeBar {
  Ref<Slider> exactValueSlider, plusValueSlider;
  Sprite plusImg, minusImg;

  void Show(float maxValue, float baseValue, float currentValue) const;
};

struct ItemFieldDetail {
  Ref<Text> baseValueText, totalValueText;  // the current value and the maximum
  CustomeBar bar;

  void SetFieldValue(float maxValue, float baseValue, float currentValue) const;
};

class GrenadeDescriptionPop : public ItemDescriptionPopup {
 public:
  ItemFieldDetail damage, range, explositionTime;

  void SetData(const GrenadeScriptableData& grenade);
};

class GunDescriptionPop : public ItemDescriptionPopup {
 public:
  ItemFieldDetail damage, recoil, mobility, rof, magazine, range, accuracy;

  void SetData(const GunScriptableData& gun);
  // Describes the accessory, over the gun's stats as they would be with it.
  void SetData(const GunScriptableData& gun, const Accessories& accessories);

 private:
  void ShowStats(const GunScriptableData& gun, const Accessories& takenOff, const Accessories& putOn) const;
};

// Null when that slot of the gun is empty.
Accessories* GetGunCurrentSameTypeAccessorie(const GunScriptableData& gun, GunAccessoriesCategory type);

}  // namespace Tamrick::inline Dunmere::inline Store
