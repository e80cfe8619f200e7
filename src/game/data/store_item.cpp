/*
 * Builds the resource paths of store items, lists their JSON members and finds the mask and jacket
 * of a character. The lists are layered: a character's calls the armour's, which calls the common
 * one, all on the same JSON object.
 */
#include "game/data/store_item.h"

#include "game/data/item_lookup.h"

namespace Tamrick::inline Dunmere {

// With ItemName "Crate" this is "Prefabs/UIPrefabs/Crate".
std::string StoreScriptableData::StoreObjPath() const { return STORE_OBJ_PATH + ItemName; }
// Only the folder, with its closing slash and no item name, as in FullBodyPath; a kind that
// overrides it can name a model.
std::string StoreScriptableData::HandPrefabPath() const { return HAND_PATH; }
std::string StoreScriptableData::FullBodyPath() const { return FULLBODY_PATH; }

void StoreScriptableData::Members(JsonMembers& json) {
  json("ItemDisplatName", ItemDisplatName);
  json("ItemName", ItemName);
  json("ItemLevelToUnlock", ItemLevelToUnlock);
  json("ItemID", ItemID);
  json("ValueType", ValueType);
  json("ItemCategory", ItemCategory);
  json("Description", Description);
  json("IsUnlock", IsUnlock);
  json("Cost", Cost);
  // No field lies behind this key: its value comes from the getter, which returns ItemName.
  json.Computed("StoreImgPath", this, &StoreScriptableData::StoreImgPath);
  json("IsInUse", IsInUse);
  json("IsPurchased", IsPurchased);
}

void ArmourScriptableData::Members(JsonMembers& json) {
  StoreScriptableData::Members(json);
  json("ArmoutType", ArmoutType);
  json("CharacterAccessories", CharacterAccessories);
  json("LegDamageResistancePercentage", LegDamageResistancePercentage);
  json("HandDamageResistancePercentage", HandDamageResistancePercentage);
  json("TorsoDamageResistancePercentage", TorsoDamageResistancePercentage);
  json("HeadDamageResistancePercentage", HeadDamageResistancePercentage);
  json("GrenadeDamageResistancePercentage", GrenadeDamageResistancePercentage);
  json("KnifeDamageResistancePercentage", KnifeDamageResistancePercentage);
  json("Health", Health);
}

MaskScriptableData* CharacterScriptableData::CharacterMask() const {
  // The character stores only the id; the item is looked up through the hub's GetMask. The hub
  // owns what is returned, so callers must not delete it.
  return ResolveItem(MaskID, characterMask_, &DataManager::GetMask);
}

JacketScriptableData* CharacterScriptableData::CharacterJacket() const {
  return ResolveItem(JacketID, characterJacket_, &DataManager::GetJacket);
}

void CharacterScriptableData::Members(JsonMembers& json) {
  ArmourScriptableData::Members(json);
  json("MaskID", MaskID);
  json("JacketID", JacketID);
  json("GrenadeCapacity", GrenadeCapacity);
}

}  // namespace Tamrick::inline Dunmere
