/*
 * Puts each test into a loaded menu scene with the online rooms held offline until the fixture is
 * destroyed, and keeps references to the scene's main parts for it.
 */
#pragma once

#include "content/maps/map_pictures.h"
#include "content/menu/menu_scene.h"
#include "engine/input/raw_input.h"
#include "game/hub_test.h"
#include "game/network/network_manager.h"
#include "game/ui/shell/main_screen.h"
#include "game/ui/shell/top_menu.h"
#include "online/rooms/rooms.h"

namespace Tamrick {

// The real menu scene for a starter player, with no service behind it.
class MenuSceneTest : public HubTest {
 protected:
  MenuSceneTest() {
    online::Rooms().SetOffline(true);
    NewObject().Add<NetworkManager>();
    content::RegisterMapPictures();
    // Scenes may already be registered by an earlier fixture, hence the check.
    if (!Scenes::Exists(Constants::SCENE_PLAYER_PROFILE)) content::RegisterMenuScene();
    EnterMenu();
  }
  ~MenuSceneTest() override { online::Rooms().SetOffline(false); }

  // The references are looked up after each load, since they must point into the scene just
  // loaded.
  void EnterMenu() {
    Scenes::Load(Constants::SCENE_PLAYER_PROFILE);
    Frames(2);
    topMenu = Find<TopMenu>();
    screens = ScreenManager::instance();
    home = topMenu->mainScreen;
    popups = topMenu->popupManager;
  }

  static void PressBack() {
    RawInput::Push(KeyEvent{"Escape", true});
    RawInput::Push(KeyEvent{"Escape", false});
    Frames(2);
  }

  Ref<TopMenu> topMenu;
  Ref<ScreenManager> screens;
  Ref<MainScreen> home;
  Ref<CurrencyPopupManager> popups;
};

}  // namespace Tamrick
