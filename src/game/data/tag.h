/*
 * Gives the strings that mark scene objects, body parts and surfaces a single spelling in code.
 * Each is an inline array, so the whole program shares one copy. Compare them by content, through
 * std::string or std::string_view: == between two character arrays compares addresses.
 */
#pragma once

namespace Tamrick::inline Dunmere::Tag {

inline constexpr char MAIN_CAMERA[] = "MainCamera";
inline constexpr char PLAYER[] = "Player";
inline constexpr char CAMERA_PARENT[] = "CameraParent";
inline constexpr char CLICK_SOUND_MANAGER[] = "ClickSoundManager";
inline constexpr char GUN_DETAILS[] = "GunDetails";
inline constexpr char GRENADE_DETAILS[] = "GrenadeDetails";
inline constexpr char CUSTOME_GUN_DETAILS[] = "CustomeGunDetails";
inline constexpr char GRENADE_MODAL_PARENT[] = "GrenadeModalParent";
// The text is singular although the constant's name is plural, and so is the one below;
// "GunDetails" and "GrenadeDetails" above are plural in both.
inline constexpr char CHARACTER_DETAILS[] = "CharacterDetail";
inline constexpr char CHARACTER_CUSTOMIZATION_DETAILS[] = "CharacterCustomizationDetail";
inline constexpr char UI_CHARACTER_MODAL[] = "UICharacterModal";
inline constexpr char SPECTATOR[] = "Spectator";
inline constexpr char SPAWN_POINT[] = "SpawnPoint";
inline constexpr char TOP_MENU[] = "TopMenu";

// Body parts
inline constexpr char HAND[] = "Hand";
inline constexpr char HEAD[] = "Head";
inline constexpr char TORSO[] = "Torso";
inline constexpr char LEG[] = "Leg";

// Surfaces
inline constexpr char CEMENT[] = "Cement";
inline constexpr char METAL[] = "Metal";
inline constexpr char WOOD[] = "Wood";
inline constexpr char GLASS[] = "Glass";
inline constexpr char TIN[] = "Tin";
inline constexpr char CONTAINER[] = "Container";
inline constexpr char VEHICLE[] = "Vehicle";
// The text has a capital B in the middle, which a case-sensitive comparison depends on.
inline constexpr char CARDBOARD[] = "CardBoard";
inline constexpr char PIPE[] = "Pipe";
inline constexpr char AC_DUCT[] = "ACDuct";
inline constexpr char NET_FENCE[] = "NetFence";
inline constexpr char PLASTIC[] = "Plastic";
inline constexpr char POLYTHENE[] = "Polythene";

}  // namespace Tamrick::inline Dunmere::Tag
