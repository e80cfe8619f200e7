/*
 * Builds a player's weapons in two forms, as first-person hands and as models on the full body,
 * and changes between them. Slot numbers tie the two arrays together, and a slot's number is also
 * its WeaponCategory. A switch takes two steps: StartSwitch starts the animations and announces
 * the new slot, and ChangeHand, called once the old hand is lowered, shows the new one.
 * ChangeFullBodyWeapon picks the body's model by weapon type instead. A grenade throw is sent to
 * all copies, which spawn their own projectiles.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/player/player_controller.h"
#include "game/player/player_fullbody.h"
#include "game/player/player_hand.h"
#include "game/player/player_rpc.h"
#include "game/weapon/full_body_weapon.h"
#include "game/weapon/grenade.h"
#include "online/rooms/rooms.h"

// The part of PlayerController that builds a loadout's weapons and switches between them.
namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr int kGrenadeSlot = static_cast<int>(WeaponCategory::Grenade);

float MostDamageOfGrenade(PoolType projectile) {
  const auto& grenades = DataManager::instance()->grenadeList;
  const auto found = std::ranges::find(grenades, projectile, &GrenadeScriptableData::PoolType);
  return found != grenades.end() ? MostDamage(found->ItemID) : 0;
}

Template ModelOf(const RPCWeapon& record) {
  return Templates::Find(record.WeaponPath, TemplateKind::OfBodyWeapon(record.WeaponCategory));
}

bool IsComplete(const RPCPlayerData& loadout) {
  if (loadout.RPCWeapon.size() != PlayerData::kLoadoutSlots) return false;
  int slot = 0;
  return std::ranges::all_of(loadout.RPCWeapon, [&](const RPCWeapon& record) {
    // The slot advances with each record, so the first must have category 0, the second 1 and so
    // on. A missing, doubled or misplaced category fails the whole loadout, because SwitchWeapon
    // uses the category as an index.
    return static_cast<int>(record.WeaponCategory) == slot++ && IsWeapon(record.WeaponType) &&
           ModelOf(record);
  });
}

void Fit(FullBodyGun& gun, const RPCWeapon& record) {
  using enum GunAccessoriesCategory;
  gun.SetTexturePath(record.WeaponTexturePath.value_or(""));
  if (record.IsScopeAvailable) gun.SpawnAccessories(Scope, record.ScopePath.value_or(""));
  if (record.IsTacticalAvailable) gun.SpawnAccessories(TacDevice, record.TacticalPath.value_or(""));
  if (record.IsSilencerAvailable) gun.SpawnAccessories(Silencer, record.SilencerPath.value_or(""));
}

}  // namespace

void PlayerController::ReadLoadout() {
  const auto published = FromJson<RPCPlayerData>(GetData(OwningPlayer()));
  // A loadout is taken whole or replaced whole by the starter one; the good records of a rejected
  // loadout are not kept.
  rpcPlayerData = published && IsComplete(*published) ? *published : *starterLoadout;
}

void PlayerController::InstantiateHands(PlayerData& playerData) {
  playerHandsArray.clear();
  for (const BaseWeaponScriptableData* weapon : playerData.CurrentWeaponList()) {
    playerHandsArray.push_back(InitHand(*handsParent, weapon->HandPrefabPath()));
    playerHandsArray.back()->OnAwake();
  }
  EnableFirstWeapon();
  UpdateHealthOnUI();
}

Ref<PlayerHand> PlayerController::InitHand(Object& parent, const std::string& handPath) {
  auto hand = Instantiate(Templates::Find(handPath)).Get<PlayerHand>();
  hand->SetParent(parent);
  return hand;
}

void PlayerController::EnableFirstWeapon() {
  // The first hand goes off as well, so that showing it below enables it afresh and its HUD is set
  // up again.
  for (const auto& hand : playerHandsArray) hand->Owner().SetActive(false);
  activeHandIndex = 0;
  ShowHand(0);
  if (const auto match = GameManager::instance()) match->OnWeaponChange(0);
}

void PlayerController::ShowHand(int slot) {
  m_CurrentHand = playerHandsArray.at(slot);
  m_CurrentHand->Owner().SetActive(true);
  playerCamera->SetWeapon(*m_CurrentHand);
}

void PlayerController::InstantiateFullbodyWeapons() {
  playerFullBodyWeaponArray.clear();
  for (const RPCWeapon& record : rpcPlayerData.RPCWeapon) {
    Object& model = Instantiate(ModelOf(record));
    playerFullBodyWeaponArray.push_back(
        {model.Get<FullBodyWeapon>(), record.WeaponCategory, record.WeaponType});
    fullBody->SetWeaponParent(model, record.WeaponCategory);
    if (const auto gun = model.Get<FullBodyGun>()) Fit(*gun, record);
  }
  const int slot = GetCurrentHandIndex(OwningPlayer());
  // The owner may already be on another slot when this copy is built. An index outside the array
  // falls back to 0, which keeps at() in ShowFullBodyWeapon from throwing.
  ShowFullBodyWeapon(slot >= 0 && slot < std::ssize(playerFullBodyWeaponArray) ? slot : 0);
  fullBody->PlayerFullbodyAnimation().SetWeaponType(fullBodyWeapon.weaponType);
  fullBody->AddRenderer();
  if (!IsOwner()) return;
  CharacterController()->SetEnabled(true);
  fullBody->Owner().SetActive(false);
}

void PlayerController::ShowFullBodyWeapon(size_t slot) {
  if (fullBodyWeapon.weapon) fullBodyWeapon.weapon->Owner().SetActive(false);
  fullBodyWeapon = playerFullBodyWeaponArray.at(slot);
  fullBodyWeapon.weapon->Owner().SetActive(true);
}

// A grenade that has been taken must be thrown first.
bool PlayerController::CanSwitch() const { return CanUseHands() && activeHandIndex != kGrenadeSlot; }

void PlayerController::SwitchWeapon(int change) {
  // The modulus leaves the grenade out of the cycle. If kGrenadeSlot is 3, forward from 2 gives 3
  // % 3 = 0, and back from 0 gives (0 + 2) % 3 = 2; adding 2 rather than subtracting 1 keeps the
  // sum from going negative. A change of 0 counts as back.
  if (CanSwitch()) StartSwitch((activeHandIndex + (change > 0 ? 1 : kGrenadeSlot - 1)) % kGrenadeSlot);
}

void PlayerController::SwitchWeapon(WeaponCategory weaponCategory) {
  const int slot = static_cast<int>(weaponCategory);
  if (!CanSwitch() || slot >= std::ssize(playerHandsArray)) return;
  // Halfway through a switch, the hand that is still held counts, not the one being drawn.
  if (m_CurrentHand->WeaponCategory() == weaponCategory) return;
  if (slot == kGrenadeSlot) {
    if (GrenadeCount < 1) return;
    // The grenade is paid for when it is drawn, not when it is thrown. The refusals come first, so
    // a request that goes nowhere costs nothing.
    --GrenadeCount;
    if (const auto match = GameManager::instance()) match->OnGrenadeThrow(GrenadeCount);
  }
  StartSwitch(slot);
}

void PlayerController::StartSwitch(int slot) {
  m_CurrentHand->playerHandAnimation->ChangeWeapon();
  playerCamera->ChangeWeapon();
  // Remembered for the return from a grenade. If slot 1 was chosen from slot 0 and the grenade is
  // taken before that switch ends, the player comes back to 1, not 0.
  lastActiveIndex = std::exchange(activeHandIndex, slot);
  if (const auto match = GameManager::instance()) match->OnWeaponChange(slot);
  AnnounceSlot();
}

void PlayerController::AnnounceSlot() {
  const WeaponType type = playerFullBodyWeaponArray.at(activeHandIndex).weaponType;
  RelayView()->Call(Constants::CHANGE_WEAPON, online::Target::AllThroughServer, static_cast<int>(type));
  SetCurrentHandIndex(activeHandIndex);
}

void PlayerController::ChangeHand() {
  if (m_CurrentHand->WeaponCategory() == WeaponCategory::Grenade) {
    // CanSwitch bars other switches once a grenade is taken, so lowering one leads back to the
    // slot chosen before it. This change did not go through StartSwitch, so the slot has to be
    // announced here.
    activeHandIndex = lastActiveIndex;
    AnnounceSlot();
  }
  m_CurrentHand->Owner().SetActive(false);
  ShowHand(activeHandIndex);
}

void PlayerController::ChangeFullBodyWeapon() {
  // Searching down from the last slot ends at 0 when no type matches, so slot 0 is the fallback.
  size_t slot = playerFullBodyWeaponArray.size() - 1;
  while (slot > 0 && playerFullBodyWeaponArray[slot].weaponType != currentWeaponType) --slot;
  ShowFullBodyWeapon(slot);
}

void PlayerController::GrenadeThrowRPC(PoolType poolType, Vec3 spawnPos, Quat spawnRot, Vec3 hitPoint) {
  RelayView()->Call(Constants::ON_GRENADE_THROW, online::Target::All, poolType, spawnPos, spawnRot, hitPoint,
                    OwningPlayer().id);
}

void PlayerController::OnGrenadeThrow(PoolType poolType, Vec3 spawnPosition, Quat spawnRotation,
                                      Vec3 hitPoint, int playerIdWhoFired) {
  const bool isProjectile =
      poolType >= PoolType::DigiGrenadeProjectile && poolType <= PoolType::SmokeGrenadeProjectile;
  const auto match = GameManager::instance();
  // The thrower must be the player whose copy this is, and the type must lie in the range tested
  // above, which relies on the projectile enumerators standing side by side.
  if (!isProjectile || playerIdWhoFired != OwningPlayer().id || !match) return;
  if (!projectileGrenade) projectileGrenade = match->GetPooledObject(poolType);
  // The blast may reach anyone, and every copy hears of the throw before the deaths that it causes.
  const float most = MostDamageOfGrenade(poolType);
  for (const auto& [id, other] : GameManager::allPlayersInGame) {
    if (other && other.Get() != this) other->life.Harmed(playerIdWhoFired, most);
  }
  if (match->playerController && match->playerController.Get() != this)
    match->playerController->life.Harmed(playerIdWhoFired, most);

  auto& projectile =
      *projectileGrenade.Spawn(spawnPosition, glm::normalize(spawnRotation)).Get<GrenadeProjectile>();
  // Without this the projectile could strike the body that it is thrown from.
  projectile.rigidBody->Ignore(Owner());
  projectile.SetHitPoint(hitPoint);
  projectile.SetPlayerIdWhoFired(playerIdWhoFired);
  if (IsOwner()) projectile.PlayThrowAudio();
}

}  // namespace Tamrick::inline Dunmere::inline Player
