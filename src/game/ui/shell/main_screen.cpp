/*
 * Runs the home panel: restores the saved region, connects, and answers the messages that move the
 * player through the starter pack, level reward and unlocks. Messages come through
 * SendMessageToMainScreen, heard between Enabled and Disabled, or straight from the panel's own
 * helpers, and both ways end in OnMessageReceved. ShowRegion keeps the toggle, label, network
 * manager and stored setting in step. Picking a region by hand is a round trip: a flag goes up,
 * the rooms disconnect, and OnDisconnected connects again.
 */
#include "game/ui/shell/main_screen.h"

#include "engine/app/display.h"
#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/server_data_manager.h"
#include "game/data/utilities.h"
#include "game/network/network_manager.h"
#include "game/ui/shell/level_up.h"
#include "game/ui/shell/top_menu.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

constexpr char kStarterClaimedKey[] = "NEW_USER";
constexpr float kPauseAfterClaim = 0.2f, kPauseBeforeLevelUp = 3;

}  // namespace

void MainScreen::Created() {
  ScreenBase::Created();
  StoredSettings::Remove(Constants::NEW_REGION);
  if (const std::string stored = StoredSettings::GetString(Constants::DEFAULT_REGION); !stored.empty()) {
    NetworkManager::instance()->SetUpPlayerRegion(stored);
    currentRegion->text = UpperCased(stored);
    // A stored name without a match in FindRegion still reaches the network manager and the label,
    // but no toggle is marked. The region's code doubles as the index into kRegions and
    // regionsToogle, so their order must follow the codes.
    if (const auto region = FindRegion(stored)) ShowRegion(static_cast<int>(region->code));
  }
  online::Rooms().backgroundTimeout = 0;
  regionAnimation->SetActive(!DataManager::instance()->otherSetting.AllRoomListTogether);
}

void MainScreen::Enabled() {
  ShowLoadout();
  TopMenu::OnBackPress.Add(this, &MainScreen::OnBackPress);
  SendMessageToMainScreen.Add(this, &MainScreen::OnMessageReceved);
}

// Must undo both registrations of Enabled, or each new showing would answer a message or the back
// key once more than the last.
void MainScreen::Disabled() {
  ScreenBase::Disabled();
  TopMenu::OnBackPress.Remove(this, &MainScreen::OnBackPress);
  SendMessageToMainScreen.Remove(this, &MainScreen::OnMessageReceved);
}

void MainScreen::Started() {
  onStarted();
  ToogleAllRegions();
  OnUserEnterMainScreen();
  DataManager& hub = *DataManager::instance();
  hub.serverDataManager->LoadMissionData();
  const PlayerSettings& settings = hub.playerData.playerSettings;
  Display::SetQuality(settings.currentGfxIndex);
  Audio::effects.SetParameter("Volume", settings.gameSoundValue);
  Audio::music.SetParameter("Volume", settings.gameMusicValue);
}

void MainScreen::OnMessageReceved(ProfileSceneActionType actionType) {
  using enum ProfileSceneActionType;
  switch (actionType) {
    case ENTER:
    case CONNECT:
      return Connect();
    case NEW_USER_CLAIM:
      // A pack not yet claimed stops the chain here, and OnStarterClaim takes it up again. With a
      // claimed one the message acts as MAIN_SCREEN_ANIMATION.
      if (StoredSettings::GetInt(kStarterClaimedKey) == 0) return starterPack->SetActive(true);
      [[fallthrough]];
    case MAIN_SCREEN_ANIMATION:
      mainScreenContainer->SetActive(true);
      startTween->SetActive(true);
      // The entrance has 3 seconds to itself before the level panel opens. After a claim that
      // makes about 3.2 seconds, as OnStarterClaim first waits 0.2.
      return After(kPauseBeforeLevelUp, &MainScreen::CheckIfLevelUp);
    case LEVEL_UNLOCKED:
      return levelUp->SetActive(true);
    case ITEMS_UNLOCKED:
      return unlockItem->SetActive(true);
    case RETRY_CONNECT:
      // Unless a region change is under way, OnDisconnected ignores this, so the next attempt is
      // left to the popup.
      online::Rooms().Disconnect();
      return popUpManger->EnablePopup(PopUpType::RETRY_CONNECT);
    case RATEUS:
      return popUpManger->EnablePopup(PopUpType::RATEUS);
  }
}

void MainScreen::Connect() {
  if (NetworkManager::IsConnected()) return;
  onConnecting();
  // No stored region means none was ever chosen or found, so the best one is looked for.
  // OnJoinedLobby then stores the region that was reached, and later calls take the other branch.
  if (StoredSettings::GetString(Constants::DEFAULT_REGION).empty()) {
    NetworkManager::instance()->ConnectToBestRegion(true);
  } else {
    NetworkManager::instance()->Connect(true);
  }
}

void MainScreen::OnBackPress() {
  if (!isPopupEnable) popUpManger->EnablePopup(PopUpType::EXIT);
}

void MainScreen::NoteUnlockedItems() { unlockItem->Get<UnLockScreen>()->CollectItems(); }

void MainScreen::OnStarterClaim() {
  // Stored before the animation is asked for, so that a later NEW_USER_CLAIM passes the pack by.
  StoredSettings::SetInt(kStarterClaimedKey, 1);
  starterPack->SetActive(false);
  After(kPauseAfterClaim, &MainScreen::PlayMainScreenAnimation);
}

void MainScreen::OnWeaponContainerClicked() {
  ScreenManager::instance()->SetScreen(ScreenPanel::STORE_SCREEN);
}

void MainScreen::OnChatScreenClicked() {
  // An open chat returns early, so the analytics event counts openings and not clicks.
  if (!chatScreen || chatScreen->IsActive()) return;
  chatScreen->SetActive(true);
  SendAnalyticsEvent("Chat", {});
}

void MainScreen::OnHelpScreenClicked() {
  if (helpScreen) helpScreen->SetActive(true);
}

void MainScreen::ShowRewradVideoAd(int type) {
  // The number comes from outside the enum, so values below 0 or above Energy are dropped before
  // the cast.
  if (type >= 0 && type <= static_cast<int>(RewardType::Energy)) onRewardVideoAsked(RewardType{type});
}

void MainScreen::ShowLoadout() {
  // Must match weaponeContainerList in order and length, since one index walks both.
  constexpr WeaponCategory kShown[] = {WeaponCategory::Gun, WeaponCategory::Pistol, WeaponCategory::Grenade};
  const DataManager& hub = *DataManager::instance();
  for (size_t index = 0; index < weaponeContainerList.size(); ++index) {
    const auto* weapon = hub.playerData.CurrentWeaponList()[static_cast<size_t>(kShown[index])];
    // An empty slot leaves its container's picture and text as they were.
    if (!weapon) continue;
    weaponeContainerList[index].img->sprite =
        hub.objectManager.GetSprite(TypeOfList::MainScreen, weapon->ItemName);
    weaponeContainerList[index].text->text = weapon->ItemDisplatName;
  }
}

// Flips the list and its button together, so exactly one of them is active afterwards, whatever
// the state before.
void MainScreen::ToogleAllRegions() {
  const bool opens = !selectRegionPopup->IsActive();
  selectRegionPopup->SetActive(opens);
  selectRegionButton->SetActive(!opens);
}

void MainScreen::ShowRegion(int regionIndex) {
  // Set silently because a reported change would lead into UpdateRegion and so to a reconnection.
  // An index outside the list throws.
  regionsToogle.at(regionIndex)->SetOnSilently(true);
  currentRegion->text = kRegions.at(regionIndex).text;
  NetworkManager::instance()->SetUpPlayerRegion(currentRegion->text);
  StoredSettings::SetString(Constants::DEFAULT_REGION, currentRegion->text);
}

void MainScreen::SetRegionData(int regionIndex) {
  ShowRegion(regionIndex);
  NetworkManager::instance()->PostRegionConnected(kRegions.at(regionIndex).code);
}

void MainScreen::UpdateRegion(const CustomToogle& toggle) {
  // The toggle that goes off reports as well, and only the one that goes on names the new region.
  if (!toggle.IsOn()) return;
  // The region has to be stored and handed to the network manager before the disconnection,
  // because OnDisconnected connects without naming one.
  ShowRegion(toggle.buttonNo);
  ToogleAllRegions();
  ConnectToNewRegionAgain();
  SendAnalyticsEvent("Region", {{"Region Selected", currentRegion->text}});
}

void MainScreen::ConnectToNewRegionAgain() {
  // Raised before the call, so that the flag is already up however soon the disconnection is
  // reported.
  connectingToNewRegion = true;
  online::Rooms().Disconnect();
}

void MainScreen::OnDisconnected() {
  // Reads and clears the flag in one step, so one region change gives one reconnection and other
  // disconnections give none.
  if (!std::exchange(connectingToNewRegion, false)) return;
  NetworkManager::instance()->Connect(true);
  onConnecting();
}

void MainScreen::OnJoinedLobby() {
  if (const auto region = NetworkManager::ConnectedRegion()) SetRegionData(static_cast<int>(region->code));
}

}  // namespace Tamrick::inline Dunmere::inline UI
