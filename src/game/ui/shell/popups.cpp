/*
 * Opens, stacks and closes the modal popups and carries out their buttons, and lets touches or the
 * back key close lighter ones. EnablePopup puts a type on top of `open_`, and OnCancleBtnClick
 * takes it off and brings back the one beneath. The lighter popups raise MainScreen::isPopupEnable
 * and listen to the back key from Enabled to Disabled.
 */
#include "game/ui/shell/popups.h"

#include "engine/app/app.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/scenes.h"
#include "game/data/constants.h"
#include "game/data/utilities.h"
#include "game/ui/shell/main_screen.h"
#include "game/ui/shell/top_menu.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline UI {

size_t CurrencyPopupManager::PositionOf(PopUpType type) {
  // Indexed by PopUpType: GOLD is 0 and finds slot 1, CASH is 1 and finds slot 0. A new type needs
  // an entry here, as a missing one would silently become slot 0.
  constexpr std::array<size_t, kPopups> kPositions{1, 0, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11};
  return kPositions.at(static_cast<size_t>(type));
}

void CurrencyPopupManager::EnablePopup(PopUpType type) {
  enablePopUpType = type;
  // Other types leave the market type alone, so it keeps the last currency asked for.
  if (type == PopUpType::GOLD) enableMarketType = MarketType::GOLD;
  if (type == PopUpType::CASH) enableMarketType = MarketType::CASH;
  if (type == PopUpType::ENERGY) enableMarketType = MarketType::ENERGY;
  currentActivePopup = popupList[PositionOf(type)];
  if (!currentActivePopup) return;

  // Showing an open type again moves it to the top, so none is listed twice. `type` must stay a
  // copy, because OnCancleBtnClick passes the very element that is erased here.
  std::erase(open_, type);
  open_.push_back(type);
  // The order matters: the background moves to the end first and the popup after it, so it covers
  // the older popups but not this one.
  for (const auto& topmost : {BG, currentActivePopup}) {
    topmost->SetSiblingIndex(topmost->Parent()->ChildCount());
    topmost->SetActive(true);
  }
}

// The popup beneath becomes the current one again, or its buttons would have nothing to close.
void CurrencyPopupManager::OnCancleBtnClick() {
  if (currentActivePopup) currentActivePopup->SetActive(false);
  BG->SetActive(false);
  std::erase(open_, enablePopUpType);
  if (!open_.empty()) EnablePopup(open_.back());
}

void CurrencyPopupManager::HideCurrentPopup() {
  if (!IsShowing() || enablePopUpType == PopUpType::EXIT) return;
  // Merely hiding either of these would leave the player before a screen that waits for ever.
  if (enablePopUpType == PopUpType::RETRY_CONNECT) return OnCloseButtonClickedProfile();
  if (enablePopUpType == PopUpType::ROOM_JOIN_FAILED) return OnCloseButtonClickedLoading();
  OnCancleBtnClick();
}

void CurrencyPopupManager::OnStoreBtnClick() {
  // Comes before the closing, which may reopen a currency popup beneath and change
  // enableMarketType.
  ScreenManager::instance()->SetScreen(ScreenPanel::MARKET_SCREEN, enableMarketType);
  OnCancleBtnClick();
}

void CurrencyPopupManager::OnExitBtnClick() {
  OnCancleBtnClick();
  App::Quit();
}

void CurrencyPopupManager::OnCloseButtonClickedLoading() {
  online::Rooms().Disconnect();
  Scenes::Load(Constants::SCENE_PLAYER_PROFILE);
  OnCancleBtnClick();
}

void CurrencyPopupManager::OnCloseButtonClickedProfile() {
  // Closed before the message goes out, or a popup opened by the new attempt would be the one to
  // close.
  OnCancleBtnClick();
  OnMessageSendToMainScreen(ProfileSceneActionType::CONNECT);
}

void CurrencyPopupManager::OnRetryClicked() {
  if (enablePopUpType == PopUpType::INVALID_MAP_NAME) OnCancleBtnClick();
}

void CurrencyPopupManager::OnRateNowClicked() {
  EngineUtility::TakeUserToStore();
  StoredSettings::SetInt(kRatedKey, 1);
  OnCancleBtnClick();
}

void CurrencyPopupManager::OnRemindLaterClicked() {
  StoredSettings::SetInt(kRemindLaterKey, 1);
  OnCancleBtnClick();
}

void CurrencyPopupManager::OnNoThanksClicked() {
  StoredSettings::SetInt(kNoThanksKey, 1);
  OnCancleBtnClick();
}

void PopupManager::Activate(const CustomToogle& toggle) {
  // Runs for the tab that goes off as well as the one that goes on, which is how the old content
  // gets hidden.
  gameObjects.at(toggle.buttonNo)->SetActive(toggle.IsOn());
}

void HideOnTouch::Enabled() {
  TopMenu::OnBackPress.Add(this, &HideOnTouch::HideCurrentScreen);
  // Both this popup and the home panel hear the back key, and the flag keeps the panel from asking
  // about leaving.
  MainScreen::isPopupEnable = true;
  if (topMenu) SendAnalyticsEvent();
}

void HideOnTouch::Disabled() {
  // Still needed in the override, since the base records this screen as the previous one.
  ScreenBase::Disabled();
  TopMenu::OnBackPress.Remove(this, &HideOnTouch::HideCurrentScreen);
  MainScreen::isPopupEnable = false;
}

void HideRegionsOnTouch::ShowSelectedRegion() {
  Owner().SetActive(false);
  if (gameObjectToShow) gameObjectToShow->SetActive(true);
}

void HideRegionsOnTouch::Enabled() {
  MainScreen::isPopupEnable = true;
  TopMenu::OnBackPress.Add(this, &HideRegionsOnTouch::ShowSelectedRegion);
}

void HideRegionsOnTouch::Disabled() {
  MainScreen::isPopupEnable = false;
  TopMenu::OnBackPress.Remove(this, &HideRegionsOnTouch::ShowSelectedRegion);
}

}  // namespace Tamrick::inline Dunmere::inline UI
