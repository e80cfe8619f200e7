/*
 * Gives names to the fixed texts, numbers and service addresses that the game shares with stored
 * settings, other clients and the web service. Apart from two settings strings, the values are
 * compile-time constants. An Endpoint joins a path with two flags, for the host and for keeping
 * posts in order. CatalogueSets() ties the get addresses of the catalogue to their stored flags,
 * and the code that links accounts fills the form fields and posts them to the player addresses.
 */
#pragma once

#include "game/prelude.h"

// These values are wire and storage formats: other clients, the service and stored settings depend on them.
namespace Tamrick::inline Dunmere {

// An address of the web service, without the host.
struct Endpoint {
  // Not owned: the endpoints below point at string literals, which last as long as the program.
  const char* path;
  bool onSecondHost = false;
  // For posts of a whole record, where an older one must not overtake a newer one.
  bool inOrder = false;
};

namespace Constants {

inline constexpr int MAX_ENERGY_COUNT = 10;
inline constexpr float KNIFE_DISTANCE = 1;
inline constexpr float KNIFE_ACCURACY = 50;
inline constexpr float GRENADE_ACCURACY = 50;
inline constexpr int GameVersionCode = 104;
inline constexpr char GameVersion[] = "Old Version 1.0v";

// Settings, which the command line may change before the first scene.
inline std::string CHAT_API_KEY = "d0a3e7e0-0000-4000-8000-000000000104";
// Being inline, this is one object for the whole program, so a change made at the start reaches
// every later reader; a copy taken before the change keeps the old address.
inline std::string GOOGLE_PLAY_URL = "https://dunmere.example/download";

// Remote calls
inline constexpr char SHOW_MUZZLE_EFFECT[] = "ShowMuzzleEffect";
inline constexpr char SHOW_BULLET_RAY[] = "ShowBulletRay";
inline constexpr char ON_FIRE[] = "OnFire";
inline constexpr char PLAY_DRYFIRE_CLIP[] = "PlayDryFireClip";
inline constexpr char CHANGE_WEAPON[] = "ChangeWeapon";
inline constexpr char ON_HIT[] = "OnHit";
// The text is what counts in a call, and it can differ from the constant's name, as the ending
// does here, so neither can be worked out from the other.
inline constexpr char ON_RESPAWN[] = "OnRespawnRPC";
inline constexpr char ON_PLAYERDIE[] = "OnPlayerDieRPC";
inline constexpr char ON_RESPAWN_MASTER_CLIENT[] = "OnRespawnMasterClient";
inline constexpr char ON_SUICIDE[] = "OnSuicideRPC";
inline constexpr char ON_GRENADE_THROW[] = "OnGrenadeThrow";
inline constexpr char ON_GAMEOVER[] = "OnGameOverRPC";
inline constexpr char ENABLE_CROUCH[] = "EnableCrouch";
inline constexpr char DISABLE_CROUCH[] = "DisableCrouch";

// Input actions
inline constexpr char HORIZONTAL[] = "Horizontal";
inline constexpr char JUMP[] = "Jump";
inline constexpr char VERTICAL[] = "Vertical";
inline constexpr char CROUCH[] = "Crouch";
inline constexpr char MOUSE_X[] = "MoveX";
inline constexpr char RELOAD[] = "Reload";
inline constexpr char MOUSE_Y[] = "MoveY";
// Weapons are chosen by numbered actions, 1 for the primary, 2 for the secondary and 3 for the
// knife, while the grenade has a named action.
inline constexpr char PRIMARY_WEAPON[] = "GunChange1";
inline constexpr char FIRE[] = "Fire";
inline constexpr char SECONDARY_WEAPON[] = "GunChange2";
inline constexpr char ZOOM[] = "Zoom";
inline constexpr char KNIFE[] = "GunChange3";
inline constexpr char GRENADE[] = "Grenade";
inline constexpr char NEXT_WEAPON[] = "Next";
inline constexpr char PREVIOUS_WEAPON[] = "Previous";

// Scenes and objects
inline constexpr char SCENE_PLAYER_PROFILE[] = "PlayerProfile";
inline constexpr char SCENE_LOADING_SCENE[] = "LoadingScene";
inline constexpr char SCENE_REGISTRATION[] = "Registration";
inline constexpr char MAIN_CAMERA[] = "MainCamera";
inline constexpr char PLAYER_PREFAB_PATH[] = "Prefabs/PlayerPrefab/PlayerNew";
inline constexpr char RENDER_TEXTURE_SCOPE[] = "RenderTextureZoom";

// Stored settings. Skins and tactical devices share one flag.
inline constexpr char DEFAULT_REGION[] = "USER_DEFAULT_REGION";
inline constexpr char NEW_REGION[] = "NEW_REGION_TO_JOIN";
inline constexpr char NEW_ROOM_JOIN[] = "NEW_ROOM_TO_JOIN";
// The odd spellings from here on are the keys themselves. With a corrected one, a device that
// stored the old key would look as if it had no local copy.
inline constexpr char BULLET_DATA_LOADED[] = "bulletDataLoadeds";
inline constexpr char GRENADE_DATA_LOADED[] = "grenadeDataLoadeds";
inline constexpr char GUN_DATA_LOADED[] = "gunDataLoadeds";
inline constexpr char KNIFE_DATA_LOADED[] = "knifeDataLoadeds";
inline constexpr char SCOPE_DATA_LOADED[] = "scopeDataLoadeds";
inline constexpr char SCILENCER_DATA_LOADED[] = "scilencerDataLoadeds";
inline constexpr char TAC_DEVICE_DATA_LOADED[] = "tacDeviceDataLoadeds";
// The same text as TAC_DEVICE_DATA_LOADED, so a 1 may come from either set. Loading a set that has
// no copies leaves its items as they are.
inline constexpr char TEXTURE_DATA_LOADED[] = "tacDeviceDataLoadeds";
inline constexpr char JACKET_DATA_LOADED[] = "jacketDataLoadeds";
inline constexpr char MASK_DATA_LOADED[] = "maskDataLoadeds";
inline constexpr char CHARACTER_DATA_LOADED[] = "characterDataLoadeds";
inline constexpr char ACHIVEMENT_DATA_LOADED[] = "achivementDataLoadeds";
inline constexpr char GOLD_DATA_LOADED[] = "goldsDataLoadeds";
inline constexpr char CASH_DATA_LOADED[] = "cashDataLoadeds";
inline constexpr char ENERGY_DATA_LOADED[] = "energyDataLoadeds";
// No entry of CatalogueSets() uses this flag.
inline constexpr char MISSION_DATA_LOADED[] = "missionDataLoadeds";

// An endpoint given by its path alone has both flags false: not the second host, and no order kept
// among its posts.
inline constexpr Endpoint BLACK_MARKET_GET_URL{"/api/v1/blackmarket/get"};
inline constexpr Endpoint BLACK_MARKET_DATA_POST_URL{"/api/v1/blackmarket/set"};
inline constexpr Endpoint BUNDLE_GET_URL{"/api/v1/bundle/get"};
inline constexpr Endpoint DAILY_ACTIVITY_URL_GET{"/api/v1/daily_activity"};
inline constexpr Endpoint ACHIVEMENT_GET_URL{"/api/v1/gamedata/achievement/get"};
inline constexpr Endpoint CASH_GET_URL{"/api/v1/gamedata/cash/get"};
inline constexpr Endpoint ENERGY_GET_URL{"/api/v1/gamedata/energy/get"};
inline constexpr Endpoint GOLD_GET_URL{"/api/v1/gamedata/gold/get"};
inline constexpr Endpoint STATUS_GET_URL{"/api/v1/gamedata/status"};
inline constexpr Endpoint BULLET_GET_URL{"/api/v1/gamedata/store/bullet/get"};
inline constexpr Endpoint CHARACTER_GET_URL{"/api/v1/gamedata/store/character/get"};
inline constexpr Endpoint GRENADE_GET_URL{"/api/v1/gamedata/store/grenade/get"};
inline constexpr Endpoint GUN_GET_URL{"/api/v1/gamedata/store/gun/get"};
inline constexpr Endpoint JACKET_GET_URL{"/api/v1/gamedata/store/jacket/get"};
inline constexpr Endpoint KNIFE_GET_URL{"/api/v1/gamedata/store/knife/get"};
inline constexpr Endpoint MASK_GET_URL{"/api/v1/gamedata/store/mask/get"};
inline constexpr Endpoint SCOPE_GET_URL{"/api/v1/gamedata/store/scope/get"};
inline constexpr Endpoint SILENCER_GET_URL{"/api/v1/gamedata/store/silencer/get"};
inline constexpr Endpoint TACTIACL_GET_URL{"/api/v1/gamedata/store/tactical/get"};
inline constexpr Endpoint TEXTURE_GET_URL{"/api/v1/gamedata/store/texture/get"};
inline constexpr Endpoint MISSION_GET_URL{"/api/v1/mission/get"};
// The final slash is part of the path, here and in MISSION_SKIP_URL; the other paths have none.
inline constexpr Endpoint MISSION_POST_URL{.path = "/api/v1/mission/set/", .inOrder = true};
inline constexpr Endpoint MISSION_SKIP_URL{"/api/v1/mission/skip/"};
// When a link keeps the device's records, this is posted along with PLAYER_PROFILE_POST_URL, and
// the link holds only if the service accepts both.
inline constexpr Endpoint PLAYER_DATA_POST_URL{.path = "/api/v1/player/data/set", .inOrder = true};
// Not in order by itself. Linking a guest posts a copy of it with inOrder set, so that the move
// comes after the guest's earlier posts.
inline constexpr Endpoint EMAIL_REPLACE{"/api/v1/player/email/replace"};
inline constexpr Endpoint LOCAL_ENERGY_ADD_POST_URL{"/api/v1/player/energy/add"};
// Linking also uses this to learn whether an account still exists: a 404 for the guest, together
// with a good answer for the linked account, means that the move took place.
inline constexpr Endpoint LOCAL_ENERGY_GET_URL{"/api/v1/player/energy/get"};
inline constexpr Endpoint LOCAL_ENERGY_PACK_POST_URL{"/api/v1/player/energy/pack"};
inline constexpr Endpoint LOCAL_ENERGY_SPENT_GET_URL{"/api/v1/player/energy/spent"};
// Needed when a link keeps the device's records, since energy is held apart from them. EMAIL_PARAM
// then names the account that receives it and GUEST_PARAM the one that it comes from.
inline constexpr Endpoint ENERGY_MOVE_URL{"/api/v1/player/energy/move"};
inline constexpr Endpoint PLAYER_PROFILE_POST_URL{.path = "/api/v1/player/profile/set", .inOrder = true};
inline constexpr Endpoint EMAIL_REGISTRATION_POST_URL{"/api/v1/player/register"};
inline constexpr Endpoint TOP_PLAYER_DATA_GET_URL{"/api/v1/player/top/get"};
// The service keeps the last region that it hears of, so a leaving must not land after the next arrival.
inline constexpr Endpoint REGION_URL_CONNECT{.path = "/api/v1/region/connected", .inOrder = true};
inline constexpr Endpoint REGION_URL_DISCONNECTED{.path = "/api/v1/region/disconnected", .inOrder = true};
inline constexpr Endpoint REGION_URL_GET{"/api/v1/region/get"};
inline constexpr Endpoint ROOMLIST_URL_GET{.path = "/api/v1/roomlist/get", .onSecondHost = true};
inline constexpr Endpoint ROOMLIST_URL_SET{"/api/v1/roomlist/set"};
inline constexpr Endpoint FEEDBACK_URL{.path = "/api/v1/player/feedback", .onSecondHost = true};

// Form fields
inline constexpr char GAME_VERSION_PARAM[] = "gameVersion";
// In the post that moves a guest, this carries the guest's id and FROM_PARAM the linked account's.
inline constexpr char TO_PARAM[] = "to";
// Carries an account's id, and a guest's id goes in the same field.
inline constexpr char EMAIL_PARAM[] = "email";
inline constexpr char FROM_PARAM[] = "from";
// A whole record as JSON text. Linking checks the size of such posts first, because one that is
// too large must not leave its partner to go out alone.
inline constexpr char DATA_PARAM[] = "data";
inline constexpr char MISSION_ID[] = "missionId";
inline constexpr char ENERGY_PARAM[] = "energy";
inline constexpr char REGION_PARAM[] = "region";
inline constexpr char ENERGY_PACK_PARAM[] = "pack";
inline constexpr char OPERATION_PARAM[] = "operation";  // an operation's id, which makes a repeat harmless
inline constexpr char GUEST_PARAM[] = "guest";
// Where a record's copy stands among those that this device posted, so that the service keeps the newest.
inline constexpr char ORDER_PARAM[] = "order";

}  // namespace Constants
}  // namespace Tamrick::inline Dunmere
