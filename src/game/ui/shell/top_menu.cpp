/*
 * Keeps the top bar's figures in step with the player's profile and carries out spends and grants
 * of gold and cash. A spend goes through Substruct, which changes the balance, redraws and posts
 * in one go. A grant reaches Owe, straight from AddGold and AddCash or by way of Announce with a
 * banner; Apply books and posts it, and CountUp then only animates the counter. Grants still being
 * shown wait in owed_, into which the running sequences point.
 */
#include "game/ui/shell/top_menu.h"

#include "engine/input/raw_input.h"
#include "game/data/data_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/progression.h"
#include "game/data/server_data_manager.h"
#include "game/gameplay_ui/player_emblems.h"
#include "game/ui/market/in_app_purchase.h"
#include "game/ui/profile/player_kill_sign.h"
#include "game/ui/shell/main_screen.h"
#include "game/ui/shell/menu_effects.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

constexpr int kCountUpFrames = 25;
constexpr int kVideoGold = 10, kVideoCash = 200;

PlayerProfile& Profile() { return DataManager::instance()->playerProfile; }
void PostProfile() { DataManager::instance()->serverDataManager->PostPlayerProfile(); }
// Returns a reference, so Apply writes straight into the profile. Whatever is not Gold counts as
// cash here, which is why Announce filters the type beforehand.
int& BalanceOf(RewardType type) { return type == RewardType::Gold ? Profile().gold : Profile().cash; }
const char* WordFor(RewardType type) { return type == RewardType::Gold ? "GOLD" : "CASH"; }

// Adds in 64 bits, so the sum cannot overflow before it is clamped: 2147483600 plus 100 gives
// 2147483647.
int ClampedSum(int balance, int amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, Limits::min(), Limits::max()));
}

}  // namespace

void TopMenu::Enabled() {
  // Catches up with a kill sign chosen while the bar was disabled and not listening.
  RefereshKillSign();
  PlayerKillSign::OnKillSignChange.Add(this, &TopMenu::RefereshKillSign);
  InAppPurchase::OnPurchaseSuccess.Add(this, &TopMenu::OnPurchaseSuccess);
  EnergyManager::OnEnergyChange.Add(this, &TopMenu::SetPlayerEnergy);
}

void TopMenu::Disabled() {
  PlayerKillSign::OnKillSignChange.Remove(this, &TopMenu::RefereshKillSign);
  InAppPurchase::OnPurchaseSuccess.Remove(this, &TopMenu::OnPurchaseSuccess);
  EnergyManager::OnEnergyChange.Remove(this, &TopMenu::SetPlayerEnergy);
  // Each running CountUp holds an iterator into owed_, so the sequences stop before the list is
  // cleared. The money stays granted, as Apply booked it beforehand.
  StopSequences();
  owed_.clear();
}

void TopMenu::Frame() {
  // One press does one thing: a showing popup goes first, then the overlaid settings, and only
  // then do the screens hear OnBackPress.
  if (!RawInput::WentDown("Escape") || serviceDialogs > 0) return;
  if (popupManager->IsShowing()) return popupManager->HideCurrentPopup();
  if (!ScreenManager::instance()->CloseOverlaidSettings()) OnBackPress();
}

void TopMenu::OnSettingButtonClick() {
  ScreenManager& screens = *ScreenManager::instance();
  if (!screens.CloseOverlaidSettings()) screens.EnableSettingPanel();
}

int TopMenu::GetCurrentEnergyRequiredToPlayMatch() const { return energyManger->energyRequiredToPlay; }

void TopMenu::SetPlayerProfile() {
  RefereshKillSign();
  RefereshPlayerName();
  RefereshExprience();
  RefereshCurrentRank();
  SetPlayerEnergy();
  SetPlayerMoney();
}

void TopMenu::RefereshKillSign() { killSignImage->sprite = KillSignSprite(Profile().KillSignID); }

void TopMenu::RefereshPlayerName() { playerProfileNameTxt->text = Profile().PlayerName; }

void TopMenu::RefereshExprience() {
  const RankData* rank = RankListData::Table().CurrentRank(Profile().CurrentRank);
  if (!rank) return;
  const RankData* before = RankListData::Table().CurrentRank(Profile().CurrentRank - 1);
  // The bar spans the current rank alone: with 500 required for the rank before and 800 for this
  // one, a total of 650 fills half. Without a rank before, it starts at 0.
  experianceSlider->min = before ? static_cast<float>(before->expRequired) : 0;
  experianceSlider->max = static_cast<float>(rank->expRequired);
  experianceSlider->SetValue(static_cast<float>(Profile().TotalExperiance()));
}

void TopMenu::RefereshCurrentRank() {
  levelText->text = fmt::format("LEVEL {}", Profile().CurrentRank);
  if (const RankData* rank = RankListData::Table().CurrentRank(Profile().CurrentRank)) {
    currentRankIcon->sprite = rank->image;
  }
}

void TopMenu::SetPlayerEnergy() {
  const int count = energyManger->energyCount;
  energyText->text = fmt::format("{}/{}", count, Constants::MAX_ENERGY_COUNT);
  for (int pip = 0; pip < std::ssize(energyToggle); ++pip) energyToggle[pip]->SetOn(pip < count);
}

void TopMenu::SetPlayerMoney() {
  goldText->text = std::to_string(Profile().gold);
  cashText->text = std::to_string(Profile().cash);
}

bool TopMenu::SubstructGold(int amount) { return Substruct(CostType::Gold, amount); }
bool TopMenu::SubstructCash(int amount) { return Substruct(CostType::Cash, amount); }

bool TopMenu::Substruct(CostType currency, int amount) {
  const bool inGold = currency == CostType::Gold;
  // A reference, so the subtraction below lands in the profile. An amount equal to the balance is
  // accepted and leaves 0.
  int& balance = inGold ? Profile().gold : Profile().cash;
  if (balance < amount) {
    popupManager->EnablePopup(inGold ? PopUpType::GOLD : PopUpType::CASH);
    return false;
  }
  balance -= amount;
  SetPlayerMoney();
  PostProfile();
  return true;
}

void TopMenu::AddGold(int amount) { Owe({RewardType::Gold, amount}); }
void TopMenu::AddCash(int amount) { Owe({RewardType::Cash, amount}); }

void TopMenu::OnPurchaseSuccess(const MarketItem& item, const std::string& transactionId) {
  Announce({.type = item.rewardType, .amount = item.rewardValue, .forPurchase = transactionId}, item.imageId,
           fmt::format("{} {} PURCHASED", item.rewardValue, WordFor(item.rewardType)));
}

void TopMenu::OnRewarded(int currentRank) {
  const RankData* rank = RankListData::Table().CurrentRank(currentRank);
  // A grant stays in owed_ until its count-up ends, so a repeated call for the same rank in that
  // time pays nothing. Grants without a rank never match.
  const bool isUnderWay =
      std::ranges::any_of(owed_, [=](const Grant& grant) { return grant.forRank == currentRank; });
  if (!rank || isUnderWay) return;
  Announce({rank->rewardType, rank->rewardAmount, currentRank},
           rank->rewardType == RewardType::Gold ? "gold_pack4" : "cash_pack4",
           fmt::format("{} {} REWARDED", rank->rewardAmount, WordFor(rank->rewardType)));
}

void TopMenu::RewardOnWatchVideoCompleted(RewardType rewardType) {
  const bool isGold = rewardType == RewardType::Gold;
  const int amount = isGold ? kVideoGold : kVideoCash;
  Announce({rewardType, amount}, isGold ? "gold_pack1" : "cash_pack1",
           fmt::format("YOU HAVE EARNED {} {}", amount, WordFor(rewardType)));
}

void TopMenu::Announce(const Grant& grant, const std::string& spriteName, const std::string& text) {
  if (grant.type != RewardType::Gold && grant.type != RewardType::Cash) return;
  InAppAnimation& banner = *(grant.type == RewardType::Gold ? goldPurchased : cashPurchased);
  banner.Set(DataManager::instance()->objectManager.GetSprite(TypeOfList::MarketItem, spriteName), text);
  banner.Owner().SetActive(true);
  Owe(grant, banner.AnimationTime);
}

// Granted before it is shown, so that neither a quit nor a kill during the show loses it.
void TopMenu::Owe(const Grant& grant, float afterSeconds) {
  // The unlocked items are found by the level gap, which a level's reward closes.
  const bool showsUnlocks = std::exchange(canCheckForNewLevelUnlock, false);
  if (showsUnlocks) mainScreen->NoteUnlockedItems();
  Apply(grant);
  Run(CountUp(owed_.insert(owed_.end(), grant), afterSeconds, showsUnlocks));
}

// Climbs to the new figure in steps of a 25th of the grant, but at least 1: 200 takes 25 frames of
// 8, while 10 takes 10 frames of 1. With 1000 before a grant of 200, the first frame shows 1200 +
// 8 - 200 = 1008. If spending meanwhile leaves less than is still to be shown, the counter reads 0
// instead of a negative figure.
Sequence TopMenu::CountUp(Owed owed, float afterSeconds, bool showsUnlocks) {
  const Grant grant = *owed;
  if (afterSeconds > 0) co_await Seconds(afterSeconds);
  Text& counter = *(grant.type == RewardType::Gold ? goldText : cashText);
  const int step = std::max(grant.amount / kCountUpFrames, 1);
  for (int shown = 0; shown < grant.amount;) {
    shown += std::min(step, grant.amount - shown);
    // What is yet to be shown is in the balance already, as is any spend meanwhile.
    counter.text = std::to_string(std::max(ClampedSum(BalanceOf(grant.type), shown - grant.amount), 0));
    co_await NextFrame();
  }
  // The iterator is still valid even if other grants came and went, as list nodes do not move.
  // Erasing waits until the count is over because OnRewarded takes the entry as a sign that the
  // rank is being paid.
  owed_.erase(owed);
  SetPlayerMoney();
  if (showsUnlocks) mainScreen->CheckIfNewItemsUnlocked();
}

// One post carries both a level's reward, or a pack, and the record that it was paid.
void TopMenu::Apply(const Grant& grant) {
  BalanceOf(grant.type) = ClampedSum(BalanceOf(grant.type), grant.amount);
  if (grant.forRank) Profile().PreviousRank = *grant.forRank;
  if (!grant.forPurchase.empty()) Profile().grantedPurchases.push_back(grant.forPurchase);
  PostProfile();
}

}  // namespace Tamrick::inline Dunmere::inline UI
