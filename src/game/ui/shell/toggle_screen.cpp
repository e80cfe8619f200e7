/*
 * Turns a link's action into an open panel with one tab lit. Enable sorts the action by ranges of
 * ButtonAction and opens the matching panel through ScreenManager, with OpenStorePage swapping the
 * store's main page for the wanted one; ChooseTab then sets the tabs of that group. The sorting
 * leans on the order in which ButtonAction lists its values. Close falls in no range, so it
 * changes nothing.
 */
#include "game/ui/shell/toggle_screen.h"

#include "game/ui/shell/screen_manager.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

// `tabs` belong to the actions from `first` on.
void ChooseTab(ButtonAction action, ButtonAction first, const std::vector<Ref<Toggle>>& tabs) {
  // The tabs must be listed in enum order: Grenade counted from Pistol gives 2, so the third tab
  // goes on and the others off.
  const size_t chosen = static_cast<size_t>(action) - static_cast<size_t>(first);
  for (size_t index = 0; index < tabs.size(); ++index) tabs[index]->SetOn(index == chosen);
}

}  // namespace

void ToggleScreen::Enable(ButtonAction action) {
  using enum ButtonAction;
  const auto isAmong = [action](ButtonAction first, ButtonAction last) {
    return action >= first && action <= last;
  };
  ScreenManager& screens = *ScreenManager::instance();

  if (isAmong(Summary, KillSign)) {
    screens.SetScreen(ScreenPanel::PROFILE_SCREEN);
    ChooseTab(
        action, Summary,
        {summaryButton, rankinButton, achivementButton, missionButton, statisticsButton, killSignButton});
  } else if (isAmong(Gold, Bundles)) {
    screens.goldToggle->SetOn(true);
    ChooseTab(action, Gold, {goldButton, cashButton, energyButton, blackMarketButton, bundleButton});
  } else if (action == Character) {
    OpenStorePage(characterScreen);
  } else if (isAmong(Armor, Jacket)) {
    OpenStorePage(characterCustomizeScreen);
    ChooseTab(action, Armor, {armorToggle, maskToggle});
  } else if (isAmong(Pistol, SMG)) {
    OpenStorePage(weaponScreen);
    ChooseTab(action, Pistol, {pistolToggle, rifleToggle, grenadeToggle, sniperToggle, smgToggle});
  } else if (action == FacebookConnect) {
    screens.SetScreen(ScreenPanel::SETTING_SCREEN);
    ChooseTab(action, FacebookConnect, {connectToggle, audioToggle, controlToggle, languageToggle});
  }
}

void ToggleScreen::OpenStorePage(const Ref<Object>& page) {
  ScreenManager::instance()->SetScreen(ScreenPanel::STORE_SCREEN);
  page->SetActive(true);
  storeMainScreen->SetActive(false);
}

}  // namespace Tamrick::inline Dunmere::inline UI
