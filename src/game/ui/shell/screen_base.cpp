/*
 * Gives menu screens their link to the top bar, their analytics and a way to message the home
 * panel. Created finds the bar, Disabled leaves the screen's type there, and overrides of either
 * must call the base to keep this. A screen without a bar records nothing.
 */
#include "game/ui/shell/screen_base.h"

#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {

std::string NameOf(ScreenType type) {
  // clang-format off
  static constexpr const char* kNames[] = {
      "None", "MainScreen", "Gold", "Cash", "Energy", "BlackMarket", "Bundle", "Blood", "Respawn", "Profile",
      "Store", "WeaponStore", "WeaponCustomization", "CharacterStore", "CharacterCustomaiztion",
      "NeedCashPopUp", "NeedGoldPopUp", "NeedEnergyPopUp", "HomeScreen", "QuickMatch", "GameList",
      "CreateRoom", "PrivateRoom", "InAppPurchase", "Mission"};
  // clang-format on
  static_assert(std::size(kNames) == static_cast<size_t>(ScreenType::Mission) + 1);
  // The names must follow the enumerators' order. The assertion checks only their number, so two
  // swapped names would still compile and report the wrong event.
  return kNames[static_cast<size_t>(type)];
}

void ScreenBase::OnMessageSendToMainScreen(ProfileSceneActionType actionType) {
  SendMessageToMainScreen(actionType);
}

void ScreenBase::SendAnalyticsEvent(online::Analytics::Parameters parameters) const {
  SendAnalyticsEvent(NameOf(screenType), std::move(parameters));
}

void ScreenBase::SendAnalyticsEvent(std::string_view name, online::Analytics::Parameters parameters) {
  // Replaces a "Player" entry that the caller may have set.
  parameters["Player"] = DataManager::instance()->playerProfile.PlayerId;
  online::Analytics::Send(name, parameters);
}

void ScreenBase::Created() {
  if (screenType == ScreenType::None) return;
  if (const auto bar = FindByTag(Tag::TOP_MENU)) topMenu = bar->Get<TopMenu>();
}

void ScreenBase::Disabled() {
  if (topMenu) topMenu->previousScreen = screenType;
}

void UIScreen::OnBackBtnClick() {
  // Hiding comes first, so this screen is recorded in the top bar before the next one is enabled.
  Owner().SetActive(false);
  previousScreen->SetActive(true);
}

void UIScreen::Enabled() {
  if (topMenu) SendAnalyticsEvent();
}

}  // namespace Tamrick::inline Dunmere::inline UI
