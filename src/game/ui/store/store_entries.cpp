/*
 * Shows and sells each kind of store item. Presenting an entry updates a preview model and fills
 * the popup found by its tag. Buying first writes what is special to the kind into the shared
 * player data and the catalogue items, and then calls the base BuyItem, which equips, saves and
 * posts; changes meant to be posted therefore come before that call. The same BuyItem also equips
 * items that are owned already, so additions to the purchase lists are guarded against duplicates.
 */
#include "game/ui/store/store_entries.h"

#include "engine/scene/resources.h"
#include "game/data/data_manager.h"
#include "game/data/local_copies.h"
#include "game/data/tag.h"
#include "game/ui/store/store_character.h"
#include "game/ui/store/store_gun.h"

namespace Tamrick::inline Dunmere::inline Store {
namespace {

PlayerData& LocalPlayerData() { return DataManager::instance()->playerData; }

// Equipping what the player owns already must not grow the lists, which would soon be more than the service
// takes.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

// The tag must be on an object that has a T, as both results are dereferenced at once.
template <class T>
T& Tagged(std::string_view tag) {
  return *FindByTag(tag)->Get<T>();
}

// Null is allowed, since a character may lack a mask or jacket.
void SaveLocally(const StoreScriptableData* item) {
  if (item) PlayerPrefSerialization::Save(item->ItemID, item);
}

// Writes what is fitted to the gun into its record, which a gun that has none gets.
void RecordGun(const GunScriptableData& gun) {
  PlayerData& player = LocalPlayerData();
  GunServerData* record = player.GetGunServerData(gun.ItemID);
  // The pointer goes into the list itself, so it is good only until the list grows again.
  if (!record) record = &player.purchasedGunList.emplace_back();
  record->gunID = gun.ItemID;
  record->currentSilencerID = gun.CurrentSilencerID();
  record->currentScopeID = gun.CurrentScopeID();
  record->currentBulletID = gun.CurrentBulletID();
  record->currentTextureID = gun.CurrentTextureID();
  record->currentTacticalDeviceID = gun.CurrentTacticalDeviceID();
}

}  // namespace

// Needs itemData, so the base Init goes first. Each call makes a further instance, which stays
// hidden until the entry is presented.
void WeaponScrollableItem::InitiateModal(std::string_view parentTag) {
  modal_ = Instantiate(Templates::Find(itemData->StoreObjPath()), FindByTag(parentTag));
  modal_->SetActive(false);
}

void WeaponScrollableItem::Deselect() {
  ScrollableItem::Deselect();
  modal_->SetActive(false);
}

void GunScrollableItem::Init(StoreScriptableData& item) {
  ScrollableItem::Init(item);
  InitiateModal(kGunModalParentTag);
  gun = modal_->Get<StoreGun>();
}

GunDescriptionPop& GunScrollableItem::Popup() const { return Tagged<GunDescriptionPop>(Tag::GUN_DETAILS); }

// The customisation screen tries accessories on this same preview and lets it be dragged, so the
// fittings, the automatic turning and the angle are all set anew.
void GunScrollableItem::Present() {
  gun->UpdateModal(Gun());
  gun->SetModalRotation(true);
  gun->ResetModalRotation();
  modal_->SetActive(true);
  Popup().SetData(Gun());
}

void GunScrollableItem::BuyItem() {
  if (!itemData->IsPurchased) {
    RecordGun(Gun());
    Gun().SetData();  // what the catalogue fits to it is in use from now on
  }
  ScrollableItem::BuyItem();
}

void GrenadeScrollableItem::Init(StoreScriptableData& item) {
  ScrollableItem::Init(item);
  InitiateModal(Tag::GRENADE_MODAL_PARENT);
  modal_->Get<StoreGrenade>()->UpdateModal(Grenade());
}

GrenadeDescriptionPop& GrenadeScrollableItem::Popup() const {
  return Tagged<GrenadeDescriptionPop>(Tag::GRENADE_DETAILS);
}

void GrenadeScrollableItem::Present() {
  modal_->SetActive(true);
  Popup().SetData(Grenade());
}

void GrenadeScrollableItem::BuyItem() {
  // Equipping an owned grenade must not add it to the two lists again.
  if (!itemData->IsPurchased) {
    LocalPlayerData().purchasedGrenadeList.push_back(itemData->ItemID);
    LocalPlayerData().grenadeData.push_back({.id = itemData->ItemID});
  }
  ScrollableItem::BuyItem();
}

GunDescriptionPop& GunAccessoriesScrollableItem::Popup() const {
  return Tagged<GunDescriptionPop>(Tag::CUSTOME_GUN_DETAILS);
}

void GunAccessoriesScrollableItem::Present() {
  // Putting the gun's real fittings back takes off what was tried before: after a scope was tried,
  // choosing a silencer shows that silencer with the fitted scope.
  modal->UpdateModal(*gunData);
  modal->UpdateModal(Accessory());
  Popup().SetData(*gunData, Accessory());
}

void GunAccessoriesScrollableItem::BuyItem() {
  // RecordGun and SaveLocally take the gun as it is, so the accessory has to be on it first.
  gunData->AddAccessories(&Accessory());
  RecordGun(*gunData);
  if (!itemData->IsPurchased) {
    LocalPlayerData().PurchasedAccessories(Accessory().GunAccessoriesCategory)->push_back(itemData->ItemID);
  }
  SaveLocally(gunData);
  ScrollableItem::BuyItem();
  modal->UpdateModal(*gunData);
}

bool GunAccessoriesScrollableItem::IsInUse() const {
  // A paid accessory on one gun counts as in use on the others too, while a free one is looked up
  // on this gun alone.
  return Accessory().Cost > 0 ? itemData->IsInUse : gunData->Holds(Accessory());
}

void GunAccessoriesScrollableItem::RemoveItem() {
  const auto hasIt = [this](const GunScriptableData& gun) {
    return GetGunCurrentSameTypeAccessorie(gun, Accessory().GunAccessoriesCategory) == itemData;
  };
  const bool isOnThisGun = hasIt(*gunData);
  for (GunScriptableData& gun : DataManager::instance()->gunList) {
    // If this gun has it, the other guns are passed over; if not, it comes off each owned gun that
    // has it.
    if (isOnThisGun ? &gun != gunData : !gun.IsPurchased || !hasIt(gun)) continue;
    gun.RemoveCurrentAccessories(&Accessory());
    RecordGun(gun);
    SaveLocally(&gun);
  }
  // Worked out again rather than cleared: an accessory on two owned guns that comes off one of
  // them is still in use.
  itemData->IsInUse = IsOnAnOwnedGun(Accessory());
  SetPopBtn();
  PublishPlayerData();
  modal->UpdateModal(*gunData);
}

CharacterDescriptionPop& CharacterScrollableItem::Popup() const {
  return Tagged<CharacterDescriptionPop>(Tag::CHARACTER_DETAILS);
}

void CharacterScrollableItem::Present() {
  Tagged<StoreCharacter>(Tag::UI_CHARACTER_MODAL).UpdateBody(Character());
  Popup().SetData(Character());
}

void CharacterScrollableItem::BuyItem() {
  PlayerData& player = LocalPlayerData();
  const CharacterScriptableData& character = Character();
  // Moves the in-use mark and exchanges nothing. The mark is cleared before it is set, so a mask
  // that is both worn and the character's own ends up in use.
  const auto swap = [](ArmourScriptableData* worn, ArmourScriptableData* own) {
    if (worn) worn->IsInUse = false;
    if (own) own->IsPurchased = own->IsInUse = true;
    SaveLocally(own);
  };
  // Both calls need the outfit worn until now, so they come before the current IDs change.
  swap(player.CurrentMask(), character.CharacterMask());
  swap(player.CurrentJacket(), character.CharacterJacket());
  player.SetCurrentMaskID(character.MaskID);
  player.SetCurrentJacketID(character.JacketID);
  AddOnce(player.purchasedCharacterIDList, character.ItemID);
  AddOnce(player.purchasedMaskIDList, character.MaskID);
  AddOnce(player.purchasedJacketIDList, character.JacketID);
  ScrollableItem::BuyItem();
}

CharacterDescriptionPop& CharacterCustomizationScrollableItem::Popup() const {
  return Tagged<CharacterDescriptionPop>(Tag::CHARACTER_CUSTOMIZATION_DETAILS);
}

// Changes one slot of the preview, without smoke, and leaves the others as they are.
void CharacterCustomizationScrollableItem::Present() {
  Tagged<StoreCharacter>(Tag::UI_CHARACTER_MODAL)
      .CustomiseModal(Wearable().ArmoutType, Wearable().CharacterAccessories);
  Popup().SetData(Wearable());
}

void CharacterCustomizationScrollableItem::BuyItem() {
  PlayerData& player = LocalPlayerData();
  const bool isJacket = Wearable().ArmoutType == ArmourType::Jacket;
  AddOnce(isJacket ? player.purchasedJacketIDList : player.purchasedMaskIDList, itemData->ItemID);
  ScrollableItem::BuyItem();
  SaveLocally(player.CurrentCharacter());
}

}  // namespace Tamrick::inline Dunmere::inline Store
