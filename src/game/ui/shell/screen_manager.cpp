/*
 * Switches between the menu's main panels and keeps the tab row in step. Tabs report to
 * OnValueChange, which calls EnableScreen, while SetScreen mostly works by turning the matching
 * tab on, so that tab and panel agree. The store has no tab of its own and goes to EnableScreen
 * directly. Settings can be a panel or lie over another one, and currentScreenPanel tells which.
 */
#include "game/ui/shell/screen_manager.h"

#include "engine/core/stored_settings.h"
#include "game/ui/registration/register_screen.h"

namespace Tamrick::inline Dunmere::inline UI {

using enum ScreenPanel;

void ScreenManager::Created() {
  ScreenBase::Created();
  if (!current) current = this;
}

void ScreenManager::Enabled() {
  if (!topMenu) return;
  const double loadSeconds = Clock::RealNow() - StoredSettings::GetFloat(RegisterScreen::kLoadTimeKey);
  SendAnalyticsEvent({{"Previous Screen", "Registration Scene"},
                      {"Time Taken to load", fmt::format("{:.2f}", loadSeconds)}});
}

void ScreenManager::Started() {
  // Set directly, so the first showing raises none of the advertising events of EnableScreen.
  currentScreenPanel = HOME_SCREEN;
  homeScreen->SetActive(true);
}

Object& ScreenManager::ObjectOf(ScreenPanel panel) const {
  // Must be in the order of ScreenPanel, whose number is the index.
  const std::array panels{homeScreen, playerProfileScreen, marketScreen, StoreScreen, settingPopUp};
  return *panels.at(static_cast<size_t>(panel));
}

void ScreenManager::EnableScreen(ScreenPanel panel) {
  // Done before the comparison, so choosing the panel that is already current still uncovers it.
  CloseOverlaidSettings();
  if (panel == currentScreenPanel) return;
  ObjectOf(currentScreenPanel).SetActive(false);
  currentScreenPanel = panel;

  if (panel != HOME_SCREEN) onBannerDue();
  // The store raises this after it is shown, and every other panel before.
  if (panel != STORE_SCREEN) onInterstitialDue();
  ObjectOf(panel).SetActive(true);
  if (panel == STORE_SCREEN) onInterstitialDue();
  if (panel == HOME_SCREEN) onBannerOver();
  ShowTabRow();
}

void ScreenManager::OnValueChange(CustomToogle& toggle) {
  if (!toggle.IsOn()) return;
  switch (toggle.buttonNo) {
    case kHomeTab:
      return EnableScreen(HOME_SCREEN);
    case kProfileTab:
      return EnableScreen(PROFILE_SCREEN);
    // Energy and gold share one panel. Moving between them makes EnableScreen return early, and
    // only the chosen type changes.
    case kEnergyTab:
      EnableScreen(MARKET_SCREEN);
      return onMarketTypeChosen(MarketType::ENERGY);
    case kGoldTab:
      onMarketTypeChosen(MarketType::GOLD);
      return EnableScreen(MARKET_SCREEN);
    case kSettingsTab:
      return EnableScreen(SETTING_SCREEN);
  }
}

void ScreenManager::SetScreen(ScreenPanel panel, MarketType marketType) {
  switch (panel) {
    case HOME_SCREEN:
      // The store leaves the home tab on.
      homeToggle->SetOn(false);
      return homeToggle->SetOn(true);
    case PROFILE_SCREEN:
      return profileToggle->SetOn(true);
    case MARKET_SCREEN:
      if (marketType > MarketType::ENERGY) return;
      // A tab that is already on may report no change, so the settings are closed here and the
      // type is announced below. That also corrects CASH, which borrows the gold tab and would
      // otherwise stay at GOLD.
      CloseOverlaidSettings();
      (marketType == MarketType::ENERGY ? energyToggle : goldToggle)->SetOn(true);
      return onMarketTypeChosen(marketType);
    case STORE_SCREEN:
      // May first pass through the home panel, if another tab was on.
      homeToggle->SetOn(true);
      return EnableScreen(STORE_SCREEN);
    case SETTING_SCREEN:
      return settingToggle->SetOn(true);
  }
}

// Leaves currentScreenPanel as it is, which is how CloseOverlaidSettings knows that the settings
// lie over another panel.
void ScreenManager::EnableSettingPanel() {
  settingPopUp->SetActive(true);
  ShowTabRow();
}

bool ScreenManager::CloseOverlaidSettings() {
  if (currentScreenPanel == SETTING_SCREEN || !settingPopUp->IsActive()) return false;
  settingPopUp->SetActive(false);
  ShowTabRow();
  return true;
}

void ScreenManager::ShowTabRow() {
  // The store hides the row, but settings laid over the store bring it back.
  tabRow->SetActive(currentScreenPanel != STORE_SCREEN || settingPopUp->IsActive());
}

}  // namespace Tamrick::inline Dunmere::inline UI
