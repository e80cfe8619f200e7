#pragma once

#include "engine/widgets/controls.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline UI {

// Where a news banner's button leads.
// clang-format off
enum class ButtonAction {
  Close, Summary, Ranking, Achievements, Missions, Statistics, KillSign, Gold, Cash, Energy, BlackMarket,
  Bundles, Character, Armor, Jacket, Pistol, Rifle, Grenade, Sniper, SMG, FacebookConnect,
};
// clang-format on

// Opens a panel on the tab that a link names.
class ToggleScreen : public Component {
 public:
  Ref<Toggle> summaryButton, rankinButton, achivementButton, missionButton, statisticsButton, killSignButton;
  Ref<Toggle> goldButton, cashButton, energyButton, blackMarketButton, bundleButton;
  Ref<Toggle> connectToggle, audioToggle, controlToggle, languageToggle;
  Ref<Object> storeMainScreen, weaponScreen, characterScreen, characterCustomizeScreen;
  Ref<Toggle> armorToggle, maskToggle;
  Ref<Toggle> pistolToggle, rifleToggle, grenadeToggle, sniperToggle, smgToggle;

  void Enable(ButtonAction action);

 private:
  void OpenStorePage(const Ref<Object>& page);
};

}  // namespace Tamrick::inline Dunmere::inline UI
