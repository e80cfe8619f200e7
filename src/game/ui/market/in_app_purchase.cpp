#include "game/ui/market/in_app_purchase.h"

#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/server_data_manager.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

using online::Purchases;

constexpr double kSecondsBetweenPosts = 5;

std::string TitleOf(const MarketItem& pack) {
  constexpr const char* kNames[] = {"Gold", "Cash", "Energy"};
  const auto type = static_cast<size_t>(pack.rewardType);
  return fmt::format("{} {}", pack.rewardValue, type < std::size(kNames) ? kNames[type] : "");
}

// Energy is sold on its own tab for gold, so a pack of it in these lists is a mistake of the catalogue.
bool GrantsCurrency(const MarketItem& pack) {
  return pack.rewardType == RewardType::Gold || pack.rewardType == RewardType::Cash;
}

bool IsGranted(const std::string& transactionId) {
  return std::ranges::count(DataManager::instance()->playerProfile.grantedPurchases, transactionId) > 0;
}

}  // namespace

void InAppPurchase::Started() {
  if (current && current.Get() != this) return Owner().Destroy();
  current = this;
  Owner().KeepAcrossScenes();
  Init();
}

void InAppPurchase::Init() {
  const DataManager& hub = *DataManager::instance();
  packs_ = hub.goldMarketItemDataList.itemList;
  std::ranges::copy(hub.cashMarketItemDataList.itemList, std::back_inserter(packs_));

  std::vector<Purchases::Product> products;
  products.reserve(packs_.size());
  for (const MarketItem& pack : packs_) {
    if (GrantsCurrency(pack)) products.push_back({pack.itemId, TitleOf(pack), pack.itemPrice});
  }
  Purchases::onPurchased.Add(this, &InAppPurchase::ProcessPurchase);
  Purchases::Initialise(std::move(products));
  isInitialized_ = true;
}

void InAppPurchase::OnPurchaseClicked(const MarketItem& pack) {
  if (!IsInitialized() || !Purchases::IsAvailable(pack.itemId)) return;
  SendAnalyticsEvent("Purchase Click", {{"InApp", TitleOf(pack)}});
  Purchases::Begin(pack.itemId);
}

void InAppPurchase::ProcessPurchase(const Purchases::Transaction& purchase) {
  // A product that the catalogue lacks stays open for a later launch.
  const auto pack = std::ranges::find(packs_, purchase.productId, &MarketItem::itemId);
  if (pack == packs_.end()) return;
  if (GrantsCurrency(*pack)) {
    Run(Deliver(*pack, purchase.id));
  } else {
    // Nothing would ever grant it, and it would come back at every launch.
    LogWarning("The purchase of {} is refused: that pack grants neither gold nor cash", pack->itemId);
    Purchases::Complete(purchase.id);
  }
}

Sequence InAppPurchase::Deliver(MarketItem pack, std::string transactionId) {
  for (;;) {
    if (IsGranted(transactionId)) {
      auto post = DataManager::instance()->serverDataManager->PostPlayerProfile();
      const auto reply = co_await post;
      if (reply) break;
      co_await RealSeconds(kSecondsBetweenPosts);
    } else if (OnPurchaseSuccess.HasHandlers()) {
      OnPurchaseSuccess(pack, transactionId);
      SendAnalyticsEvent("Purchase success", {{"InApp", TitleOf(pack)}});
      while (OnPurchaseSuccess.HasHandlers() && !IsGranted(transactionId)) co_await NextFrame();
    } else {
      co_await NextFrame();
    }
  }
  Purchases::Complete(transactionId);
  // Forgotten only once the service has the grant and the ledger on the disk no longer holds the purchase.
  auto saved = StoredSettings::SaveNow();
  [[maybe_unused]] const bool isSaved = co_await saved;
  std::erase(DataManager::instance()->playerProfile.grantedPurchases, transactionId);
}

}  // namespace Tamrick::inline Dunmere::inline UI
