/*
 * Builds the market panel of the menu, with its row of tabs, one page per tab and the ad manager,
 * and supplies the shelf, card and price button that the tab builders share. AddMarket sets the
 * order: the ad manager first, because the currency and energy tabs take a reference to it, then
 * the empty pages, then their contents. Position ties the parts together: a tab's number, its slot
 * in the market's tabs and the index of its page must all equal the MarketType value.
 */
#include "content/market/market.h"

#include "content/market/market_tabs.h"
#include "content/market/sandbox_dialogs.h"
#include "content/sounds/sounds.h"
#include "engine/widgets/figure.h"
#include "game/ui/market/currency_market.h"
#include "game/ui/market/in_app_purchase.h"

namespace content {
namespace {

AdsShowManager& AddAds(MenuParts& parts) {
  auto& ads = parts.scene->AddChild("ads").Add<AdsShowManager>();
  ads.topMenu = parts.topMenu;
  ScreenManager& screens = *parts.screenManager;
  screens.onInterstitialDue.Add(&ads, &AdsShowManager::ShowInterstital);
  screens.onBannerDue.Add(&ads, &AdsShowManager::CreateSmartBannerAds);
  screens.onBannerOver.Add(&ads, &AdsShowManager::DestroyBanner);
  parts.mainScreen->onRewardVideoAsked.Add(&ads, &AdsShowManager::ShowRewardVideoAd);
  AddAdBanner(parts);
  return ads;
}

// Returns the pages, in the order of MarketType.
std::vector<Ref<Object>> AddTabs(MenuParts& parts) {
  struct TabRow {
    const char *name, *label, *icon;
    Ref<Toggle> ToggleScreen::*link;
  };
  constexpr TabRow kTabs[] = {{"market-gold", "GOLD", "gold", &ToggleScreen::goldButton},
                              {"market-cash", "CASH", "cash", &ToggleScreen::cashButton},
                              {"market-energy", "ENERGY", "energy", &ToggleScreen::energyButton},
                              {"market-black", "BLACK MARKET", "skull", &ToggleScreen::blackMarketButton},
                              {"market-bundles", "BUNDLES", "gift", &ToggleScreen::bundleButton}};

  Object& panel = *parts.marketPanel;
  auto& market = panel.Add<MarketManager>();
  market.popUpManager = panel.Add<PopupManager>();
  parts.screenManager->onMarketTypeChosen.Add(&market, &MarketManager::SetMarketType);
  Object& row = Row(panel, {.gap = 8}, TopBand(theme::kThumb, {theme::kMargin, 16, theme::kMargin, 0}));
  for (int number = 0; const TabRow& entry : kTabs) {
    auto& tab = theme::Tab<CustomToogle>(row, entry.name, entry.label,
                                         {.place = Grow(), .icon = entry.icon, .silent = true});
    // The same number is used again in tabs.at below, which then moves it on. The energy row,
    // third in the table, gets buttonNo 2, slot 2 and page index 2, so moving a row in kTabs
    // changes all three.
    tab.buttonNo = number;
    tab.clickSound = sounds::Get(sounds::Cue::Tab);
    tab.onChanged.Add(&market, [&market, &tab] { market.ActivatePopup(tab); });
    market.tabs.at(number++) = tab;
    (*parts.toggleScreen).*entry.link = tab;

    Object& page =
        Area(panel, std::string(entry.name) + "-page", Fill({theme::kMargin, 88, theme::kMargin, 16}));
    page.SetActive(false);
    market.popUpManager->gameObjects.push_back(page);
  }
  return market.popUpManager->gameObjects;
}

Sprite Glow() {
  static const Sprite glow = [] {
    Figure discs(Vec2(64));
    // Radii from 32 down to 5 give 28 faint discs on top of each other. The rim has a single layer
    // at 0.018, while with ordinary blending the middle reaches 1 - 0.982^28, about 0.4, which
    // makes a soft falloff.
    for (float radius = 32; radius > 4; --radius)
      discs.Fill(Path::Circle({32, 32}, radius), Color().WithAlpha(0.018f));
    return discs.ToSprite();
  }();
  return glow;
}

}  // namespace

ScrollView& AddMarketShelf(Object& page, const std::string& name, int columns, float cardHeight) {
  return theme::ScrollList(page, name, {.gap = 12, .cell = {0, cardHeight}, .columns = columns});
}

// The picture is added after the glow so that it lies over it. Its parent is the well, and callers
// rely on that to put badges and locks over the picture.
Image& AsMarketCard(Object& card, const std::string& name, Color glow) {
  card.name = name;
  theme::Coat(card, theme::Surface::Card);
  AsColumn(card, {.gap = 8, .padding = Inset(12)});
  Object& well = theme::Panel(card, name + "-well", Grow(), theme::Surface::Well);
  theme::Picture(well, name + "-glow", Fill(), Glow()).color = glow;
  return theme::Picture(well, name + "-picture", Fill(Inset(4)));
}

PriceButton AddPriceButton(Object& parent, const std::string& name, const Place& place) {
  auto& button = theme::MainButton(parent, name, "", {.place = place});
  Object& line = Row(button.Owner(), {.gap = 8, .along = Align::Centre}, Fill());
  Image& currency = theme::Picture(line, name + "-currency", Sized(32, 32));
  // Takes the place of the label made from the empty text, so the button's label is now the price.
  // Its parent is the centred row, which callers use to add more texts beside it.
  button.label = theme::Heading(line, name + "-price");
  return {button, currency, *button.label};
}

// The line is a child of the text and goes with it, but its width is fixed and does not follow the
// length of the text.
Object& StrikeOut(Text& text, float width) {
  return theme::Block(text.Owner(), "strike", At(kCentre, {0, 0}, {width, 2}), theme::kText).Owner();
}

void AddMarket(MenuParts& parts) {
  parts.scene->AddChild("in-app-purchase").Add<InAppPurchase>();
  AdsShowManager& ads = AddAds(parts);
  const auto pages = AddTabs(parts);
  const auto page = [&pages](MarketType type) -> Object& { return *pages.at(static_cast<size_t>(type)); };
  BuildCurrencyTab(page(MarketType::GOLD), RewardType::Gold, ads);
  BuildCurrencyTab(page(MarketType::CASH), RewardType::Cash, ads);
  BuildEnergyTab(page(MarketType::ENERGY), *parts.energyManager, ads);
  BuildBlackMarketTab(page(MarketType::BLACKMARKET));
  BuildBundleTab(page(MarketType::BUNDLES));
}

}  // namespace content
