/*
 * Registers pictures of the catalogue's items, most of them rendered from the same models the
 * builders make for weapons, accessories and bodies. AddItemPictures pairs each list of the hub
 * with a function that makes one item's picture, and AddToMenuLists files the result under the
 * item's name in four menu lists. The makers keep references to the items, so the hub's lists must
 * not be resized or destroyed while the makers are in use.
 */
#include "content/kit/pictures.h"
#include "content/soldiers/body_rig.h"
#include "content/sprites/sprite_lists.h"
#include "content/theme/icons.h"
#include "content/weapons/weapon_rigs.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/ui/store/store_character.h"

namespace content {
namespace {

constexpr ModelFraming kSideView{.width = 512, .height = 256, .view = {6, -98, 0}, .lifted = true};

Sprite WeaponPicture(const BaseWeaponScriptableData& weapon, bool silhouette = false) {
  ModelFraming framing = kSideView;
  // Replaces the whole framing, so `lifted` falls back to its default and the gun is seen at -90
  // instead of -98.
  if (silhouette) framing = {.width = 256, .height = 128, .view = {0, -90, 0}, .silhouette = true};
  return ModelPicture([&weapon](Object& model) { BuildBodyWeapon(model, weapon.WeaponType); }, framing);
}

Sprite AccessoryPicture(const Accessories& accessory) {
  // The iron sights are part of each gun.
  if (accessory.GunAccessories == GunAccessories::DeadRingerSnakeEyes) return theme::IconSprite("aim");
  return ModelPicture(
      [&accessory](Object& model) { BuildAccessory(model, accessory.GunAccessories, Seen::OnDisplay); },
      {.width = 256, .height = 160, .view = {14, -118, 0}, .margin = 0.1f, .lifted = true});
}

Sprite SkinPicture(const WeaponeTexture& skin, WeaponType shownOn) {
  return ModelPicture(
      [&skin, shownOn](Object& model) {
        // Building comes first because the texture goes onto the Model component. If the texture
        // doesn't load, the weapon keeps the look it was built with.
        BuildBodyWeapon(model, shownOn);
        if (auto texture = Resources::Load<Texture>(skin.FullBodyPath()))
          model.Get<Model>()->SetOwnTexture(texture);
      },
      kSideView);
}

// The part of a standing soldier between two heights.
ModelFraming Portrait(float from, float to) {
  // Makes the box 0.6 times as wide as it is high: from 1.33 to 1.93 the height is 0.6 and `half`
  // is 0.18. `from` must be the lower height.
  const float half = (to - from) * 0.3f;
  return {.view = {4, 200, 0}, .margin = 0, .focus = Extent{{-half, from, -half}, {half, to, half}}};
}

Sprite CharacterPicture(const CharacterScriptableData& character) {
  const auto dress = [&character](Object& body) {
    BuildBodyRig(body, character.CharacterAccessories);
    body.Get<StoreCharacter>()->WearOwnOutfit(character);
  };
  return ModelPicture(dress, Portrait(1.33f, 1.93f));
}

Sprite WearablePicture(const ArmourScriptableData& wearable) {
  const auto dress = [&wearable](Object& body) {
    // Every wearable is shown on this one body, with the view set at the head for a mask and at
    // the chest for the rest.
    BuildBodyRig(body, CharacterAccessories::LiuetenantBody);
    body.Get<StoreCharacter>()->CustomiseModal(wearable.ArmoutType, wearable.CharacterAccessories);
  };
  return ModelPicture(
      dress, wearable.ArmoutType == ArmourType::Mask ? Portrait(1.52f, 1.94f) : Portrait(1.02f, 1.56f));
}

// The menu's lists share one picture of an item.
template <class Item, class Make>
void AddToMenuLists(ObjectManager& sprites, const std::vector<Item>& items, Make make) {
  using enum TypeOfList;
  for (const Item& item : items) {
    // `make` is captured by copy, as the parameter ends with this call.
    sprites.Add(MainScreen, item.ItemName, [&item, make] { return make(item); });
    for (const TypeOfList list : {StoreUnlockItems, StoreScrollableItems, BundleItem}) {
      // Asks the main list for its picture instead of making another. The name is read when this
      // runs, so an item renamed after registration would be looked up under a name that was not
      // added.
      sprites.Add(list, item.ItemName,
                  [&sprites, &item] { return sprites.GetSprite(MainScreen, item.ItemName); });
    }
  }
}

template <class Weapon>
void AddWeapons(ObjectManager& sprites, const std::vector<Weapon>& weapons) {
  // The lambda is needed because a default argument is lost when a function is passed by pointer,
  // and `make` is called with the item alone.
  AddToMenuLists(sprites, weapons, [](const Weapon& weapon) { return WeaponPicture(weapon); });
  for (const Weapon& weapon : weapons) {
    sprites.Add(TypeOfList::InGameGun, weapon.ItemName, [&weapon] { return WeaponPicture(weapon, true); });
  }
}

}  // namespace

void AddItemPictures(DataManager& hub) {
  ObjectManager& sprites = hub.objectManager;
  AddWeapons(sprites, hub.gunList);
  AddWeapons(sprites, hub.grenadeList);
  AddWeapons(sprites, hub.knifeList);
  AddToMenuLists(sprites, hub.scopeList, AccessoryPicture);
  AddToMenuLists(sprites, hub.silencerList, AccessoryPicture);
  AddToMenuLists(sprites, hub.tacDeviceList, AccessoryPicture);
  // Bullets have no model here and share one icon.
  AddToMenuLists(sprites, hub.bulletList, [](const BulletData&) { return theme::IconSprite("bullets"); });
  AddToMenuLists(sprites, hub.weaponTextureList,
                 [](const WeaponeTexture& skin) { return SkinPicture(skin, WeaponType::M4A1); });
  AddToMenuLists(sprites, hub.characterList, CharacterPicture);
  AddToMenuLists(sprites, hub.jacketList, WearablePicture);
  AddToMenuLists(sprites, hub.maskList, WearablePicture);
}

}  // namespace content
