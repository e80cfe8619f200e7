/*
 * Shows the player's energy and sells more of it, as a refill for gold or as packs for gold or
 * cash. While enabled, the screen redraws on each energy change. Purchases charge the local
 * balance first and then send a request that carries its own refund. Replies may arrive after the
 * screen has gone, so the callbacks hold a Ref and test it before touching the screen.
 */
#include "game/ui/market/energy_screen.h"

#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"
#include "game/ui/market/ads_show_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

using Service = ServerDataManager;

// Returns a reference into the live profile, so the result is the current balance and not a copy.
// Any currency but Gold means cash.
int& BalanceIn(CostType currency) {
  PlayerProfile& profile = DataManager::instance()->playerProfile;
  return currency == CostType::Gold ? profile.gold : profile.cash;
}

// The top bar may have gone by the time of a refund.
void ShowBalances() {
  if (const auto bar = Find<TopMenu>()) bar->SetPlayerMoney();
}

}  // namespace

void EnergyItemUI::SetData(const EnergyItem& item, PlayerEnergyScreen& screen) {
  item_ = item;
  // The row only forwards its click; the screen does the charging, so that one loading flag covers
  // all rows.
  playerEnergyScreen_ = screen;
  const ObjectManager& sprites = DataManager::instance()->objectManager;
  imageIcon->sprite = sprites.GetSprite(TypeOfList::MarketItem, "pack" + item.imageId);
  priceTypeIcon->sprite = item.costType == CostType::Gold ? sprites.goldImg : sprites.cashImg;
  value->text = std::to_string(item.itemPrice);
  info->text = item.itemDescription;
}

void EnergyItemUI::OnBuyButtonClick() { playerEnergyScreen_->OnBuyButtonClick(item_); }

void PlayerEnergyScreen::Created() {
  ScreenBase::Created();
  // The trailing argument is handed through to each row's SetData as its screen.
  FillPackRows(energyItemUI, DataManager::instance()->energyMarketItemDataList.energyList, *this);
}

void PlayerEnergyScreen::Enabled() {
  if (!topMenu) return;
  ReportVisit();
  EnergyManager::OnEnergyChange.Add(this, &PlayerEnergyScreen::SetPlayerEnergy);
  // The event reports only later changes, so the current state has to be drawn once here.
  SetPlayerEnergy();
  OnRewardEnergyAvailable();
}

void PlayerEnergyScreen::Disabled() {
  ScreenBase::Disabled();
  EnergyManager::OnEnergyChange.Remove(this, &PlayerEnergyScreen::SetPlayerEnergy);
}

void PlayerEnergyScreen::SetPlayerEnergy() {
  const int count = energyManager->energyCount;
  // With a count of 3, pips 0, 1 and 2 light up and the rest go dark.
  for (int pip = 0; pip < std::ssize(energyToggle); ++pip) energyToggle[pip]->SetOn(pip < count);

  const bool hasPack = energyManager->isEnergyPackAvailable;
  // An active pack overrides the count, so full energy with a pack doesn't count as full. The
  // timer then stays visible and the refill button is hidden. Without a pack, full energy hides
  // both, and anything less shows both.
  const bool isFull = !hasPack && count >= Constants::MAX_ENERGY_COUNT;
  energyPack->text = hasPack ? "Energy Pack Active" : "";
  activePack->SetActive(hasPack);
  noPack->SetActive(!hasPack);
  energyFull->SetActive(isFull);
  timerObject->SetActive(!isFull);
  refillButton->SetActive(!hasPack && !isFull);
}

void PlayerEnergyScreen::OnRewardEnergyAvailable() {
  rewardVideoInfo->text = energyManager->isVideoAvailable
                              ? "You can also refill energy by watching this video"
                              : "No Reward Video Availalbe.. Click to Referesh";
}

void PlayerEnergyScreen::OnWatchVideoClick() {
  if (!adShowManager) return;
  adShowManager->ShowRewardVideoAd(RewardType::Energy);
  SendAnalyticsEvent("EnergyVideoButton", {});
}

void PlayerEnergyScreen::OnRefillButtonClick() {
  // The flag is tested first, so a second click during a refill is not charged. If the gold can't
  // be taken, no request is sent.
  if (isRefilling_ || !topMenu->SubstructGold(refillCost)) return;
  isRefilling_ = true;
  energyManager->AddEnergy(Constants::MAX_ENERGY_COUNT, Service::RefundOf(CostType::Gold, refillCost))
      .Then([screen = Ref<PlayerEnergyScreen>(this)](const WebResult<LocalEnergy>& reply) {
        if (screen) screen->isRefilling_ = false;
        // Outside the screen test on purpose: the top bar may still need the refunded balance
        // after this tab has gone.
        if (reply.IsRefused()) ShowBalances();
      });
}

void PlayerEnergyScreen::OnBuyButtonClick(const EnergyItem& pack) {
  // One pack request at a time; further clicks are dropped until the reply clears the flag.
  if (isDataLoading) return;
  if (BalanceIn(pack.costType) < pack.itemPrice) {
    topMenu->Substruct(pack.costType, pack.itemPrice);  // refuses, and opens the shortage popup
    return;
  }
  PostEnergyPackServer(pack);
  const char* currency = pack.costType == CostType::Gold ? "Gold" : "Cash";
  SendAnalyticsEvent("BuyClick", {{"EnergyPack", pack.itemDescription},
                                  {"EnergyPackValue", fmt::format("{}  {}", pack.itemPrice, currency)}});
}

// The charge and the pack go in one write of the outbox, and the charge is given back only when the service
// itself refuses the pack.
void PlayerEnergyScreen::PostEnergyPackServer(const EnergyItem& pack) {
  isDataLoading = true;
  topMenu->Substruct(pack.costType, pack.itemPrice);
  const DataManager& hub = *DataManager::instance();
  const auto request = ReadReply<LocalEnergy>(hub.outbox->Perform(
      Constants::LOCAL_ENERGY_PACK_POST_URL,
      {{Constants::EMAIL_PARAM, hub.playerProfile.PlayerId}, {Constants::ENERGY_PACK_PARAM, pack.itemId}},
      Service::RefundOf(pack.costType, pack.itemPrice)));
  request.Then([screen = Ref<PlayerEnergyScreen>(this)](const WebResult<LocalEnergy>& reply) {
    if (screen) screen->isDataLoading = false;
    // A refusal redraws the refunded balance. Any other failure changes nothing here, so the
    // charge stands.
    if (reply.IsRefused()) return ShowBalances();
    if (!reply) return;
    // Looked up anew, as the screen and its own reference may be gone by now.
    if (const auto energy = Find<EnergyManager>()) energy->SetData(*reply->data);
  });
}

}  // namespace Tamrick::inline Dunmere::inline UI
