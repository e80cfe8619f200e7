#pragma once

#include <optional>

#include "game/data/market_items.h"
#include "game/ui/shell/popups.h"

namespace Tamrick::inline Dunmere::inline UI {

class AdsShowManager;

// The market's tab row.
class MarketManager : public Component {
 public:
  std::array<Ref<CustomToogle>, 5> tabs;  // in the order of MarketType, as is their `buttonNo`
  Ref<PopupManager> popUpManager;

  void ActivatePopup(const CustomToogle& toggle);
  void SetMarketType(MarketType type);
  void OnBackPress();

  void Enabled() override;
  void Disabled() override;
};

class MarketTab : public ScreenBase {
 protected:
  // To analytics, with the screen that came before.
  void ReportVisit() const;
};

// Hands each pack to its row. Rows without a pack are hidden, and packs without a row are left out.
template <class Row, class Pack, class... More>
void FillPackRows(const std::vector<Ref<Row>>& rows, const std::vector<Pack>& packs, More&... more) {
  for (size_t index = 0; index < rows.size(); ++index) {
    if (index < packs.size()) rows[index]->SetData(packs[index], more...);
    rows[index]->Owner().SetActive(index < packs.size());
  }
}

class MarketItemUI : public Component {
 public:
  Ref<Image> imageIcon;
  Ref<Text> price, value, offerText, newCost;
  std::vector<Ref<Object>> offerDecoration;

  void SetData(const MarketItem& item);
  void OnBuyClick();

 private:
  std::optional<MarketItem> marketItem_;
};

// The gold tab or the cash tab.
class MarketItemList : public MarketTab {
 public:
  RewardType rewardType = RewardType::Gold;
  std::vector<Ref<MarketItemUI>> marketItemUI;
  Ref<AdsShowManager> adsShowManager;

  const std::vector<MarketItem>& Packs() const;
  // `type` is a RewardType's number.
  void ShowRewradVideoAd(int type);

  void Created() override;
  void Enabled() override { ReportVisit(); }
};

}  // namespace Tamrick::inline Dunmere::inline UI
