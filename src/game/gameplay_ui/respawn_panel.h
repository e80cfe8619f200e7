#pragma once

#include "engine/widgets/text.h"
#include "game/gameplay_ui/panel_base.h"
#include "game/match/match_events.h"

namespace Tamrick::inline Dunmere {
class EnergyManager;
}

// The ways back into play: after a death, and after a round.
namespace Tamrick::inline Dunmere::inline GamePlayUI {

// The card that says who killed the local player.
class KilledScreen : public Component {
 public:
  Ref<Text> killerName, killerWeaponName;
  Ref<Image> killerSign, killerRank, killerWeapon;
  float killerScreenDisableTime = 0;  // seconds

  // There is no card for the local player, nor for a killer who has left.
  void SetWhoKilledInfo(const WhoKilled& whoKilled);

 private:
  void Hide() { Owner().SetActive(false); }
};

class RespawnPanel : public PanelBase {
 public:
  Ref<Object> respawnProgress, tapToRespawnTextGameObj;
  Ref<Text> respawnTimer;
  Ref<KilledScreen> killedScreen;
  float startRespawnTimer = 0;  // seconds

  void OnRespawnClick() const { InvokeEvent(UIActionType::RESPAWN); }
  void ToggleItem(ItemType itemType, bool isEnable, const std::any& objectType = {}) override;

  void Enabled() override { Run(CountDown()); }
  void Disabled() override { OfferRespawn(false); }

 private:
  Sequence CountDown();
  void OfferRespawn(bool offered);
};

// Offers the next round for energy.
class RestartPanel : public PanelBase {
 public:
  Ref<EnergyManager> energyManager;
  Ref<Text> energyRequired;

  // Leaves the match when the energy is short.
  void OnTapToPlay();
  void OnExitButtonClick() const { InvokeEvent(UIActionType::EXIT); }

  void Enabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
