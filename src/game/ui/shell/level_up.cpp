/*
 * Announces a new level and then the items it unlocked. A level is new while PreviousRank differs
 * from CurrentRank. NewLevelUp shows the rank for a moment and hands over to the top menu, or goes
 * straight to the unlock check if there is nothing new. UnLockScreen cycles through the items and,
 * when it is disabled, makes the two ranks equal, which ends the announcement.
 */
#include "game/ui/shell/level_up.h"

#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/progression.h"
#include "game/data/server_data_manager.h"
#include "game/ui/shell/main_screen.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

constexpr float kLevelShownFor = 2.5f;

bool HasNewLevel(const PlayerProfile& profile) { return profile.PreviousRank != profile.CurrentRank; }

bool IsTimeToAskForRating() {
  const int period = DataManager::instance()->otherSetting.rateUsAfterNoTimes;
  // Testing the period first keeps the modulo from dividing by zero. With a period of 3, the sixth
  // match asks and the seventh does not, and a stored refusal or rating ends the asking.
  return period >= 1 && StoredSettings::GetInt(kMatchesEnteredKey, 1) % period == 0 &&
         StoredSettings::GetInt(kNoThanksKey) == 0 && StoredSettings::GetInt(kRatedKey) == 0;
}

}  // namespace

void NewLevelUp::Enabled() {
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  if (!HasNewLevel(profile)) {
    Owner().SetActive(false);
    return mainScreen->CheckIfNewItemsUnlocked();
  }
  const RankData* rank = RankListData::Table().CurrentRank(profile.CurrentRank);
  if (rank && rank->image) rankImage->sprite = rank->image;
  rankText->text = fmt::format("LEVEL {}  {}", profile.CurrentRank, rank ? rank->rankName : "");
  PlayMenuSound(fanfare);
  // Enabling the popup again while the delay runs must not schedule a second close.
  if (!IsDelayed(&NewLevelUp::DisableAnimation)) After(kLevelShownFor, &NewLevelUp::DisableAnimation);
}

void NewLevelUp::DisableAnimation() {
  Owner().SetActive(false);
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  if (!HasNewLevel(profile)) return;
  topMenu->canCheckForNewLevelUnlock = true;
  topMenu->OnRewarded(profile.CurrentRank);
}

void UnLockScreen::CollectItems() {
  // Keeps a list that is already filled; Disabled empties it for the next level.
  if (listOfUnLockItem.empty()) listOfUnLockItem = DataManager::instance()->ListOfUnlockItemInBetween();
}

void UnLockScreen::Enabled() {
  CollectItems();
  if (listOfUnLockItem.empty()) {
    if (IsTimeToAskForRating()) mainScreen->OnMessageReceved(ProfileSceneActionType::RATEUS);
    return Owner().SetActive(false);
  }
  currentTime = 0;
  SetItem(0);
}

void UnLockScreen::SetItem(int index) {
  currentIndex = index;
  const StoreScriptableData& item = *listOfUnLockItem.at(index);
  itemImage->sprite =
      DataManager::instance()->objectManager.GetSprite(TypeOfList::StoreUnlockItems, item.ItemName);
  itemName->text = item.ItemDisplatName;
  for (const auto& tween : {imageTween, nameTween}) {
    // Closing the tween first makes it play again from the start for each item.
    tween->SetOpen(false);
    tween->Open();
  }
}

void UnLockScreen::Frame() {
  // A single item stays still. With three, index 2 is followed by 0.
  if (listOfUnLockItem.size() < 2) return;
  currentTime += Clock::Delta();
  if (currentTime < timeInterval) return;
  currentTime = 0;
  SetItem((currentIndex + 1) % static_cast<int>(listOfUnLockItem.size()));
}

void UnLockScreen::Disabled() {
  listOfUnLockItem.clear();
  DataManager& hub = *DataManager::instance();
  // Must come before the post, so that the profile sent no longer counts the level as new.
  hub.playerProfile.PreviousRank = hub.playerProfile.CurrentRank;
  hub.serverDataManager->PostPlayerProfile();
}

void UnLockScreen::OnShowMeClicked() {
  ScreenManager::instance()->SetScreen(ScreenPanel::STORE_SCREEN);
  Owner().SetActive(false);
}

}  // namespace Tamrick::inline Dunmere::inline UI
