#pragma once

#include "game/data/market_items.h"
#include "game/ui/shell/screen_base.h"
#include "online/purchases.h"

namespace Tamrick::inline Dunmere::inline UI {

// Sells the gold and cash packs. A paid purchase stays open at the purchase service until the web service
// has acknowledged a profile that carries its grant, so it is neither lost nor granted twice.
class InAppPurchase : public ScreenBase, public SingleInstance<InAppPurchase> {
 public:
  // The listener grants the pack and, in the same step, notes the transaction's id in the profile.
  static inline Event<const MarketItem&, const std::string&> OnPurchaseSuccess;

  bool IsInitialized() const { return isInitialized_; }
  void OnPurchaseClicked(const MarketItem& pack);

  // The first one outlives its scene; a later one removes itself.
  void Started() override;

 private:
  void Init();
  void ProcessPurchase(const online::Purchases::Transaction& purchase);
  Sequence Deliver(MarketItem pack, std::string transactionId);

  std::vector<MarketItem> packs_;
  bool isInitialized_ = false;
};

}  // namespace Tamrick::inline Dunmere::inline UI
