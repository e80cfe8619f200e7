/*
 * Builds the home panel: news and chat on the tab rail, the loadout along the bottom, the actions
 * on the right, and the canvases for popups. AddHomePanel is the way in and needs the main screen,
 * home panel and top menu in the parts to be set already. The helpers write widgets that change
 * later into MainScreen, and the news area and the mode buttons into the parts, for other code to
 * use. The content is built first and the popups after it, because the region list refers to the
 * region button.
 */
#include "content/menu/shell.h"
#include "content/theme/theme.h"
#include "game/ui/shell/menu_effects.h"

namespace content {
namespace {

using theme::kMargin;

constexpr float kRailInset = 12;
// The rail's width less the inset on both sides.
constexpr float kRailContent = kTabRailWidth - 2 * kRailInset;

// On the tab rail, below the tabs.
void AddNewsAndChat(Object& content, MenuParts& parts) {
  MainScreen* home = parts.mainScreen.Get();
  Object& column = Column(content, {.gap = 12}, At(kBottomLeft, Vec2(kRailInset), {kRailContent, 0}));
  // The area has a fixed square size, so the buttons below stay put whether or not there is news.
  // Its items gather at the lower end, next to the buttons.
  parts.newsArea = Area(column, "news", Sized(kRailContent, kRailContent));
  AsColumn(*parts.newsArea, {.gap = 8, .along = Align::End});
  Object& buttons = Row(column, {.gap = 8});
  theme::Button(buttons, "chat", "CHAT", {.place = Grow(), .icon = "message-text"})
      .onClick.Add(home, &MainScreen::OnChatScreenClicked);
  theme::IconButton(buttons, "help", "help").onClick.Add(home, &MainScreen::OnHelpScreenClicked);
}

void AddLoadout(Object& content, MainScreen& home) {
  constexpr const char* kSlots[] = {"PRIMARY", "SIDEARM", "GRENADE"};
  // The left inset clears the tab rail. The right one counts the margin twice: once for the gap at
  // the screen's edge beyond the actions, once for the gap between them and the loadout.
  Object& row = Row(content, {.gap = 12, .along = Align::Centre},
                    BottomBand(120, {kTabRailWidth + kMargin, 0, kHomeActionsWidth + 2 * kMargin, kMargin}));
  // The list decides the number of cards, and kSlots has three captions, so the list must not be
  // longer than three.
  for (size_t slot = 0; slot < home.weaponeContainerList.size(); ++slot) {
    auto& button = theme::Card(row, "loadout", {.place = Sized(208, 120)});
    // Each card calls the same handler, with no slot number, and the store button calls it too.
    button.onClick.Add(&home, &MainScreen::OnWeaponContainerClicked);
    Object& card = button.Owner();
    home.weaponeContainerList[slot] = {
        theme::Picture(card, "loadout-picture", Fill({12, 24, 12, 26})),
        theme::Heading(card, "loadout-name", "", {.place = BottomBand(32, {12, 0, 12, 4}), .size = 26})};
    theme::Caption(card, "loadout-slot", kSlots[slot], {.place = TopBand(24, {12, 6, 12, 0})});
  }
}

void AddVideoOffers(Object& parent, MainScreen& home) {
  struct Offer {
    const char *name, *icon;
    RewardType reward;
  };
  constexpr Offer kOffers[] = {{"video-energy", "energy", RewardType::Energy},
                               {"video-gold", "gold", RewardType::Gold},
                               {"video-cash", "cash", RewardType::Cash}};
  Object& panel = theme::Panel(parent, "video-offers", TopBand(104), theme::Surface::Glass);
  theme::Caption(panel, "video-offers-title", "WATCH A VIDEO AND EARN",
                 {.place = TopBand(28, {12, 6, 12, 0}), .color = theme::kText});
  Object& row = Row(panel, {.gap = 8}, BottomBand(56, Inset(12)));
  for (const Offer& offer : kOffers) {
    auto& button = theme::Card(row, offer.name, {.place = Grow()});
    // The offer is captured by value because kOffers is local and gone when a button is pressed.
    // The main screen is captured by reference and has to outlive the buttons.
    button.onClick.Add(&home, [&home, offer] { home.ShowRewradVideoAd(static_cast<int>(offer.reward)); });
    theme::Icon(button.Owner(), "video-play", "play", At(kCentre, {-18, 0}, {26, 26}), theme::kMuted);
    theme::Icon(button.Owner(), "video-reward", offer.icon, At(kCentre, {14, 0}, {32, 32}));
  }
}

void AddRegionButton(Object& row, MainScreen& home) {
  // The socket keeps its 132 by 72 in the row even while the button inside is switched off.
  // Otherwise the growing store button would spread into the gap.
  Object& socket = Area(row, "region-socket", Sized(132, 72));
  auto& button = theme::Button(socket, "region", "-", {.place = Fill(), .icon = "earth"});
  button.onClick.Add(&home, &MainScreen::ToogleAllRegions);
  home.selectRegionButton = button.Owner();
  // The label reads "-" until a region is written to it.
  home.currentRegion = button.label;

  Object& lamp = theme::Block(button.Owner(), "region-lamp", At(kTopRight, {-8, -8}, {10, 10}), theme::kGood,
                              {.size = 5, .round = true})
                     .Owner();
  auto& pulse = lamp.Add<LerpCanvasAlpha>();
  pulse.minAlpha = 0.3f;
  pulse.speed = 1.5f;
  home.regionAnimation = lamp;
}

void AddActions(Object& content, MenuParts& parts) {
  MainScreen& home = *parts.mainScreen;
  Object& side = Area(content, "home-actions", RightBand(kHomeActionsWidth, Inset(kMargin)));
  Tween& entrance = side.Add<Tween>();
  // The column slides in from 32 to the right and ends at its laid-out place. Both ends are read
  // from the widget, so a change to the area above needs none here.
  entrance.position = {WidgetOf(side).place.position + Vec2(32, 0), WidgetOf(side).place.position};
  entrance.opacity = {0, 1};
  entrance.seconds = 0.3f;
  home.startTween = side.AddChild("home-entrance");
  // The child serves as a trigger: enabling it plays the tween on the side column. It is therefore
  // switched off below until the entrance is wanted.
  home.startTween->Add<TweenOnEnable>().tween = entrance;
  home.startTween->SetActive(false);
  AddVideoOffers(side, home);

  // Fills the same area as the video offers but gathers its buttons at the lower end, so the two
  // stay apart.
  Object& column = Column(side, {.gap = 12, .along = Align::End}, Fill());
  auto& set = column.Add<ToggleSet>();
  // The four mode buttons exclude one another, and without this one of them would have to be on at
  // all times.
  set.allowsNone = true;
  parts.quickMatch = theme::MainButton<CustomToogle>(
      column, "quick-match", "QUICK MATCH",
      {.place = Sized(0, 104), .icon = "play", .textSize = 52, .align = Align::Start, .set = set});
  // Gives the three smaller entries one look and puts them in the same set as quick match.
  const auto entry = [&](const char* name, const char* label, const char* icon) -> CustomToogle& {
    return theme::Button<CustomToogle>(
        column, name, label,
        {.place = Sized(0, 64), .icon = icon, .textSize = 32, .align = Align::Start, .set = set});
  };
  parts.gameList = entry("game-list", "GAME LIST", "format-list-bulleted");
  parts.createRoom = entry("create-room", "CREATE ROOM", "plus-box");
  parts.privateRoom = entry("private-room", "PRIVATE ROOM", "lock");

  Object& row = Row(column, {.gap = 12}, Sized(0, 72));
  theme::Button(row, "store", "STORE", {.place = Grow(1, {0, 72}), .icon = "rifle", .textSize = 36})
      .onClick.Add(&home, &MainScreen::OnWeaponContainerClicked);
  AddRegionButton(row, home);
}

}  // namespace

void AddHomePanel(MenuParts& parts) {
  MainScreen& home = *parts.mainScreen;
  home.screenType = ScreenType::HomeScreen;
  home.popUpManger = parts.popups;
  AddHomeStage(*parts.homePanel);

  Object& content = Area(*parts.homePanel, "home-content");
  AddNewsAndChat(content, parts);
  AddLoadout(content, home);
  AddActions(content, parts);
  // Rail buttons, loadout and actions are all below this object, so one switch brings them up
  // together.
  content.SetActive(false);
  home.mainScreenContainer = content;

  parts.homePopups = AddCanvas(*parts.homePanel, "home-popups", kMenuDepth + 10);
  // Notices lie 5 above the popups and cover them. Both canvases hang on the home panel, not on
  // the content, so they can show while the content is off.
  AddHomePopups(AddCanvas(*parts.homePanel, "home-notices", kMenuDepth + 15), home, *parts.topMenu);
}

}  // namespace content
