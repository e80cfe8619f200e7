#pragma once

#include "game/data/energy_manager.h"
#include "game/ui/market/currency_market.h"

namespace Tamrick::inline Dunmere::inline UI {

class PlayerEnergyScreen;

class EnergyItemUI : public Component {
 public:
  Ref<Image> imageIcon, priceTypeIcon;
  Ref<Text> value, info;

  void SetData(const EnergyItem& item, PlayerEnergyScreen& screen);
  void OnBuyButtonClick();

 private:
  EnergyItem item_;
  Ref<PlayerEnergyScreen> playerEnergyScreen_;
};

// The energy tab: a refill for gold, a video for one unit, and packs that keep the energy full for a time.
// Its requests run to their end even when the tab or the whole menu has gone.
class PlayerEnergyScreen : public MarketTab {
 public:
  std::vector<Ref<Toggle>> energyToggle;
  Ref<Text> timer, energyPack, rewardVideoInfo;
  Ref<Object> refillButton, timerObject, energyFull, noPack, activePack;
  std::vector<Ref<EnergyItemUI>> energyItemUI;
  Ref<EnergyManager> energyManager;
  Ref<AdsShowManager> adShowManager;
  int refillCost = 0;          // in gold
  bool isDataLoading = false;  // a pack request is under way

  void SetPlayerEnergy();
  void OnRewardEnergyAvailable();
  void OnWatchVideoClick();
  void OnRefillButtonClick();
  // Charges at once, and gives back only what the service refuses.
  void OnBuyButtonClick(const EnergyItem& pack);

  void Created() override;
  void Enabled() override;
  void Frame() override { timer->text = energyManager->TimerCountDown(); }
  void Disabled() override;

 private:
  void PostEnergyPackServer(const EnergyItem& pack);

  bool isRefilling_ = false;
};

}  // namespace Tamrick::inline Dunmere::inline UI
