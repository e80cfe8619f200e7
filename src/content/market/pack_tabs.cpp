/*
 * Fills the gold, cash and energy pages with cards for what the player can buy, and adds the
 * offers of a rewarded video. Each builder adds the screen component to the page, sets its type
 * and managers, then creates the widgets and links them to the component's fields. The number of
 * cards is taken from the pack data once, at build time, so that data must be loaded before.
 */
#include "content/market/market_tabs.h"
#include "game/data/data_manager.h"
#include "game/ui/market/energy_screen.h"

namespace content {
namespace {

constexpr int kRefillGold = 15;

MarketItemUI& AddPackCard(Object& shelf, Color color) {
  Object& card = shelf.AddChild("pack");
  auto& row = card.Add<MarketItemUI>();
  row.imageIcon = AsMarketCard(card, "pack", color);
  row.offerText =
      theme::Badge(*row.imageIcon->Owner().Parent(), "pack-offer", "", At(kTopLeft, {8, -8}), theme::kBad);
  row.value = theme::Heading(card, "pack-value", "",
                             {.place = Sized(0, 64), .size = 40, .color = color, .align = kCentre});

  auto& buy = theme::MainButton(card, "pack-buy", "", {.place = Sized(0, 72)});
  buy.onClick.Add(&row, &MarketItemUI::OnBuyClick);
  // Inside the inset of 4, the 72 high button has 64 left. The new price takes 38 of them and the
  // normal price grows into what remains.
  Object& prices = Column(buy.Owner(), {}, Fill(Inset(4)));
  row.price = theme::Heading(prices, "pack-price", "", {.place = Grow(), .size = 28, .align = kCentre});
  buy.label = row.price;
  row.newCost = theme::Heading(prices, "pack-new-price", "", {.place = Sized(0, 38), .align = kCentre});
  // What belongs to a discount, kept together so that it can be switched as one: the badge with
  // its background, the new price and the line through the normal price.
  row.offerDecoration = {row.offerText->Owner().Parent(), row.newCost->Owner(), StrikeOut(*row.price, 112)};
  return row;
}

// This card does not go into marketItemUI, whose entries match the tab's packs one for one.
void AddVideoCard(Object& shelf, MarketItemList& tab, theme::Currency currency) {
  Object& card = shelf.AddChild("video-offer");
  const Color color = theme::ColorOf(currency);
  Object& picture = AsMarketCard(card, "video-offer", color).Owner();
  theme::Icon(picture, "video-offer-play", "play-circle-outline", At(kCentre, {0, 0}, {120, 120}));
  theme::Picture(picture, "video-offer-prize", At(kCentre, {44, -44}, {64, 64}), theme::IconOf(currency));
  theme::Heading(card, "video-offer-title", currency == theme::Currency::Gold ? "FREE GOLD" : "FREE CASH",
                 {.place = Sized(0, 64), .size = 40, .color = color, .align = kCentre});
  // The reward type is read at the click, not when the card is built.
  theme::Button(card, "pack-video", "WATCH", {.place = Sized(0, 72), .icon = "play"})
      .onClick.Add(&tab, [&tab] { tab.ShowRewradVideoAd(static_cast<int>(tab.rewardType)); });
}

// Pips are stored from left to right, so energyToggle[0] is the leftmost cell. The toggle is tied
// to the lit icon alone, so the socket stays visible when the pip is off.
void AddPips(Object& parent, PlayerEnergyScreen& tab) {
  Object& pips = Row(parent, {.gap = 6}, Sized(0, 52));
  for (int count = 0; count < Constants::MAX_ENERGY_COUNT; ++count) {
    Object& socket = theme::Panel(pips, "energy-cell", Grow(), theme::Surface::Well);
    auto& pip = socket.AddChild("energy-cell-state").Add<Toggle>();
    pip.Shows(theme::Icon(socket, "energy-cell-lit", "energy", Fill(Inset(6))).Owner());
    tab.energyToggle.push_back(pip);
  }
}

void AddEnergyStatus(Object& parent, PlayerEnergyScreen& tab) {
  Object& panel =
      AsColumn(theme::Panel(parent, "energy-status", Grow(2.05f)), {.gap = 12, .padding = Inset(16)});
  AddPips(panel, tab);
  Object& line = Row(panel, {.gap = 12}, Sized(0, 64));
  tab.energyPack = theme::Heading(line, "energy-pack-status", "", {.color = theme::kEnergy});
  tab.activePack = tab.energyPack->Owner();
  tab.energyFull = theme::Heading(line, "energy-full", "ENERGY FULL", {.color = theme::kEnergy}).Owner();

  // The caption, icon and time sit in a row of their own, so that timerObject can hide the three
  // at once.
  Object& clock = Row(line, {.gap = 8});
  tab.timerObject = clock;
  tab.noPack = theme::Heading(clock, "energy-next", "NEXT IN", {.color = theme::kMuted}).Owner();
  theme::Icon(clock, "energy-clock", "timer", Sized(28, 28), theme::kMuted);
  tab.timer = theme::Heading(clock, "energy-timer");
  Spacer(line);

  const PriceButton refill = AddPriceButton(line, "energy-refill", Sized(224, 64));
  // AddPriceButton has already placed the icon and the price, so the label is moved to the front
  // to read REFILL, icon, 15.
  theme::Heading(*refill.price.Owner().Parent(), "energy-refill-label", "REFILL").Owner().SetSiblingIndex(0);
  refill.currency.sprite = theme::IconOf(theme::Currency::Gold);
  // Copied once from refillCost, which must be set before this function runs.
  refill.price.text = std::to_string(tab.refillCost);
  refill.button.onClick.Add(&tab, &PlayerEnergyScreen::OnRefillButtonClick);
  tab.refillButton = refill.button.Owner();
}

void AddEnergyVideo(Object& parent, PlayerEnergyScreen& tab) {
  Object& panel =
      AsColumn(theme::Panel(parent, "energy-video-offer", Grow()), {.gap = 12, .padding = Inset(16)});
  tab.rewardVideoInfo =
      theme::Paragraph(panel, "energy-video-hint", "", {.place = Sized(0, 52), .align = kCentre});
  theme::Button(panel, "energy-video", "WATCH FOR +1", {.place = Sized(0, 64), .icon = "play"})
      .onClick.Add(&tab, &PlayerEnergyScreen::OnWatchVideoClick);
}

EnergyItemUI& AddEnergyPackCard(Object& shelf) {
  Object& card = shelf.AddChild("energy-pack");
  auto& row = card.Add<EnergyItemUI>();
  row.imageIcon = AsMarketCard(card, "energy-pack", theme::kEnergy);
  row.info =
      theme::Heading(card, "energy-pack-info", "", {.place = Sized(0, 36), .size = 28, .align = kCentre});
  const PriceButton buy = AddPriceButton(card, "energy-pack-buy", Sized(0, theme::kThumb));
  buy.button.onClick.Add(&row, &EnergyItemUI::OnBuyButtonClick);
  row.priceTypeIcon = buy.currency;
  // Here value is the price on the button; in a MarketItemUI it is the text above the button.
  row.value = buy.price;
  return row;
}

}  // namespace

void BuildCurrencyTab(Object& page, RewardType currency, AdsShowManager& ads) {
  const bool isGold = currency == RewardType::Gold;
  const auto look = isGold ? theme::Currency::Gold : theme::Currency::Cash;
  auto& tab = page.Add<MarketItemList>();
  tab.screenType = isGold ? ScreenType::Gold : ScreenType::Cash;
  tab.rewardType = currency;
  tab.adsShowManager = ads;
  Object& shelf = *AddMarketShelf(page, "packs", 5).content;
  // One card per pack, then the video card. With 6 packs the video is the seventh card, second in
  // the second row of five.
  while (tab.marketItemUI.size() < tab.Packs().size())
    tab.marketItemUI.push_back(AddPackCard(shelf, theme::ColorOf(look)));
  AddVideoCard(shelf, tab, look);
}

void BuildEnergyTab(Object& page, EnergyManager& energy, AdsShowManager& ads) {
  auto& tab = page.Add<PlayerEnergyScreen>();
  tab.screenType = ScreenType::Energy;
  tab.energyManager = energy;
  tab.adShowManager = ads;
  tab.refillCost = kRefillGold;
  energy.onVideoAvailabilityChanged.Add(&tab, &PlayerEnergyScreen::OnRewardEnergyAvailable);

  AsColumn(page, {.gap = 12});
  Object& top = Row(page, {.gap = 12}, Sized(0, 160));
  AddEnergyStatus(top, tab);
  AddEnergyVideo(top, tab);
  // The row above takes 160 and the gap 12, together 172. Cards of 472 - 172 = 300 therefore end
  // their first row as far down the page as the full-height cards of the currency tabs.
  Object& shelf = *AddMarketShelf(page, "energy-packs", 3, kMarketCardHeight - 172).content;
  const size_t packs = DataManager::instance()->energyMarketItemDataList.energyList.size();
  while (tab.energyItemUI.size() < packs) tab.energyItemUI.push_back(AddEnergyPackCard(shelf));
}

}  // namespace content
