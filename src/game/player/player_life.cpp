/*
 * Carries a player's death and respawn from the owner's copy to the others. The owner's copy shows
 * the effects on its hands, camera and HUD, tells the match and sends a remote call; the RPC
 * methods then apply the event to the other copies, which show it on the full body and the flag.
 * Handlers that may also run on the owner's copy test IsOwner, so that its part is not done twice.
 * Retire is the shared way to end a life, and the life object settles who is credited with a kill.
 */
#include "game/data/constants.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/match/player_flag.h"
#include "game/match/spawn_point.h"
#include "game/player/player_controller.h"
#include "game/player/player_fullbody.h"
#include "game/player/player_hud.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/player_rpc.h"
#include "game/player/player_sound.h"
#include "game/weapon/full_body_weapon.h"
#include "online/rooms/rooms.h"

// The part of PlayerController that ends and restarts a life. A death is decided on the owner's copy.
namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr float kHealthPerImpact = 5;
constexpr float kRewardLift = 0.3f;
constexpr float kUnseenAfterRespawn = 2;  // seconds
constexpr Vec3 kOutOfSight{0, -2000, 0};

}  // namespace

void PlayerController::OnPlayerDie() {
  playerFlag->OnPlayerDie();
  PlayerSound()->Play(ActionType::Die);
  PlayerMouseLook()->OnPlayerDie();
  PlayerMovement()->OnPlayerDie();
  playerHUD->OnPlayerDie();
  playerCamera->Die();
  for (const auto& hand : playerHandsArray) {
    hand->OnPlayerDie();
    hand->Owner().SetActive(false);
  }
}

void PlayerController::OnPlayerDie(float damage, const std::string& hitTag, Vec3 hitPoint,
                                   WeaponCategory weaponCategory, const std::string& weaponId,
                                   int playerIdWhoFired) {
  OnPlayerDie();
  // Judged here as every other copy judges it, so that all credit the killer alike.
  const auto kill = life.Death(playerIdWhoFired, std::min(damage, MostDamage(weaponId)));
  if (const auto match = GameManager::instance()) {
    match->InvokeEvent(UIActionType::SPECTATE_VIEW,
                       WhoKilled{playerIdWhoFired, OwningPlayer().id, weaponId, hitTag});
    match->CalculateDie();
    match->IncreaseEnemyScore(Team);
    if (kill) match->OnKillAnnounced(playerIdWhoFired, OwningPlayer().id, *kill);
  }
  RelayView()->Call(Constants::ON_PLAYERDIE, online::Target::AllThroughServer, damage, hitTag, hitPoint,
                    weaponCategory, weaponId, playerIdWhoFired);
}

void PlayerController::OnPlayerDieRPC(float damage, const std::string& hitTag, Vec3 hitPoint,
                                      WeaponCategory weaponCategory, const std::string& weaponId,
                                      int playerIdWhoFired) {
  if (IsOwner()) return;
  // A life ends once, and is a kill only of one who harmed it, by no more than the weapon named can do.
  const bool living = life.Living();
  const auto kill = life.Death(playerIdWhoFired, std::min(damage, MostDamage(weaponId)));
  Retire();
  const auto match = GameManager::instance();
  // The flag was read before Death and Retire touched the life. A repeated message therefore still
  // leaves the body dead, but is not announced or scored again.
  if (!match || !living) return;
  match->ShowWhoIsDiedInUI({playerIdWhoFired, OwningPlayer().id, weaponId, hitTag});
  if (!kill) return;
  match->OnKillAnnounced(playerIdWhoFired, OwningPlayer().id, *kill);
  // Of the copies that announce the kill, the one on the killer's own machine adds the score and
  // spawns the reward, so neither happens several times.
  if (playerIdWhoFired != online::Rooms().LocalPlayer().id) return;
  match->CalculateScore(*kill, hitTag, hitPoint, weaponCategory, weaponId);
  match->SpawnReward(hitTag, Position() + kUp * kRewardLift, weaponCategory);
}

void PlayerController::Suicide(float fallImpact) {
  if (!IsAlive) return;
  // Fractions are dropped: an impact of 7.5 costs 37 points, so 100 becomes 63, and an impact of
  // 0.1 costs nothing.
  Health = std::max(0, Health - static_cast<int>(fallImpact * kHealthPerImpact));
  if (Health == 0) {
    Retire();
    if (const auto match = GameManager::instance()) {
      match->InvokeEvent(UIActionType::SPECTATE_VIEW);
      match->CalculateDie(true);
    }
    RelayView()->Call(Constants::ON_SUICIDE, online::Target::All);
  }
  ShowBloodEffectOnUI();
  UpdateHealthOnUI();
}

void PlayerController::OnSuicideRPC() {
  if (!IsOwner()) Retire();
}

void PlayerController::ShowBloodEffectOnUI() {
  if (const auto match = GameManager::instance()) match->InvokeEvent(UIActionType::BLOOD_SPRITE);
  PlayerSound()->Play(ActionType::Hit);
}

void PlayerController::SendRespawn(const SpawnPoint& spawnPoint) {
  // The new place comes first, because PlayerMouseLook::OnRespawn takes its facing from the
  // character's transform.
  Owner().SetPosition(spawnPoint.Owner().Position()).SetRotation(spawnPoint.Owner().Rotation());
  SetPlayerProperties();
  // Resets the camera's animator, so it has to precede EnableFirstWeapon, which sets the weapon on
  // that animator again.
  playerCamera->OnRespawn();
  PlayerMovement()->OnRespawn();
  PlayerMouseLook()->OnRespawn();
  for (const auto& hand : playerHandsArray) hand->OnRespawn();
  EnableFirstWeapon();
  SetCurrentHandIndex(0);
  playerHUD->OnRespawn();
  RelayView()->Call(Constants::ON_RESPAWN, online::Target::AllThroughServer);
  IsAlive = true;
}

void PlayerController::OnRespawnRPC() {
  // The owner's copy too, so that it takes the same hits into the new life as every other copy.
  life.Begin();
  if (IsOwner()) return;
  heardOfLife_ = true;
  Owner().SetActive(true);
  // A body that DisablePlayer has hidden stays unseen for these 2 seconds, although its object is
  // active again.
  After(kUnseenAfterRespawn, &PlayerController::EnableFullBodyRenderer);
  // Matches SendRespawn, which puts the owner back on slot 0. It must come before SetWeaponType
  // below, which reads the fullBodyWeapon chosen here.
  ShowFullBodyWeapon(0);
  fullBody->PlayerFullbodyAnimation().OnRespawn();
  fullBody->PlayerFullbodyAnimation().SetWeaponType(fullBodyWeapon.weaponType);
  playerFlag->OnRespawn();
}

void PlayerController::EnableFullBodyRenderer() { fullBody->ToggleRenderer(true); }

void PlayerController::RespawnMasterClient() {
  RelayView()->Call(Constants::ON_RESPAWN_MASTER_CLIENT, online::Target::AllThroughServer);
}

void PlayerController::OnRespawnMasterClient() {
  // Runs on each copy that gets the call, while the match event below is raised on the owner's
  // alone.
  Retire();
  if (const auto match = GameManager::instance(); match && IsOwner())
    match->InvokeEvent(UIActionType::RESPAWN_MASTER_CLIENT);
}

void PlayerController::OnGameOver() { RelayView()->Call(Constants::ON_GAMEOVER, online::Target::All); }

void PlayerController::Retire() {
  life.End();
  // The exchange lets the owner's effects run once: a second Retire finds IsAlive false and leaves
  // the hands and camera alone. The other copies play the death on each call.
  const bool wasAlive = std::exchange(IsAlive, false);
  if (!IsOwner()) {
    fullBody->PlayerFullbodyAnimation().Die();
    playerFlag->OnPlayerDie();
  } else if (wasAlive) {
    OnPlayerDie();
  }
}

void PlayerController::DisablePlayer() {
  fullBody->ToggleRenderer(false);
  Owner().SetActive(false);
  for (const auto& slot : playerFullBodyWeaponArray) slot.weapon->Owner().SetActive(false);
  Owner().SetLocalPosition(kOutOfSight);
}

}  // namespace Tamrick::inline Dunmere::inline Player
