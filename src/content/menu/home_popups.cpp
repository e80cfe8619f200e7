/*
 * Builds the region list, the starter pack, the level-up notice and the unlocked-item popup, and
 * stores each in the main screen. AddHomePopups makes them in turn; all but the region list end
 * switched off and wait to be shown. The starter pack reads weapons, gold and cash while it is
 * built, so the player's data must be loaded first. AddRays supplies the turning light behind two
 * of them and can be used from outside.
 */
#include "content/menu/shell.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/widgets/figure.h"
#include "game/data/data_manager.h"
#include "game/network/region_panels.h"
#include "game/ui/shell/level_up.h"
#include "game/ui/shell/menu_effects.h"

namespace content {
namespace {

using theme::Currency;

// Built active: the home panel starts by toggling it.
Object& RegionList(Object& parent, MainScreen& home) {
  // Names go by position: entry 0 belongs to kRegions[0], and so on. One name too many does not
  // compile, but one too few does and leaves a null pointer at the end.
  constexpr const char* kNames[kRegions.size()] = {"Europe",    "US East", "Asia",          "Japan",
                                                   "Australia", "Canada",  "South America", "US West"};
  Object& popup = theme::Popup(parent, "regions", {.title = "REGION"});
  auto& closer = popup.Add<HideRegionsOnTouch>();
  // The region button must exist by now; AddHomePanel sees to that by adding the actions before
  // the popups.
  closer.gameObjectToShow = home.selectRegionButton;
  theme::CloseButton(popup).onClick.Add(&closer, &HideRegionsOnTouch::ShowSelectedRegion);
  theme::Paragraph(popup, "regions-note", "The nearest plays best. The numbers are players online.",
                   {.color = theme::kMuted});

  Object& grid = Grid(popup, {.gap = 12, .cell = {0, 64}, .columns = 2});
  grid.Add<DontHideOnTouch>();
  auto& set = grid.Add<ToggleSet>();
  auto& statistics = popup.Add<RegionManager>();
  for (int index = 0; index < std::ssize(kRegions); ++index) {
    const std::string code(kRegions[index].text);
    auto& choice = theme::Card<CustomToogle>(grid, "region-" + code, {.set = set});
    // The same index ties the button number, the name, the region code and the slot in the
    // statistics together.
    choice.buttonNo = index;
    choice.buttonName =
        theme::Label(choice.Owner(), "region-name", kNames[index], {.place = Fill({16, 0, 112, 0})});
    choice.selected = theme::kAccent;
    choice.unSelected = theme::kText;
    auto& count = choice.Owner().Add<RegionDataUI>();
    count.regionCode = kRegions[index].code;
    // The region's code stands here until a count is written over it.
    count.noPlayerInRegion = theme::Heading(
        choice.Owner(), "region-players", code,
        {.place = RightBand(96, {.right = 16}), .size = 28, .align = kMidRight, .markup = true});
    statistics.regionDataUI[index] = count;
    // The reference names the component on the card, not a variable of the loop, so it stays valid
    // after the loop as long as the card exists.
    choice.onChanged.Add(&home, [&home, &choice] { home.UpdateRegion(choice); });
    // Added in index order, so a list that starts empty keeps the order of kRegions.
    home.regionsToogle.push_back(choice);
  }
  return popup;
}

void Gift(Object& grid, Sprite picture, std::string text, Color color = theme::kText) {
  Object& card = theme::Panel(grid, "starter-gift", {}, theme::Surface::Card);
  theme::Picture(card, "starter-gift-picture", Fill({16, 12, 16, 44}), std::move(picture));
  theme::Heading(card, "starter-gift-name", std::move(text),
                 {.place = BottomBand(36, Inset(8, 4)), .size = 28, .color = color, .align = kCentre});
}

// It shows what the account was opened with.
Object& StarterPack(Object& parent, MainScreen& home) {
  const DataManager& hub = *DataManager::instance();
  Object& popup = theme::Popup(parent, "starter-pack", {.title = "STARTER PACK", .width = 720});
  theme::Paragraph(popup, "starter-note",
                   "Welcome to Dunmere, soldier. This should get you through your first day.");
  Object& grid = Grid(popup, {.gap = 12, .cell = {0, 136}, .columns = 3});
  // The list can hold null for a slot without a weapon, and such a slot gets no card. Two weapons
  // make four cards with gold and cash, so the last one starts a second row of three.
  for (const auto* weapon : hub.playerData.CurrentWeaponList()) {
    if (weapon)
      Gift(grid, hub.objectManager.GetSprite(TypeOfList::MainScreen, weapon->ItemName),
           weapon->ItemDisplatName);
  }
  // The amounts are turned into text once, here, so later changes to the profile do not show in
  // this popup.
  Gift(grid, theme::IconOf(Currency::Gold), fmt::format("{} GOLD", hub.playerProfile.gold), theme::kGold);
  Gift(grid, theme::IconOf(Currency::Cash), fmt::format("{} CASH", hub.playerProfile.cash), theme::kCash);

  // Silent leaves out the usual click, since this button has the reward sound of its own.
  auto& claim = theme::MainButton<CustomButton>(popup, "claim-starter", "CLAIM",
                                                {.place = Sized(0, 72), .textSize = 40, .silent = true});
  claim.clickSound = sounds::Get(sounds::Cue::Reward);
  claim.onClick.Add(&home, &MainScreen::OnStarterClaim);
  popup.SetActive(false);
  return popup;
}

Object& LevelUpNotice(Object& parent, MainScreen& home, TopMenu& topMenu) {
  Object& notice = Area(parent, "level-up");
  auto& levelUp = notice.Add<NewLevelUp>();
  levelUp.mainScreen = home;
  levelUp.topMenu = topMenu;
  levelUp.fanfare = sounds::Get(sounds::Cue::LevelUp);
  theme::Dimmer(notice, "level-up-dimmer");

  // The group is apart from the dimmer, so the entrance effect moves the title and the badge but
  // not the dark background.
  Object& group = Area(notice, "level-up-group");
  theme::PopIn(group);
  AddRays(group, 680, theme::kGold);
  theme::Heading(group, "level-up-title", "LEVEL UP",
                 {.place = At(kCentre, {0, 190}, {640, 112}), .size = 112, .align = kCentre, .shadow = true});
  levelUp.rankImage =
      theme::Picture(group, "level-up-badge", At(kCentre, {0, 0}, {208, 208}), theme::IconSprite("rank"));
  // The badge swells by a tenth and its depth stays at 1.
  auto& pulse = levelUp.rankImage->Owner().Add<LerpTransform>();
  pulse.lerpType = LerpType::SCALE;
  pulse.toValue = {1.1f, 1.1f, 1};
  pulse.speed = 0.4f;
  levelUp.rankText = theme::Heading(group, "level-up-rank", "",
                                    {.place = At(kCentre, {0, -170}, {800, 64}),
                                     .size = 56,
                                     .color = theme::kGold,
                                     .align = kCentre,
                                     .shadow = true});
  notice.SetActive(false);
  return notice;
}

// Grows from nothing to full size in 0.3 seconds, passing full size slightly before it settles.
// The tween is returned so that the popup's component can hold it.
Tween& GrowIn(Object& object) {
  auto& tween = object.Add<Tween>();
  tween.scale = {0, 1};
  tween.seconds = 0.3f;
  tween.pace = Tween::Pace::Overshooting;
  return tween;
}

Object& UnlockPopup(Object& parent, MainScreen& home) {
  Object& popup = theme::Popup(parent, "unlocked", {.title = "NEW IN THE STORE"});
  auto& screen = popup.Add<UnLockScreen>();
  screen.mainScreen = home;
  // No object to bring back is set here, unlike in the region list.
  popup.Add<HideRegionsOnTouch>();

  Object& well = theme::Panel(popup, "unlocked-well", Sized(0, 256), theme::Surface::Well);
  // The rays are 640 across and the well only 256 high, so without clipping they would spill over
  // the popup.
  WidgetOf(well).clips = true;
  AddRays(well, 640, theme::kAccent);
  screen.itemImage = theme::Picture(well, "unlocked-picture", Fill(Inset(24, 16)));
  screen.imageTween = GrowIn(screen.itemImage->Owner());
  screen.itemName =
      theme::Heading(popup, "unlocked-name", "", {.place = Sized(0, 48), .size = 44, .align = kCentre});
  screen.nameTween = GrowIn(screen.itemName->Owner());

  Object& buttons = Row(popup, {.gap = 16});
  // The component is added to the popup, not to the button, so that it is the popup that closes.
  theme::Button(buttons, "popup-close", "LATER", {.place = Grow()})
      .onClick.Add(&popup.Add<DeactivateGameObject>(), &DeactivateGameObject::Deactivate);
  theme::MainButton(buttons, "unlocked-show", "SHOW ME", {.place = Grow()})
      .onClick.Add(&screen, &UnLockScreen::OnShowMeClicked);
  popup.SetActive(false);
  return popup;
}

// Draws 4 x 12 = 48 white triangles. Near the hub a point lies under four layers, which adds up to
// 1 - 0.91^4, about 0.31; near the tips a single layer of 0.09 is left.
Sprite RaysSprite() {
  constexpr int kRays = 12;
  constexpr Vec2 kHub{50, 50};
  Figure figure(Vec2(100));
  // Short rays over long ones, so that the light thins out.
  for (const float reach : {50.f, 42.f, 34.f, 26.f}) {
    // A triangle from the hub, about 14 degrees wide. With a ray every 30 degrees, some 16 degrees
    // stay dark between two. The longest reach of 50 equals the distance from hub to edge, so no
    // turned ray leaves the figure.
    const Path ray = Path::Polygon(
        {kHub, kHub - Vec2(reach * 0.12f, reach * 0.99f), kHub - Vec2(-reach * 0.12f, reach * 0.99f)});
    for (int index = 0; index < kRays; ++index)
      figure.Fill(ray.Turned(360.f * index / kRays, kHub), {1, 1, 1, 0.09f});
  }
  return figure.ToSprite();
}

}  // namespace

Object& AddRays(Object& parent, float size, Color color) {
  // Drawn at the first call and shared by all later ones. The rays are white so that each caller's
  // colour can tint them.
  static const Sprite kSprite = RaysSprite();
  Image& rays = theme::Picture(parent, "rays", At(kCentre, {0, 0}, Vec2(size)), kSprite);
  rays.color = color;
  rays.Owner().Add<LoadingAnimation>().speed = -14;
  return rays.Owner();
}

// The region list has to stay active after this, because the home panel starts by toggling it.
void AddHomePopups(Object& parent, MainScreen& home, TopMenu& topMenu) {
  home.selectRegionPopup = RegionList(parent, home);
  home.starterPack = StarterPack(parent, home);
  home.levelUp = LevelUpNotice(parent, home, topMenu);
  home.unlockItem = UnlockPopup(parent, home);
}

}  // namespace content
