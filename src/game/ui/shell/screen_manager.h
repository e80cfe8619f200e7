#pragma once

#include "game/ui/shell/menu_widgets.h"
#include "game/ui/shell/screen_base.h"

namespace Tamrick::inline Dunmere::inline UI {

enum class ScreenPanel { HOME_SCREEN, PROFILE_SCREEN, MARKET_SCREEN, STORE_SCREEN, SETTING_SCREEN };
enum class MarketType { GOLD, CASH, ENERGY, BLACKMARKET, BUNDLES, NON };

// Keeps one of the menu's five panels active.
class ScreenManager : public ScreenBase, public SingleInstance<ScreenManager> {
 public:
  // The `buttonNo` of each tab.
  enum Tab { kHomeTab, kProfileTab, kEnergyTab, kGoldTab, kSettingsTab };

  Ref<Object> homeScreen, playerProfileScreen, marketScreen, StoreScreen, settingPopUp;
  Ref<CustomToogle> homeToggle, profileToggle, energyToggle, goldToggle, settingToggle;
  Ref<Object> tabRow;  // gives way to the store
  ScreenPanel currentScreenPanel = ScreenPanel::HOME_SCREEN;

  // The scene binds these to the market's tabs and to the ads.
  Event<MarketType> onMarketTypeChosen;
  Event<> onInterstitialDue, onBannerDue, onBannerOver;

  void EnableScreen(ScreenPanel panel);
  // Through the tab row, so that its highlight follows.
  void SetScreen(ScreenPanel panel, MarketType marketType = MarketType::NON);
  void GoOnHomeScreen() { SetScreen(ScreenPanel::HOME_SCREEN); }
  void OnValueChange(CustomToogle& toggle);
  // Lays the settings over the current panel, which stays the current one.
  void EnableSettingPanel();
  // False when they do not lie over another panel.
  bool CloseOverlaidSettings();

  void Created() override;
  void Enabled() override;
  void Started() override;

 private:
  Object& ObjectOf(ScreenPanel panel) const;
  void ShowTabRow();
};

}  // namespace Tamrick::inline Dunmere::inline UI
