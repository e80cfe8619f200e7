#pragma once

#include "game/data/energy_manager.h"
#include "game/ui/shell/main_screen.h"
#include "game/ui/shell/toggle_screen.h"
#include "game/ui/shell/top_menu.h"

namespace content {
using namespace Tamrick;

inline constexpr float kTopBarHeight = 72;
inline constexpr float kTabRailWidth = 208;

// The menu's drawing order. A preview camera goes between the backdrop and the widgets.
inline constexpr float kMenuBackdropDepth = 10, kMenuPreviewDepth = 50, kMenuDepth = 100;

// The shell of the menu scene, for each family of screens to build into. Nothing is awake yet.
struct MenuParts {
  Ref<Object> scene;  // for objects that are no widgets

  // The five panels: empty widgets that the screen manager switches. The home panel and the store span the
  // width below the top bar; the others lie right of the tab rail. Each has a backdrop, behind the previews.
  Ref<Object> homePanel, storePanel, profilePanel, marketPanel, settingsPanel;

  // On the home panel: a column 184 units square for news banners, and an area that covers the screen,
  // top bar included, for popups that belong to the home panel.
  Ref<Object> newsArea, homePopups;
  // The home panel's buttons. Each shows its popup: toggle->Shows(popup), with a HideOnTouch on the popup.
  Ref<CustomToogle> quickMatch, gameList, createRoom, privateRoom;
  // Always active and over everything but the modal popups: the connecting overlay, ads, dialogs.
  Ref<Object> overlays;

  Ref<ScreenManager> screenManager;
  Ref<ToggleScreen> toggleScreen;
  Ref<TopMenu> topMenu;
  Ref<MainScreen> mainScreen;
  Ref<CurrencyPopupManager> popups;
  Ref<EnergyManager> energyManager;
};

}  // namespace content
