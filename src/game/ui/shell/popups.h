#pragma once

#include <array>

#include "game/ui/shell/screen_manager.h"

namespace Tamrick::inline Dunmere::inline UI {

// clang-format off
enum class PopUpType {
  GOLD, CASH, ENERGY, NO_INTERNET, ROOM_JOIN_FAILED, MAX_PLAYER_REACHED, USER_TIMED_OUT, EXIT, DISCONECTED,
  RETRY_CONNECT, INVALID_MAP_NAME, RATEUS,
};
// clang-format on

// The stored count that decides when a rating is asked for.
inline constexpr char kMatchesEnteredKey[] = "GameOpenTimes";
// Stored answers to the request for a rating.
inline constexpr char kRatedKey[] = "isReated";
inline constexpr char kRemindLaterKey[] = "isRemindLater";
inline constexpr char kNoThanksKey[] = "isNoThanks";

// The modal popups of the menu and of the map-loading scene.
class CurrencyPopupManager : public ScreenBase {
 public:
  static constexpr size_t kPopups = 12;
  // In `popupList`, whose order is not the types'.
  static size_t PositionOf(PopUpType type);

  std::array<Ref<Object>, kPopups> popupList;
  Ref<Object> BG;
  PopUpType enablePopUpType = PopUpType::GOLD;
  MarketType enableMarketType = MarketType::GOLD;
  Ref<Object> currentActivePopup;

  void EnablePopup(PopUpType type);
  bool IsShowing() const { return currentActivePopup && currentActivePopup->IsActiveInTree(); }
  // What the back key does. The exit popup is closed only by its buttons.
  void HideCurrentPopup();

  void OnCancleBtnClick();
  void OnStoreBtnClick();
  void OnExitBtnClick();
  void OnCloseButtonClickedLoading();
  void OnCloseButtonClickedProfile();
  void OnRetryCalledProfile() { OnCloseButtonClickedProfile(); }
  void OnRetryClicked();
  void OnRateNowClicked();
  void OnRemindLaterClicked();
  void OnNoThanksClicked();

  void Disabled() override {}

 private:
  std::vector<PopUpType> open_;  // the topmost last
};

// Only records itself as the previous screen.
class MarketPopUp : public ScreenBase {};

// Shows the content of the market tab that is on.
class PopupManager : public Component {
 public:
  std::vector<Ref<Object>> gameObjects;  // by `buttonNo`

  void Activate(const CustomToogle& toggle);
};

// A popup that a toggle shows, and that a touch beside it or the back key closes.
class HideOnTouch : public ScreenBase, public PointerReceiver {
 public:
  Ref<CustomToogle> currentToogle;

  void HideCurrentScreen() { currentToogle->SetOn(false); }

  void OnPointerDown(const Pointer&) override { HideCurrentScreen(); }
  void Enabled() override;
  void Disabled() override;
};

// The same for a popup that is shown by activating it.
class HideRegionsOnTouch : public Component, public PointerReceiver {
 public:
  Ref<Object> gameObjectToShow;  // may be empty

  void ShowSelectedRegion();

  void OnPointerDown(const Pointer&) override { ShowSelectedRegion(); }
  void Enabled() override;
  void Disabled() override;
};

// Keeps the touches on a popup's content from reaching the background behind it.
class DontHideOnTouch : public Component, public PointerReceiver {};

}  // namespace Tamrick::inline Dunmere::inline UI
