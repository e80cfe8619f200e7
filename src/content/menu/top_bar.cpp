/*
 * Fills the menu's top bar and builds the banners that show a purchase. TopMenu receives
 * references to the texts, pictures and toggles made here, and the texts start empty. A press on a
 * counter opens the market at that currency, and a banner aims its prize at the matching counter,
 * so the bar has to be built before the banners.
 */
#include "content/menu/shell.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "game/ui/shell/menu_effects.h"

namespace content {
namespace {

using theme::Currency;

void AddIdentity(Object& bar, TopMenu& top) {
  Object& sign = theme::Panel(bar, "kill-sign-frame", Sized(56, 56), theme::Surface::Well);
  top.killSignImage = theme::Picture(sign, "kill-sign", Fill(Inset(4)));

  Object& who = Area(bar, "identity", Sized(280, 56));
  top.playerProfileNameTxt = theme::Label(who, "profile-name", "", {.place = TopBand(32), .size = 24});
  top.experianceSlider = theme::Bar(who, "experience", {.place = BottomBand(10, {.bottom = 6})});

  top.currentRankIcon = theme::Picture(bar, "rank", Sized(48, 48));
  top.levelText = theme::Heading(bar, "level", "", {.place = Sized(104, 40), .size = 30});
}

// A counter that leads to its market.
Text& AddCounter(Object& bar, const std::string& name, Currency currency, MarketType market,
                 ScreenManager& screens) {
  auto& button = theme::Card(bar, name + "-counter", {.place = Sized(176, 56)});
  // The market is captured by value, since the parameter is gone when the button is pressed.
  button.onClick.Add(&screens, [&screens, market] { screens.SetScreen(ScreenPanel::MARKET_SCREEN, market); });
  Object& card = button.Owner();
  theme::Picture(card, name + "-icon", At(kLeft, {10, 0}, {32, 32}), theme::IconOf(currency));
  theme::Icon(card, name + "-more", "plus", At(kMidRight, {-8, 0}, {22, 22}), theme::kMuted);
  // Keeps clear of both icons: the left one ends at 10 + 32 = 42, and the plus reaches 8 + 22 = 30
  // in from the right.
  return theme::Heading(card, name, "", {.place = Fill({50, 0, 34, 0}), .color = theme::ColorOf(currency)});
}

void AddEnergyPips(Text& counter, TopMenu& top) {
  // The text gives up its lowest 14 units: 6 for the row of pips and 8 for the gap under it.
  Put(counter.Owner(), Fill({50, 2, 34, 14}));
  Object& pips = Row(*counter.Owner().Parent(), {.gap = 2}, BottomBand(6, {50, 0, 34, 8}));
  for (int count = 0; count < Constants::MAX_ENERGY_COUNT; ++count) {
    // The dark socket stays visible, and the toggle shows or hides only the lit block on top of
    // it.
    Object& socket = theme::Block(pips, "energy-pip", Grow(), theme::kInk).Owner();
    auto& pip = socket.AddChild("energy-pip-state").Add<Toggle>();
    pip.Shows(theme::Block(socket, "energy-pip-lit", Fill(), theme::kEnergy).Owner());
    // Pushed in row order, so an index in energyToggle is also the pip's place in the row.
    top.energyToggle.push_back(pip);
  }
}

InAppAnimation& AddRewardBanner(Object& parent, const std::string& name, Currency currency, Text& counter) {
  Object& banner = Area(parent, name, At(kCentre, {0, 0}, {320, 320}));
  auto& animation = banner.Add<InAppAnimation>();
  // It dims without stopping presses.
  theme::Block(banner, name + "-shade", Fill(), theme::kInk.WithAlpha(0.55f)).Box().coversCanvas = true;
  AddRays(banner, 520, theme::ColorOf(currency));

  Object& plate = theme::Panel(banner, name + "-plate", At(kCentre, {0, -150}, {560, 80}));
  // Lets presses through, as the shade does.
  WidgetOf(plate).solid = false;
  animation.purchaseValue = theme::Heading(
      plate, name + "-text", "",
      {.place = Fill(Inset(16, 0)), .size = 48, .color = theme::ColorOf(currency), .align = kCentre});
  plate.Add<TweenOnEnable>().tween = plate.Add<Tween>();
  plate.Get<Tween>()->opacity = {0, 1};

  Image& prize =
      theme::Picture(banner, name + "-prize", At(kCentre, {0, 0}, {200, 200}), theme::IconOf(currency));
  animation.purchaseImage = prize;
  animation.purchaseImageParent = prize.Box();
  auto& flight = prize.Owner().Add<Tween>();
  // Shrinks the 200-unit prize to 200 * 0.16 = 32 units, the size of the counter's icon.
  flight.scale = {1, 0.16f};
  flight.seconds = 0.4f;
  animation.purchaseTween = flight;

  auto& aim = banner.Add<PurchaseAnimation>();
  aim.canvasRectTransform = WidgetOf(banner);
  // The goal of the flight is the box of the counter's text, not its icon.
  aim.purchaseIcon = counter.Box();
  aim.purchaseTween = flight;
  sounds::PlayWhenShown(banner, sounds::Get(sounds::Cue::Reward));
  banner.SetActive(false);
  return animation;
}

}  // namespace

void AddTopBar(Object& bar, MenuParts& parts) {
  auto& top = bar.Add<TopMenu>();
  parts.topMenu = top;
  // Read from parts now, so the energy manager, the popups and the main screen must be stored
  // there already.
  top.energyManger = parts.energyManager;
  top.popupManager = parts.popups;
  top.mainScreen = parts.mainScreen;

  AsRow(bar, {.gap = 12, .padding = Inset(12, 8)});
  theme::Block(bar, "top-bar-rule", BottomBand(2), theme::kLine);
  AddIdentity(bar, top);
  // Takes up the free width, which pushes the counters to the right end.
  Spacer(bar);
  ScreenManager& screens = *parts.screenManager;
  top.energyText = AddCounter(bar, "energy", Currency::Energy, MarketType::ENERGY, screens);
  AddEnergyPips(*top.energyText, top);
  top.goldText = AddCounter(bar, "gold", Currency::Gold, MarketType::GOLD, screens);
  top.cashText = AddCounter(bar, "cash", Currency::Cash, MarketType::CASH, screens);
  theme::IconButton(bar, "top-settings", "settings").onClick.Add(&top, &TopMenu::OnSettingButtonClick);
}

void AddRewardBanners(Object& parent, TopMenu& topMenu) {
  topMenu.goldPurchased = AddRewardBanner(parent, "gold-reward", Currency::Gold, *topMenu.goldText);
  topMenu.cashPurchased = AddRewardBanner(parent, "cash-reward", Currency::Cash, *topMenu.cashText);
}

}  // namespace content
