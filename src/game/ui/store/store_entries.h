#pragma once

#include "game/data/wearables.h"
#include "game/ui/store/item_description_popup.h"
#include "game/ui/store/scrollable_list.h"

// The kinds of list entry. Each finds its popup, and the place of its preview, by tag.
namespace Tamrick::inline Dunmere::inline Store {

class StoreGun;

inline constexpr char kGunModalParentTag[] = "UIGunParent";

// An entry with a preview of its own, which shows while it is selected.
class WeaponScrollableItem : public ScrollableItem {
 public:
  void Deselect() override;

 protected:
  void InitiateModal(std::string_view parentTag);

  Ref<Object> modal_;
};

class GunScrollableItem : public WeaponScrollableItem {
 public:
  Ref<StoreGun> gun;

  GunScriptableData& Gun() const { return static_cast<GunScriptableData&>(*itemData); }
  void Init(StoreScriptableData& item) override;
  void BuyItem() override;

 private:
  void Present() override;
  GunDescriptionPop& Popup() const override;
};

class GrenadeScrollableItem : public WeaponScrollableItem {
 public:
  void Init(StoreScriptableData& item) override;
  void BuyItem() override;

 private:
  GrenadeScriptableData& Grenade() const { return static_cast<GrenadeScriptableData&>(*itemData); }
  void Present() override;
  GrenadeDescriptionPop& Popup() const override;
};

// A bought accessory is in use while any gun has it, and must come off that one before it goes on another. A
// free one, such as the plain sights, ammunition and skin that guns come with, fits every gun that offers it.
class GunAccessoriesScrollableItem : public ScrollableItem {
 public:
  // The gun that is being customised, and its preview.
  GunScriptableData* gunData = nullptr;
  Ref<StoreGun> modal;

  void BuyItem() override;
  bool IsInUse() const override;
  // From `gunData` or, when that does not have it, from the guns that do.
  void RemoveItem();

 private:
  Accessories& Accessory() const { return static_cast<Accessories&>(*itemData); }
  void Present() override;
  GunDescriptionPop& Popup() const override;
};

class CharacterScrollableItem : public ScrollableItem {
 public:
  CharacterScriptableData& Character() const { return static_cast<CharacterScriptableData&>(*itemData); }
  // With the character's own mask and jacket.
  void BuyItem() override;

 private:
  void Present() override;
  CharacterDescriptionPop& Popup() const override;
};

// A jacket or a mask.
class CharacterCustomizationScrollableItem : public ScrollableItem {
 public:
  void BuyItem() override;

 private:
  ArmourScriptableData& Wearable() const { return static_cast<ArmourScriptableData&>(*itemData); }
  void Present() override;
  CharacterDescriptionPop& Popup() const override;
};

}  // namespace Tamrick::inline Dunmere::inline Store
