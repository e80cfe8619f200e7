/*
 * Describes what a character can wear and the character itself, all as store items on one armour
 * base with resistances and health. A character adds the ids of its mask and jacket, which two
 * const functions turn into pointers to the items.
 */
#pragma once

#include "game/data/store_item.h"

namespace Tamrick::inline Dunmere {

enum class ArmourType { Jacket, Mask, Character };

// The parts of the character model.
// clang-format off
enum class CharacterAccessories {
  // The order sets the numbers: masks are 0 to 8, jackets 9 to 16 and bodies 17 to 24. A new entry
  // in the middle shifts those after it, which matters wherever the number is stored or used as an
  // index.
  LiuetenantMask, CaptainMask, DrHydroMask, JokerMask, LyconMask, TheBossMask, NinjaMask, GrimMask, GhostMask,
  LiuetenantJacket, CaptainJacket, DrHydroJacket, JokerJacket, LyconJacket, TheBossJacket, NinjaJacket, GrimJacket,
  LiuetenantBody, CaptainBody, DrHydroBody, JokerBody, LyconBody, TheBossBody, NinjaBody, GrimBody,
};
// clang-format on

class ArmourScriptableData : public StoreScriptableData {
 public:
  ArmourType ArmoutType = ArmourType::Jacket;
  // Qualified because the member's name hides the enum's inside the class.
  Dunmere::CharacterAccessories CharacterAccessories{};
  // Only a character's resistances count in play.
  float LegDamageResistancePercentage = 0;
  float HandDamageResistancePercentage = 0;
  float TorsoDamageResistancePercentage = 0;
  float HeadDamageResistancePercentage = 0;
  float GrenadeDamageResistancePercentage = 0;
  float KnifeDamageResistancePercentage = 0;
  int Health = 0;

  void Members(JsonMembers& json) override;
};

// Adds nothing, but as a type of its own it cannot be mixed up with a mask in a list or a pointer.
class JacketScriptableData : public ArmourScriptableData {};
class MaskScriptableData : public ArmourScriptableData {};

class CharacterScriptableData : public ArmourScriptableData {
 public:
  static constexpr char PLAYER_PREFAB_PATH[] = "Prefabs/PlayerPrefab/";
  static constexpr char HAND_TEXTURE_PATH[] = "Textures/HandsTexture/";

  std::string MaskID, JacketID;  // what comes with the character
  int GrenadeCapacity = 0;

  // Null while the id names no item.
  MaskScriptableData* CharacterMask() const;
  JacketScriptableData* CharacterJacket() const;
  std::string GetCharacterPrefabPath() const { return PLAYER_PREFAB_PATH + ItemName; }
  std::string HandTexturePath() const { return HAND_TEXTURE_PATH + ItemName; }

  void Members(JsonMembers& json) override;

 private:
  // Mutable so that const functions can set them. They own nothing, and a copied character copies
  // the pointers as they are.
  mutable MaskScriptableData* characterMask_ = nullptr;
  mutable JacketScriptableData* characterJacket_ = nullptr;
};

}  // namespace Tamrick::inline Dunmere
