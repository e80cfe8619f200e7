/*
 * Fills the popup that describes a selected store item, with stat bars for guns and grenades.
 * SetData writes the texts and, for a locked item, the disabled button as well; SetBuyBtnContent
 * then sets the button of an unlocked one. The derived popups call the base SetData first and then
 * pass each stat through ItemFieldDetail to its CustomeBar. For an accessory, the texts describe
 * the accessory while the bars show the gun as it would be with it fitted.
 */
#include "game/ui/store/item_description_popup.h"

#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere::inline Store {

void ItemDescriptionPopup::SetData(const StoreScriptableData& item) {
  // The pointer is kept, not a copy, so the item must outlive its display. IsRemovable reads it
  // later, which is why SetData has to come before SetBuyBtnContent.
  data_ = &item;
  nameText->text = item.ItemDisplatName;
  unlockText->text = fmt::format("Unlock at lev {}", item.ItemLevelToUnlock);
  unlockText->SetEnabled(item.ItemLevelToUnlock > 0);
  detailText->text = item.Description;
  costText->text = std::to_string(item.Cost);
  const ObjectManager& sprites = DataManager::instance()->objectManager;
  costimg->sprite = item.ValueType == CostType::Gold ? sprites.goldImg : sprites.cashImg;
  if (item.IsUnlock) return;

  ShowButton("LOCKED", buyImg, false);
  price->SetActive(false);
  if (UpgradeBtn) UpgradeBtn->SetActive(false);
}

void ItemDescriptionPopup::TellUnsaved() {
  unlockText->text = "Not bought: your records are full";
  // SetData hides this line for an item with no unlock level, so it has to be switched on here.
  // The next SetData puts the level back.
  unlockText->SetEnabled(true);
}

void ItemDescriptionPopup::SetBuyBtnContent(BuyBtnState state, StoreItemCategory itemCategory) {
  const bool isOwned = state != BuyBtnState::Buy, isInUse = state == BuyBtnState::Inuse;
  ShowButton(isInUse ? "INUSE" : isOwned ? "EQUIPE" : "BUY", isOwned ? inUseImg : buyImg, !isInUse);
  price->SetActive(!isOwned);
  const bool isGun = itemCategory == StoreItemCategory::Gun || itemCategory == StoreItemCategory::Pistol;
  // An owned gun shows the button whether or not it is in use, an accessory only while it is in
  // use and can be taken off.
  if (UpgradeBtn) UpgradeBtn->SetActive((isOwned && isGun) || (isInUse && IsRemovable()));
}

void ItemDescriptionPopup::ShowButton(const char* label, const Sprite& look, bool enabled) {
  buyBtn->label->text = label;
  buyBtn->face->sprite = look;
  buyBtn->interactable = enabled;
}

bool ItemDescriptionPopup::IsRemovable() const {
  // The cast gives null for an item that is no accessory, and also before the first SetData.
  const auto* accessory = dynamic_cast<const Accessories*>(data_);
  return accessory && accessory->GunAccessoriesCategory != GunAccessoriesCategory::Bullet &&
         accessory->GunAccessoriesCategory != GunAccessoriesCategory::Texture;
}

// The upper bar takes the smaller value and the lower one the larger. With a base of 40, a current
// value of 55 gives 40 and 55 with plusImg, and one of 30 gives 30 and 40 with minusImg. Equal
// values leave nothing sticking out.
void CustomeBar::Show(float maxValue, float baseValue, float currentValue) const {
  exactValueSlider->max = plusValueSlider->max = maxValue;
  exactValueSlider->SetValue(std::min(baseValue, currentValue));
  plusValueSlider->SetValue(std::max(baseValue, currentValue));
  plusValueSlider->fill->sprite = baseValue <= currentValue ? plusImg : minusImg;
}

void ItemFieldDetail::SetFieldValue(float maxValue, float baseValue, float currentValue) const {
  // Up to seven significant digits without trailing zeros, so 40 reads "40" and 12.5 reads "12.5".
  baseValueText->text = fmt::format("{:.7g}", currentValue);
  totalValueText->text = fmt::format("{:.7g}", maxValue);
  bar.Show(maxValue, baseValue, currentValue);
}

void GrenadeDescriptionPop::SetData(const GrenadeScriptableData& grenade) {
  ItemDescriptionPopup::SetData(grenade);
  damage.SetFieldValue(grenade.MaxDamage, grenade.BaseDamage, grenade.Damage);
  range.SetFieldValue(grenade.MaxRange, grenade.BaseRange, grenade.Range);
  explositionTime.SetFieldValue(grenade.MaxExplosionTime, grenade.BaseExplosionTime, grenade.ExplosionTime);
}

void GunDescriptionPop::SetData(const GunScriptableData& gun) {
  ItemDescriptionPopup::SetData(gun);
  ShowStats(gun, {}, {});
}

void GunDescriptionPop::SetData(const GunScriptableData& gun, const Accessories& accessories) {
  ItemDescriptionPopup::SetData(accessories);
  const Accessories* fitted = GetGunCurrentSameTypeAccessorie(gun, accessories.GunAccessoriesCategory);
  ShowStats(gun, fitted ? *fitted : Accessories(), accessories);
}

void GunDescriptionPop::ShowStats(const GunScriptableData& gun, const Accessories& takenOff,
                                  const Accessories& putOn) const {
  // The gun's own figure is taken to include what is fitted, so only the difference is added: 50
  // with a fitted 5 and a new 8 shows 53. Two equal accessories, such as the two defaults for a
  // plain gun, cancel out.
  const auto change = [&](int Accessories::*stat) { return putOn.*stat - takenOff.*stat; };
  damage.SetFieldValue(gun.MaxDamage, gun.BaseDamage, gun.Damage + change(&Accessories::Damage));
  recoil.SetFieldValue(gun.MaxRecoil, gun.BaseRecoil, gun.Recoil + change(&Accessories::Recoil));
  mobility.SetFieldValue(gun.MaxMobility, gun.BaseMobility, gun.Mobility + change(&Accessories::Mobility));
  rof.SetFieldValue(gun.MaxRateOfFire, gun.BaseRateOfFire, gun.RateOfFire + change(&Accessories::RateOfFire));
  magazine.SetFieldValue(gun.MaxMagazineCapacity, gun.BaseMagazineCapacity,
                         gun.MagazineCapacity + change(&Accessories::MagazineCapacity));
  range.SetFieldValue(gun.MaxRange, gun.BaseRange, gun.Range + change(&Accessories::Range));
  accuracy.SetFieldValue(gun.MaxAccuracy, gun.BaseAccuracy, gun.Accuracy + change(&Accessories::Accuracy));
}

Accessories* GetGunCurrentSameTypeAccessorie(const GunScriptableData& gun, GunAccessoriesCategory type) {
  switch (type) {
    case GunAccessoriesCategory::Silencer:
      return gun.CurrentSilencer();
    case GunAccessoriesCategory::Scope:
      return gun.CurrentScope();
    case GunAccessoriesCategory::Bullet:
      return gun.CurrentBullet();
    case GunAccessoriesCategory::Texture:
      return gun.CurrentTexture();
    case GunAccessoriesCategory::TacDevice:
      return gun.CurrentTacticalDevice();
  }
  return nullptr;
}

}  // namespace Tamrick::inline Dunmere::inline Store
