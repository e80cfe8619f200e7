/*
 * Describes the players in the room, and moves the local one. ReadPlayers takes what the room
 * knows about each member and then, if that member has a body in the scene, lets DescribeObject
 * add its condition, position and weapon. The local player is read through its hand and cameras,
 * the remote copies through the full body.
 */
#include "driver/probes.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/match/game_properties.h"
#include "game/match/player_info.h"
#include "game/player/hash_id.h"
#include "game/player/player_controller.h"
#include "game/player/player_fullbody.h"
#include "game/player/player_hand.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/ui/store/store_character.h"
#include "game/weapon/full_body_weapon.h"
#include "online/rooms/pose_sync.h"
#include "online/rooms/rooms.h"

namespace driver {
namespace {

using namespace Tamrick;

// Matches a body to a member by the id that owns its relay view. A member may have no body, so
// callers must expect null.
Ref<PlayerController> ObjectOf(const online::RoomPlayer& player) {
  for (const auto& each : FindAll<PlayerController>(Among::All)) {
    if (each->RelayView()->OwnerId() == player.id) return each;
  }
  return nullptr;
}

// Of several zones the lowest: there the arms cover least of the torso.
std::optional<Triple> MiddleOfZone(const PlayerController& player, std::string_view tag) {
  // With zones of the wanted tag at heights 1.4 and 1.1 the second wins; at equal heights the
  // first found stays. With no such zone the result is empty, and the member is left out of the
  // answer.
  std::optional<Vec3> lowest;
  for (const auto& zone : player.Owner().GetAllInChildren<Collider>(Among::All)) {
    const Vec3 middle = zone->Owner().Position();
    if (zone->Tag() == tag && (!lowest || middle.y < lowest->y)) lowest = middle;
  }
  return lowest ? std::optional(ToTriple(*lowest)) : std::nullopt;
}

std::vector<std::string> OutfitOf(const PlayerController& player) {
  const DataManager& hub = *DataManager::instance();
  std::vector<std::string> ids;
  // Goes from a worn type back to item ids: a type missing from the catalogue adds nothing, and
  // two items sharing it both add theirs.
  const auto add = [&ids](const auto& catalogue, CharacterAccessories type) {
    for (const ArmourScriptableData& item : catalogue) {
      if (item.CharacterAccessories == type) ids.push_back(item.ItemID);
    }
  };
  const StoreCharacter& body = *player.fullBody->storeCharacter;
  add(hub.characterList, player.rpcPlayerData.CharacterType);
  for (const auto& [part, type] : body.jacket) {
    if (part->IsActive()) add(hub.jacketList, type);
  }
  for (const auto& [part, type] : body.mask) {
    if (part->IsActive()) add(hub.maskList, type);
  }
  // Weapons and their accessories are objects named after their ids.
  for (const auto& weapon : player.Owner().GetAllInChildren<FullBodyWeapon>(Among::All)) {
    ids.push_back(weapon->Owner().name);
    const auto addFitted = [&](const auto& accessories) {
      for (const Accessories& accessory : accessories) {
        if (weapon->Owner().FindChild(accessory.ItemID)) ids.push_back(accessory.ItemID);
      }
    };
    addFitted(hub.silencerList);
    addFitted(hub.scopeList);
    addFitted(hub.tacDeviceList);
    for (const auto& skin : hub.weaponTextureList) {
      // The skin is recognised by its texture, which relies on a repeated load of one path
      // comparing equal to the texture in use.
      if (weapon->Owner().Get<Model>()->material->texture == Resources::Load<Texture>(skin.FullBodyPath()))
        ids.push_back(skin.ItemID);
    }
  }
  return ids;
}

// Expects player.local to be set already, since it picks the branch. A local player returns early,
// leaving arms, outfit and zones empty.
void DescribeObject(const PlayerController& object, driver::Player& player) {
  player.alive = object.IsAlive;
  player.health = static_cast<float>(object.Health);
  player.armour = static_cast<float>(object.ArmorHealth);
  player.position = ToTriple(object.Position());
  if (player.local) {
    player.weapon = object.m_CurrentHand ? static_cast<int>(object.m_CurrentHand->WeaponCategory()) : 0;
    player.armed = object.m_CurrentHand && object.m_CurrentHand->weapon->isActive;
    // Being armed already implies a hand, so m_CurrentHand can be followed here without another
    // check.
    player.aiming = player.armed && object.m_CurrentHand->weapon->isZooming;
    for (const auto& camera : object.Owner().GetAllInChildren<Camera>()) {
      if (camera->Owner().tag == Tag::MAIN_CAMERA) player.fieldOfView = camera->fieldOfView;
      if (camera->target) player.lens = true;
    }
    return;
  }
  player.weapon = static_cast<int>(object.fullBodyWeapon.weaponCategory);
  player.arms = object.fullBody->Owner().Get<Animator>()->StateName(HashID::M4A1LayerIndex);
  player.outfit = OutfitOf(object);
  player.head = MiddleOfZone(object, Tag::HEAD);
  player.torso = MiddleOfZone(object, Tag::TORSO);
  player.leg = MiddleOfZone(object, Tag::LEG);
}

}  // namespace

std::vector<driver::Player> ReadPlayers() {
  std::vector<driver::Player> players;
  for (const online::RoomPlayer& member : online::Rooms().Players()) {
    const PlayerInfo info = PlayerInfo::Of(member);
    players.push_back({.id = member.id,
                       .name = member.name,
                       .local = member.isLocal,
                       .team = static_cast<int>(GetPlayerTeam(member)),
                       .kills = info.kills,
                       .deaths = info.deaths});
    // Without a body the entry keeps its defaults: not alive, no health, position 0, 0, 0.
    if (const auto object = ObjectOf(member)) DescribeObject(*object, players.back());
  }
  return players;
}

void PlacePlayer(std::optional<Vec3> position, std::optional<Vec3> lookAt) {
  const auto player = ObjectOf(online::Rooms().LocalPlayer());
  if (!player) throw std::runtime_error("there is no local player");
  if (position) {
    player->PlayerMovement()->SetPosition(*position);
    player->PlayerMovement()->Stop();
    player->Owner().Get<online::PoseSync>()->Jump();
  }
  // Turning comes after moving because the direction is measured from where the hands are now:
  // moved from x 0 to x 10 and told to look at x 15, the player must face 5 ahead, not 15.
  if (lookAt) player->PlayerMouseLook()->Face(*lookAt - player->handsParent->Position());
}

}  // namespace driver
