#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object_pool.h"
#include "game/match/match_types.h"
#include "game/match/published_loadout.h"
#include "game/player/life_record.h"
#include "game/player/player_base.h"
#include "online/rooms/room_view.h"

namespace Tamrick::inline Dunmere {
class PlayerFlag;
class SpawnPoint;
}  // namespace Tamrick::inline Dunmere
namespace Tamrick::inline Dunmere::inline Weapon {
class FullBodyWeapon;
}

namespace Tamrick::inline Dunmere::inline Player {

class CameraShake;
class PlayerCamera;
class PlayerFullbody;
class PlayerHand;
class PlayerHUD;

struct PlayerFullBodyWeapon {
  Ref<Weapon::FullBodyWeapon> weapon;
  WeaponCategory weaponCategory = WeaponCategory::None;
  WeaponType weaponType = WeaponType::None;
};

// The root of a player object. Every client has a copy; the owner's reads the controls, moves, holds the
// first-person hands and decides about damage and death, and the others follow its calls and its state.
class PlayerController : public PlayerBaseNetwork, public online::ViewListener {
 public:
  Ref<Object> handsParent;
  Ref<PlayerHUD> playerHUD;
  Ref<PlayerFullbody> fullBody;
  Ref<PlayerCamera> playerCamera;
  Ref<Player::CameraShake> cameraShake;
  Ref<Object> flagHoldPosition;
  Ref<PlayerFlag> playerFlag;
  // Stands in for a published loadout that is missing or makes no sense.
  std::shared_ptr<const RPCPlayerData> starterLoadout;

  Dunmere::Team Team = Dunmere::Team::none;
  RPCPlayerData rpcPlayerData;  // the loadout that the owner published, with its resistances
  bool IsAlive = true;          // as the owner last streamed it, on a remote copy
  LifeRecord life;
  int Health = 0;
  int ArmorHealth = 0;
  int GrenadeCount = 0;

  // Slots are in the order of WeaponCategory. Only the owner's copy has hands.
  std::vector<Ref<PlayerHand>> playerHandsArray;
  std::vector<PlayerFullBodyWeapon> playerFullBodyWeaponArray;
  int activeHandIndex = 0;        // changes as soon as a switch starts
  Ref<PlayerHand> m_CurrentHand;  // changes when the old hand has been put away
  PlayerFullBodyWeapon fullBodyWeapon;
  WeaponType currentWeaponType = WeaponType::None;  // the last one that the owner announced

  Vec3 Position() const { return Owner().Position(); }
  Vec3 Forward() const { return Owner().Forward(); }
  Vec3 Right() const { return Owner().Right(); }
  const Ref<Player::CameraShake>& CameraShake() const { return cameraShake; }
  bool IsFriend(const Ref<PlayerController>& other) const { return other && other->Team == Team; }
  void ToggleCrouch(bool isCrouch);
  void UpdateHealthOnUI();

  // player_loadout.cpp
  void InstantiateHands(PlayerData& playerData);
  // To the next slot when `change` is positive, otherwise to the previous; never to the grenade.
  void SwitchWeapon(int change);
  void SwitchWeapon(WeaponCategory weaponCategory);
  void ChangeHand();
  void ChangeFullBodyWeapon();
  void GrenadeThrowRPC(PoolType poolType, Vec3 spawnPos, Quat spawnRot, Vec3 hitPoint);

  // player_life.cpp
  void OnPlayerDie() override;
  void OnPlayerDie(float damage, const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory,
                   const std::string& weaponId, int playerIdWhoFired);
  // Takes five points of health for each unit of impact.
  void Suicide(float fallImpact);
  void ShowBloodEffectOnUI();
  void SendRespawn(const SpawnPoint& spawnPoint);
  void RespawnMasterClient();
  void OnGameOver();
  // Shows the player dying on this copy, unless dead already, and ends its life. Nothing is scored or sent.
  void Retire();
  void DisablePlayer();

  void Created() override;
  void Enabled() override;
  void Started() override;
  void PhysicsStep() override;
  void Frame() override;
  void Disabled() override;
  void OnInstantiated(const online::Values& data) override;
  void OnStateStream(online::StateStream& stream, const online::MessageInfo& info) override;
  void SerializeState(online::StateStream& stream, const online::MessageInfo& info) override;

  void OnStartFireReaction() override;
  void OnStopFireReaction() override;
  void OnStartReloadReaction() override;
  void OnStartZoomReaction() override;
  void OnGrenadePinOutReaction() override { SwitchWeapon(WeaponCategory::Grenade); }
  void OnStartPrimaryWeaponChangeReaction() override { SwitchWeapon(WeaponCategory::Gun); }
  void OnStartSecondaryWeaponChangeReaction() override { SwitchWeapon(WeaponCategory::Pistol); }
  void OnStartKnifeChangeReaction() override { SwitchWeapon(WeaponCategory::Knife); }
  void OnStartNextWeaponAction() override { SwitchWeapon(1); }
  void OnStartPreviousWeaponAction() override { SwitchWeapon(0); }

 private:
  bool CanUseHands() const { return IsAlive && m_CurrentHand; }
  const online::RoomPlayer& OwningPlayer() const;
  void SetPlayer();
  void SetPlayerProperties();

  // player_loadout.cpp
  void ReadLoadout();
  Ref<PlayerHand> InitHand(Object& parent, const std::string& handPath);
  void EnableFirstWeapon();
  void ShowHand(int slot);
  void InstantiateFullbodyWeapons();
  void ShowFullBodyWeapon(size_t slot);
  bool CanSwitch() const;
  void StartSwitch(int slot);
  void AnnounceSlot();
  void OnGrenadeThrow(PoolType poolType, Vec3 spawnPosition, Quat spawnRotation, Vec3 hitPoint,
                      int playerIdWhoFired);

  // player_life.cpp
  void OnPlayerDieRPC(float damage, const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory,
                      const std::string& weaponId, int playerIdWhoFired);
  void OnSuicideRPC();
  void OnRespawnRPC();
  void OnRespawnMasterClient();
  void EnableFullBodyRenderer();

  int lastActiveIndex = 0;  // where the hands return after a grenade
  ObjectPool projectileGrenade;
  // Whether a remote copy has had the owner's own word, since it was made, on being alive or dead.
  bool heardOfLife_ = false;
};

}  // namespace Tamrick::inline Dunmere::inline Player
