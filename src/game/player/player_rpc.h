#pragma once

#include <string>

#include "game/match/published_loadout.h"
#include "game/player/player_base.h"

namespace Tamrick::inline Dunmere::inline Player {

class PlayerFullbody;

// What a hit of that damage takes from a player with that loadout. Never below 0.
float EffectiveDamage(const RPCPlayerData& victim, WeaponCategory category, std::string_view hitTag,
                      float damage);
// The most that the weapon can take in one blow from a player who wears nothing: a head shot of the gun with
// the best parts that fit it, a knife's stab, a grenade's blast at its centre. 0 for what is no weapon.
float MostDamage(std::string_view weaponId);

// Receives a player's remote calls: shows the owner's actions on the other copies, and takes damage on
// the owner's.
class PlayerRPC : public PlayerBaseNetwork {
 public:
  Ref<PlayerFullbody> playerFullBody;

  void OnAwake() override;

  // Explosions call this directly, on every client.
  void OnHit(const std::string& hitTag, Vec3 hitPoint, const std::string& weaponId, float damage,
             int playerIdWhoFired);

 private:
  void OnHitFromNetwork(const std::string& hitTag, Vec3 hitPoint, const std::string& weaponId, float damage,
                        int playerIdWhoFired);
  bool ReadyToShow();
  void ChangeWeapon(int currentWeaponIndex);
  void OnFire();
  void ShowMuzzleEffect();
  void ShowBulletRay();
  void PlayDryFireClip();
  void Reload();
  void EnableCrouch();
  void DisableCrouch();
  void OnGameOverRPC();
};

}  // namespace Tamrick::inline Dunmere::inline Player
