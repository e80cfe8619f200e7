#pragma once

#include <string_view>

#include "game/prelude.h"
#include "online/analytics.h"

namespace Tamrick::inline Dunmere::inline UI {

class TopMenu;

// clang-format off
enum class ScreenType {
  None, MainScreen, Gold, Cash, Energy, BlackMarket, Bundle, Blood, Respawn, Profile, Store, WeaponStore,
  WeaponCustomization, CharacterStore, CharacterCustomaiztion, NeedCashPopUp, NeedGoldPopUp, NeedEnergyPopUp,
  HomeScreen, QuickMatch, GameList, CreateRoom, PrivateRoom, InAppPurchase, Mission,
};

enum class ProfileSceneActionType {
  ENTER, CONNECT, NEW_USER_CLAIM, MAIN_SCREEN_ANIMATION, LEVEL_UNLOCKED, ITEMS_UNLOCKED, RETRY_CONNECT, RATEUS,
};
// clang-format on

// The enumerator's name, which is also the screen's analytics event.
std::string NameOf(ScreenType type);

// A part of the menu that is shown by activating its object.
class ScreenBase : public Component {
 public:
  // The home panel listens while it is shown.
  static inline Event<ProfileSceneActionType> SendMessageToMainScreen;

  ScreenType screenType = ScreenType::None;
  Ref<TopMenu> topMenu;  // found at creation, unless the type is None

  virtual void OnMessageSendToMainScreen(ProfileSceneActionType actionType);

  // Both add the parameter "Player". The first is named after the screen's type.
  void SendAnalyticsEvent(online::Analytics::Parameters parameters = {}) const;
  static void SendAnalyticsEvent(std::string_view name, online::Analytics::Parameters parameters);

  void Created() override;
  // Records this screen as the top bar's previous one.
  void Disabled() override;
};

// A screen that knows where "back" leads.
class UIScreen : public ScreenBase {
 public:
  Ref<Object> previousScreen;

  virtual void OnBackBtnClick();
  void SetScreen(bool enable) { Owner().SetActive(enable); }

  void Enabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline UI
