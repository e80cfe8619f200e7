#pragma once

#include <list>
#include <optional>

#include "engine/widgets/controls.h"
#include "game/data/currency.h"
#include "game/ui/shell/screen_base.h"

namespace Tamrick::inline Dunmere {
class EnergyManager;
struct MarketItem;
}  // namespace Tamrick::inline Dunmere

namespace Tamrick::inline Dunmere::inline UI {

class CurrencyPopupManager;
class InAppAnimation;
class MainScreen;

// The menu's top bar: the one place where gold and cash are spent and granted, and the back key's source.
class TopMenu : public Component {
 public:
  // Every open screen hears it, unless a modal popup or the overlaid settings took the key.
  static inline Event<> OnBackPress;
  // The dialogs of outside services that are open. They take the back key themselves.
  static inline int serviceDialogs = 0;

  Ref<EnergyManager> energyManger;
  Ref<Text> playerProfileNameTxt, levelText, energyText, cashText, goldText;
  Ref<Image> killSignImage, currentRankIcon;
  Ref<Slider> experianceSlider;
  std::vector<Ref<Toggle>> energyToggle;
  Ref<CurrencyPopupManager> popupManager;
  Ref<InAppAnimation> goldPurchased, cashPurchased;
  Ref<MainScreen> mainScreen;

  // The next grant is followed by the list of unlocked items.
  bool canCheckForNewLevelUnlock = false;
  ScreenType previousScreen = ScreenType::None;

  // On false nothing was spent, and the shortage popup is open.
  bool SubstructGold(int amount);
  bool SubstructCash(int amount);
  bool Substruct(CostType currency, int amount);

  // Each is granted and posted at once; only the figure on screen counts up, after the banner.
  void AddGold(int amount);
  void AddCash(int amount);
  void OnRewarded(int currentRank);
  void RewardOnWatchVideoCompleted(RewardType rewardType);
  void OnPurchaseSuccess(const MarketItem& item, const std::string& transactionId);

  int GetCurrentEnergyRequiredToPlayMatch() const;
  void OnSettingButtonClick();

  void SetPlayerProfile();
  void RefereshKillSign();
  void RefereshPlayerName();
  void RefereshExprience();
  void RefereshCurrentRank();
  void SetPlayerEnergy();
  void SetPlayerMoney();

  void Enabled() override;
  void Started() override { SetPlayerProfile(); }
  void Frame() override;
  void Disabled() override;

 private:
  struct Grant {
    RewardType type;
    int amount;
    std::optional<int> forRank;
    std::string forPurchase;
  };
  using Owed = std::list<Grant>::iterator;

  void Announce(const Grant& grant, const std::string& spriteName, const std::string& text);
  void Owe(const Grant& grant, float afterSeconds = 0);
  Sequence CountUp(Owed grant, float afterSeconds, bool showsUnlocks);
  static void Apply(const Grant& grant);

  std::list<Grant> owed_;
};

}  // namespace Tamrick::inline Dunmere::inline UI
