/*
 * Shows who killed the local player, counts down to the respawn and sells the next round for
 * energy. RespawnPanel swaps its progress display for the tap prompt when the countdown ends, and
 * swaps back on being disabled so that the next death starts afresh.
 */
#include "game/gameplay_ui/respawn_panel.h"

#include "game/data/data_manager.h"
#include "game/data/energy_manager.h"
#include "game/gameplay_ui/player_emblems.h"
#include "game/match/player_info.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void KilledScreen::SetWhoKilledInfo(const WhoKilled& whoKilled) {
  // A hide still pending from an earlier card would cut the new one short.
  CancelDelayed(&KilledScreen::Hide);
  const online::RoomPlayer* killer = online::Rooms().FindPlayer(whoKilled.playerId);
  if (!killer || killer->isLocal) return Hide();

  const PlayerInfo info = PlayerInfo::Of(*killer);
  killerName->text = info.name;
  killerSign->sprite = KillSignSprite(info.killSignId);
  killerRank->sprite = RankSprite(info.rankId);
  DataManager& hub = *DataManager::instance();
  const auto* weapon = hub.GetWeapon(whoKilled.weaponId);
  killerWeapon->sprite =
      weapon ? hub.objectManager.GetSprite(TypeOfList::MainScreen, weapon->ItemName) : Sprite();
  killerWeaponName->text = weapon ? weapon->ItemDisplatName : "";
  Owner().SetActive(true);
  After(killerScreenDisableTime, &KilledScreen::Hide);
}

void RespawnPanel::ToggleItem(ItemType itemType, bool isEnable, const std::any& objectType) {
  if (itemType == ItemType::RESPAWN_PROGRESS) respawnProgress->SetActive(isEnable);
  if (itemType == ItemType::TAP_TO_RESPAWN_TEXT) tapToRespawnTextGameObj->SetActive(isEnable);
  // The pointer form of any_cast gives null for an empty or different value instead of throwing,
  // so callers may leave the argument out. The killer's card ignores isEnable.
  const auto* whoKilled = std::any_cast<WhoKilled>(&objectType);
  if (itemType == ItemType::KILLED_SCREEN && whoKilled) killedScreen->SetWhoKilledInfo(*whoKilled);
}

Sequence RespawnPanel::CountDown() {
  for (float left = startRespawnTimer; left > 0;) {
    left -= Clock::Delta();
    // Rounds to the nearest second, so 2.6 shows as 3 and 2.4 as 2; the max keeps the last step
    // from going below zero.
    respawnTimer->text = std::to_string(std::lround(std::max(left, 0.f)));
    co_await NextFrame();
  }
  OfferRespawn(true);
}

void RespawnPanel::OfferRespawn(bool offered) {
  ToggleItem(ItemType::RESPAWN_PROGRESS, !offered);
  ToggleItem(ItemType::TAP_TO_RESPAWN_TEXT, offered);
}

void RestartPanel::Enabled() { energyRequired->text = std::to_string(energyManager->energyRequiredToPlay); }

void RestartPanel::OnTapToPlay() {
  const int cost = energyManager->energyRequiredToPlay;
  if (energyManager->energyCount < cost) return InvokeEvent(UIActionType::EXIT);
  energyManager->SubstructEnergy(cost, EnergyAvilableCallback::Non)
      .Then([panel = Ref<RestartPanel>(this)](bool spent) {
        if (panel) panel->InvokeEvent(spent ? UIActionType::RESPAWN : UIActionType::EXIT);
      });
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
