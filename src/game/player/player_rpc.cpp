/*
 * Registers the receivers of a player's remote calls and works out what hits take. A hit from the
 * network is checked and noted on each copy, then passed to OnHit, which changes health or armour
 * on the owner's copy alone. The calls for firing, reloading and crouching go the other way and
 * drive playerFullBody on the copies that are not the owner's. EffectiveDamage gives the loss from
 * a single hit and MostDamage an upper bound for a weapon, both from the same zone table.
 */
#include "game/player/player_rpc.h"

#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/player/player_controller.h"
#include "game/player/player_fullbody.h"
#include "game/weapon/grenade.h"
#include "game/weapon/weapon_base.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

struct Zone {
  std::string_view tag;
  float factor;
  // A member pointer, so that one search for the tag yields both the factor and the victim's
  // matching resistance.
  float RPCPlayerData::*resistance;
};

// The head has to stay first and keep the largest factor, because MostDamage and OnHitFromNetwork
// read kZones[0].factor as the upper bound.
constexpr Zone kZones[] = {
    {Tag::HEAD, 2, &RPCPlayerData::HeadDamageResistancePercentage},
    {Tag::TORSO, 1, &RPCPlayerData::TorsoDamageResistancePercentage},
    {Tag::HAND, 1, &RPCPlayerData::HandDamageResistancePercentage},
    {Tag::LEG, 0.5f, &RPCPlayerData::LegDamageResistancePercentage},
};

// In whole points, and safe for a damage beyond the range of an int.
int Less(int points, float damage) {
  // The fraction of the damage is dropped: 50 points less 12.9 leave 38, and less 49.9 they leave
  // 1.
  return damage >= static_cast<float>(points) ? 0 : points - static_cast<int>(damage);
}

}  // namespace

float EffectiveDamage(const RPCPlayerData& victim, WeaponCategory category, std::string_view hitTag,
                      float damage) {
  const auto resisted = [&](float factor, float percent) {
    // The percentage is taken from the raw damage, not from the scaled one. A head hit of 40
    // against 25 percent gives 80 - 10 = 70. A leg hit of 40 against 60 percent gives 20 - 24,
    // which is raised to 0.
    return std::max(0.f, factor * damage + percent * damage / -100);
  };
  if (category == WeaponCategory::Knife) return resisted(1, victim.KnifeDamageResistancePercentage);
  if (category == WeaponCategory::Grenade) return resisted(1, victim.GrenadeDamageResistancePercentage);
  const Zone* zone = std::ranges::find(kZones, hitTag, &Zone::tag);
  // A gun's hit with an unknown tag takes nothing. The search then returns the end of the table,
  // so zone may be used only after this test.
  return IsGun(category) && zone != std::end(kZones) ? resisted(zone->factor, victim.*zone->resistance) : 0;
}

namespace {

// Its base damage, and the most that a part of each kind that fits it adds.
float BestDamage(const GunScriptableData& gun) {
  DataManager& hub = *DataManager::instance();
  const auto most = [&](GunAccessoriesCategory category, const std::vector<std::string>& ids) {
    // Starting at 0 ignores parts that lower the damage, and ids that are not found are skipped.
    // Parts of 3, 5 and -2 give 5.
    int added = 0;
    for (const std::string& id : ids) {
      if (const Accessories* part = hub.GetAccessory(category, id)) added = std::max(added, part->Damage);
    }
    return static_cast<float>(added);
  };
  return static_cast<float>(gun.BaseDamage) +
         most(GunAccessoriesCategory::Silencer, gun.TypeOfSilencerAvilable) +
         most(GunAccessoriesCategory::Scope, gun.TypeOfScopeAvilable) +
         most(GunAccessoriesCategory::Bullet, gun.BulletsList) +
         most(GunAccessoriesCategory::Texture, gun.AvilableTextures) +
         most(GunAccessoriesCategory::TacDevice, gun.TypeOfTacticalDeviceAvilable);
}

}  // namespace

float MostDamage(std::string_view weaponId) {
  DataManager& hub = *DataManager::instance();
  if (const GunScriptableData* gun = hub.GetGun(weaponId)) {
    // Beyond its least range a gun's damage grows by a point in whole metres, so to below twice the growth.
    const float best = BestDamage(*gun), least = static_cast<float>(gun->MinDamage);
    // A best of 30 and a least of 20 give max(30, 40, 20) = 40, and 80 with the head factor.
    return kZones[0].factor * std::max({best, 2 * best - least, least});
  }
  const auto plain = [](const BaseWeaponScriptableData& weapon) {
    return static_cast<float>(std::max(weapon.Damage, weapon.BaseDamage));
  };
  if (const GrenadeScriptableData* grenade = hub.GetGrenade(weaponId))
    return plain(*grenade) / kNearestToBlast;
  const KnifeScriptableData* knife = hub.GetKnife(weaponId);
  return knife ? plain(*knife) : 0;
}

void PlayerRPC::OnAwake() {
  InitBase();
  online::RoomView& view = *RelayView();
  constexpr auto kOwner = online::Sender::Owner;
  // A shooter does not own the body that is hit, so this call is open to all senders and the
  // receiver compares the sender itself.
  view.Declare(Constants::ON_HIT, online::Sender::Anyone, this, &PlayerRPC::OnHitFromNetwork);
  view.Declare(Constants::CHANGE_WEAPON, kOwner, this, &PlayerRPC::ChangeWeapon);
  // These receivers take no arguments and fit one table. ChangeWeapon takes an index and is
  // declared on its own.
  const std::pair<const char*, void (PlayerRPC::*)()> plainCalls[] = {
      {Constants::ON_FIRE, &PlayerRPC::OnFire},
      {Constants::SHOW_MUZZLE_EFFECT, &PlayerRPC::ShowMuzzleEffect},
      {Constants::SHOW_BULLET_RAY, &PlayerRPC::ShowBulletRay},
      {Constants::PLAY_DRYFIRE_CLIP, &PlayerRPC::PlayDryFireClip},
      {Constants::RELOAD, &PlayerRPC::Reload},
      {Constants::ENABLE_CROUCH, &PlayerRPC::EnableCrouch},
      {Constants::DISABLE_CROUCH, &PlayerRPC::DisableCrouch},
      {Constants::ON_GAMEOVER, &PlayerRPC::OnGameOverRPC},
  };
  for (const auto& [name, receiver] : plainCalls) view.Declare(name, kOwner, this, receiver);
}

void PlayerRPC::OnHitFromNetwork(const std::string& hitTag, Vec3 hitPoint, const std::string& weaponId,
                                 float damage, int playerIdWhoFired) {
  constexpr float kBeyondAnyWeapon = 1e6f;  // keeps the sums of the damage model finite
  // CurrentCall() is used unchecked, so this may run only as the receiver of a remote call. Local
  // callers go to OnHit.
  if (online::RoomView::CurrentCall()->sender != playerIdWhoFired || damage < 0) return;
  // Seen by every copy, so that each can tell whose kill the death that may follow is.
  const float most = std::min(kZones[0].factor * damage, MostDamage(weaponId));
  // The note has to precede OnHit, which may end in the player's death. With a damage of 45 and a
  // weapon whose most is 80, it is min(90, 80) = 80. Hits on oneself are not noted.
  if (playerIdWhoFired != RelayView()->OwnerId()) PlayerController()->life.Harmed(playerIdWhoFired, most);
  OnHit(hitTag, hitPoint, weaponId, std::min(damage, kBeyondAnyWeapon), playerIdWhoFired);
}

void PlayerRPC::OnHit(const std::string& hitTag, Vec3 hitPoint, const std::string& weaponId, float damage,
                      int playerIdWhoFired) {
  // The qualified name is needed because the member function PlayerController() hides the class
  // here.
  Player::PlayerController& victim = *PlayerController();
  const BaseWeaponScriptableData* weapon = DataManager::instance()->GetWeapon(weaponId);
  if (!IsOwner() || !victim.IsAlive || !weapon) return;

  const WeaponCategory category = weapon->WeaponCategory;
  const float effective = EffectiveDamage(victim.rpcPlayerData, category, hitTag, damage);
  const bool onArmour = IsGun(category) && hitTag == Tag::TORSO && victim.ArmorHealth >= 1;
  int& points = onArmour ? victim.ArmorHealth : victim.Health;
  // Armour takes the whole hit and passes nothing on: 10 points of armour hit for 30 drop to 0,
  // and health stays as it was.
  points = Less(points, effective);

  if (victim.Health <= 0) {
    // Cleared before the call, so that OnPlayerDie runs with the player already marked dead and
    // later hits stop at the check above.
    victim.IsAlive = false;
    victim.OnPlayerDie(effective, hitTag, hitPoint, category, weaponId, playerIdWhoFired);
  } else {
    victim.ShowBloodEffectOnUI();
    victim.UpdateHealthOnUI();
  }
}

// The owner has played the effect in first person. A copy that was switched off only wakes.
bool PlayerRPC::ReadyToShow() {
  if (IsOwner()) return false;
  // Read before the switch below, which would otherwise make the answer true each time.
  const bool wasActive = Owner().IsActive();
  Owner().SetActive(true);
  return wasActive;
}

void PlayerRPC::ChangeWeapon(int currentWeaponIndex) {
  // The index is tested first, so that a bad one neither wakes the copy nor reaches
  // playerFullBody.
  if (IsWeapon(static_cast<WeaponType>(currentWeaponIndex)) && ReadyToShow())
    playerFullBody->ChangeWeapon(currentWeaponIndex);
}

void PlayerRPC::OnFire() {
  if (ReadyToShow()) playerFullBody->Fire();
}

void PlayerRPC::ShowMuzzleEffect() {
  if (ReadyToShow()) playerFullBody->ShowMuzzleEffect();
}

void PlayerRPC::ShowBulletRay() {
  // Unlike ReadyToShow, this leaves a copy that is switched off as it is.
  if (!IsOwner() && Owner().IsActive()) playerFullBody->ShowBulletRay();
}

void PlayerRPC::PlayDryFireClip() {
  if (ReadyToShow()) playerFullBody->PlayDryFireAudio();
}

void PlayerRPC::Reload() {
  if (ReadyToShow()) playerFullBody->ReloadGun();
}

void PlayerRPC::EnableCrouch() {
  if (ReadyToShow()) playerFullBody->EnableCrouch();
}

void PlayerRPC::DisableCrouch() {
  if (!IsOwner() && Owner().IsActive()) playerFullBody->DisableCrouch();
}

// Has no owner check, so the owner's copy retires as well if the call reaches it.
void PlayerRPC::OnGameOverRPC() { PlayerController()->Retire(); }

}  // namespace Tamrick::inline Dunmere::inline Player
