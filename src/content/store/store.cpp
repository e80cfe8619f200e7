/*
 * Builds the store's five screens and links them with one another, with the two 3D stages and with
 * the menu's ToggleScreen. Each screen is a component on its own area of the store panel, starts
 * hidden, and has its buttons bound to its own methods. The weapon and accessory screens share one
 * stage, the character and wearables screens the other. AddStore sets the order: models and stages
 * first, since the screens keep references to them, then the screens, then the links between them,
 * and last the StoreScreenManager.
 */
#include "content/store/store.h"

#include "content/kit/patterns.h"
#include "content/menu/menu_parts.h"
#include "content/sounds/sounds.h"
#include "content/store/previews.h"
#include "content/store/store_parts.h"
#include "engine/render/camera.h"
#include "game/data/tag.h"
#include "game/ui/store/character_screens.h"
#include "game/ui/store/modal_rotation.h"
#include "game/ui/store/weapon_screens.h"

namespace content {
namespace {

using theme::kMargin;
using theme::kThumb;

// The header row starts kStoreEdge from the top and is kThumb high, so content placed from here
// down does not run under it.
constexpr float kHeaderBottom = kStoreEdge + kThumb;
// The details panel's width with a margin on either side; used as a right inset, it keeps the
// header and the preview clear of the panel.
constexpr float kBesideDetails = kDetailsWidth + 2 * kMargin;
constexpr float kWideTile = 208, kNarrowTile = 160;

// The screen's Owner() is the new area, and the other helpers use it as the page to put their
// widgets on.
template <class Screen>
Screen& AddScreen(MenuParts& parts, const char* name, ScreenType type) {
  auto& screen = Area(*parts.storePanel, name).Add<Screen>();
  screen.screenType = type;
  screen.SetScreen(false);
  return screen;
}

// The back button, in a row for a title or the tabs.
Object& AddHeader(UIScreen& screen) {
  Object& row = Row(screen.Owner(), {.gap = 4}, TopBand(kThumb, {kMargin, kStoreEdge, kBesideDetails, 0}));
  theme::IconButton(row, "back", "arrow-left").onClick.Add(&screen, &UIScreen::OnBackBtnClick);
  Spacer(row, Sized(12));
  return row;
}

template <class Screen>
CustomToogle& AddTab(Object& header, Screen& screen, const char* name, const char* label,
                     void (Screen::*open)()) {
  auto& tab = theme::Tab<CustomToogle>(header, name, label, {.place = Sized(140), .silent = true});
  tab.clickSound = sounds::Get(sounds::Cue::Tab);
  // The event comes for switching off as well as on. Without the test, the tab being left would
  // open its own shelf again.
  tab.onChanged.Add(&screen, [&screen, open](bool on) {
    if (on) (screen.*open)();
  });
  return tab;
}

// A pool of light on the backdrop, for dark models to stand out against.
void AddGlow(Object& screen) {
  // Static, so the screens with a showroom share one texture. The light weakens with the distance
  // from the middle and runs out at 0.5, where the square's edges are nearest, so no outline
  // shows.
  static const Sprite kGlow{Texture::Lazy(128, 128, [] {
    return Painted(128, [](Vec2 point) { return Grey(1, Fade(0.5f, 0, glm::length(point - 0.5f))); });
  })};
  // One step above the menu's backdrop in depth, so that the light falls on the backdrop.
  Object& canvas = AddCanvas(screen, "store-light", kMenuBackdropDepth + 1);
  Image& glow = theme::Picture(canvas, "store-glow", Fill({-120, -16, kBesideDetails - 144, 16}), kGlow);
  glow.fit = Image::Fit::Stretch;
  glow.color = theme::kMuted.WithAlpha(0.62f);
}

// Returns the widget that the model is seen in and dragged by.
Object& AddShowroom(ShelfScreen& screen, Object& stage, float top) {
  screen.stage = stage;
  screen.purchaseSound = sounds::Get(sounds::Cue::Purchase);
  screen.equipSound = sounds::Get(sounds::Cue::Equip);
  AddGlow(screen.Owner());
  // Leaves out the details panel on the right and the shelf below. The model is fitted to this
  // rectangle, so neither of them covers it.
  Object& area = Area(screen.Owner(), "preview", Fill({kMargin, top, kBesideDetails, kShelfHeight}));
  area.Add<ModalDragArea>();
  return area;
}

// Used by two screens on the same stage. Each has its own preview area that moves the one stand,
// which works because an area reports only while it shows.
Object& ShowWeapons(ShelfScreen& screen, const WeaponStage& stage) {
  Object& area = AddShowroom(screen, *stage.root, kHeaderBottom);
  // The stage is captured by value, because the function is called long after the WeaponStage in
  // AddStore is gone.
  FramePreview(area, kWeaponSubject,
               [stage](Vec3 point) { stage.stand->SetPosition(stage.camera->ViewportToWorld(point)); });
  return area;
}

void AddDragHint(Object& area) {
  Object& row = Row(area, {.gap = 8}, At(kBottomLeft, {0, kStoreEdge}, {0, 28}));
  theme::Icon(row, "drag-icon", "rotate-3d", Sized(24, 24), theme::kMuted);
  theme::Caption(row, "drag-hint", "DRAG TO TURN");
}

// Unlike ShowWeapons, this moves nothing. The screen receives the character and the camera once
// and the viewport point every frame, and keeps them in its own fields.
void ShowCharacter(FittingRoomScreen& screen, const CharacterStage& stage, PreviewSubject subject,
                   float top) {
  screen.modal = stage.character;
  screen.fullBoayCamear = stage.camera;
  Object& area = AddShowroom(screen, *stage.root, top);
  FramePreview(area, subject, [&screen](Vec3 point) { screen.modalPositionAccordingToCamera = point; });
  AddDragHint(area);
}

WeaponScreen& AddWeaponScreen(MenuParts& parts, const WeaponStage& stage) {
  auto& screen = AddScreen<WeaponScreen>(parts, "weapon-screen", ScreenType::WeaponStore);
  Object& page = screen.Owner();
  ShowWeapons(screen, stage);
  // The five shelves lie in the same band at the bottom and all start inactive, so no more than
  // one should be open at a time.
  screen.pistolScroll = AddShelfOf<GunScrollableItem>(page, kWideTile);
  screen.rifelScroll = AddShelfOf<GunScrollableItem>(page, kWideTile);
  screen.grenadeScroll = AddShelfOf<GrenadeScrollableItem>(page, kWideTile);
  screen.sniperScroll = AddShelfOf<GunScrollableItem>(page, kWideTile);
  screen.SMGScroll = AddShelfOf<GunScrollableItem>(page, kWideTile);

  Object& header = AddHeader(screen);
  // ToggleScreen receives the page and all five tabs; the screen itself is given only the pistol
  // tab.
  ToggleScreen& links = *parts.toggleScreen;
  links.weaponScreen = page;
  links.pistolToggle = screen.pistoltoggle =
      AddTab(header, screen, "store-pistol", "PISTOL", &WeaponScreen::OnPistolBtnClick);
  links.rifleToggle = AddTab(header, screen, "store-rifle", "RIFLE", &WeaponScreen::OnRifelBtnClick);
  links.grenadeToggle = AddTab(header, screen, "store-grenade", "GRENADE", &WeaponScreen::OnGrenadeBtnClick);
  links.sniperToggle = AddTab(header, screen, "store-sniper", "SNIPER", &WeaponScreen::OnSniperBtnClick);
  links.smgToggle = AddTab(header, screen, "store-smg", "SMG", &WeaponScreen::OnSmgBtnClick);

  // Guns and grenades have separate panels, since their stats differ, but both buy buttons call
  // the same handler.
  GunDescriptionPop& gun = AddGunDetails(page, Tag::GUN_DETAILS);
  gun.buyBtn->onClick.Add(&screen, &WeaponScreen::OnBuyBtnClick);
  AddExtraButton(gun, "upgrade", "UPGRADE", "wrench").onClick.Add(&screen, &WeaponScreen::OnUpgradeBtnClick);
  screen.gunDescriptionPopup = gun.Owner();
  GrenadeDescriptionPop& grenade = AddGrenadeDetails(page);
  grenade.buyBtn->onClick.Add(&screen, &WeaponScreen::OnBuyBtnClick);
  screen.grenadeDescriptionPopup = grenade.Owner();
  return screen;
}

WeaponeCoustomizationScreen& AddAccessoryScreen(MenuParts& parts, const WeaponStage& stage) {
  using Screen = WeaponeCoustomizationScreen;
  // One row per kind of accessory: the tab's object name, its label and the method that opens its
  // shelf. The order of the rows is the order of the tabs on screen.
  constexpr std::tuple<const char*, const char*, void (Screen::*)()> kTabs[] = {
      {"store-silencer", "SILENCER", &Screen::OnMuzzelBtnClick},
      {"store-scope", "SCOPE", &Screen::OnScopeBtnClick},
      {"store-bullet", "AMMO", &Screen::OnBulletBtnClick},
      {"store-skin", "SKIN", &Screen::OnTextureBtnClick},
      {"store-laser", "LASER", &Screen::OnTacDeviceBtnClick}};
  auto& screen = AddScreen<Screen>(parts, "accessory-screen", ScreenType::WeaponCustomization);
  Object& area = ShowWeapons(screen, stage);
  AddDragHint(area);
  // Belongs to the preview area rather than the page, so it is placed within the space left beside
  // the details panel.
  screen.gunName = theme::Title(area, "gun-title", "", {.place = TopBand(40, {.top = 16})});

  Object& header = AddHeader(screen);
  for (size_t kind = 0; const auto& [name, label, open] : kTabs) {
    ScrollableList& list = AddShelfOf<GunAccessoriesScrollableItem>(screen.Owner(), kWideTile);
    // The row's number is the index into screen.tabs, from 0 for SILENCER to 4 for LASER, so
    // reordering the table changes which entry is which. A row more than tabs can hold makes at()
    // throw.
    screen.tabs.at(kind++) = {AddTab(header, screen, name, label, open), list};
  }
  // The same kind of panel as on the weapon screen; the different tag keeps the two apart.
  GunDescriptionPop& popup = AddGunDetails(screen.Owner(), Tag::CUSTOME_GUN_DETAILS);
  popup.buyBtn->onClick.Add(&screen, &Screen::OnUnlockBtnClick);
  AddExtraButton(popup, "remove", "REMOVE", "close").onClick.Add(&screen, &Screen::OnRemoveBtnClick);
  return screen;
}

// Stacks the dance controls and the way to the wearables at the bottom right, one margin above the
// shelf and as wide as the details panel.
void AddCharacterButtons(CharacterScreen& screen) {
  Object& column = Column(screen.Owner(), {.gap = 12},
                          At(kBottomRight, {-kMargin, kShelfHeight + kMargin}, {kDetailsWidth, 0}));
  Object& dances = Row(column, {.gap = 4}, Sized(0, kThumb));
  theme::IconButton(dances, "dance-previous", "chevron-left")
      .onClick.Add(&screen, &CharacterScreen::ModalAnimationPreviousBtnClick);
  Button& dance = theme::Button(dances, "dance", "HAPPY", {.place = Grow(), .icon = "music-note"});
  dance.onClick.Add(&screen, &CharacterScreen::OnChangeAnimationBtnClick);
  // The button's label doubles as the field for the dance's name, so "HAPPY" is just its first
  // text.
  screen.characterModeText = dance.label;
  theme::IconButton(dances, "dance-next", "chevron-right")
      .onClick.Add(&screen, &CharacterScreen::ModalAnimationNextBtnClick);
  theme::Button(column, "store-wearables", "JACKETS AND MASKS",
                {.place = Sized(0, 64), .icon = "armour", .textSize = 32})
      .onClick.Add(&screen, &CharacterScreen::OnWearablesBtnClick);
}

CharacterScreen& AddCharacterScreen(MenuParts& parts, const CharacterStage& stage) {
  auto& screen = AddScreen<CharacterScreen>(parts, "character-screen", ScreenType::CharacterStore);
  // The subject reaches from 0.92 - 1.1 = -0.18 m to 2.02 m, which takes in the podium below the
  // feet. A top of 0 lets the preview use the header's height too.
  ShowCharacter(screen, stage, {{1.6f, 2.2f}, 0.92f}, 0);
  screen.characterScroll = AddShelfOf<CharacterScrollableItem>(screen.Owner(), kNarrowTile);
  theme::Title(AddHeader(screen), "store-title", "CHARACTERS");
  AddWearableDetails(screen.Owner(), Tag::CHARACTER_DETAILS)
      .buyBtn->onClick.Add(&screen, &CharacterScreen::OnBuyBtnClick);
  AddCharacterButtons(screen);
  parts.toggleScreen->characterScreen = screen.Owner();
  return screen;
}

// Shows the same character stage from closer up: the subject is 1.2 m high around 1.36 m, so it
// reaches from 0.76 m to 1.96 m, and its area starts below the header with the tabs.
CharacterCoistomizationScreen& AddWearablesScreen(MenuParts& parts, const CharacterStage& stage) {
  using Screen = CharacterCoistomizationScreen;
  auto& screen = AddScreen<Screen>(parts, "wearables-screen", ScreenType::CharacterCustomaiztion);
  Object& page = screen.Owner();
  // From the hips up; the shelf hides the legs.
  ShowCharacter(screen, stage, {{1.2f, 1.2f}, 1.36f}, kHeaderBottom);
  screen.jacketScroll = AddShelfOf<CharacterCustomizationScrollableItem>(page, kNarrowTile);
  screen.maskScroll = AddShelfOf<CharacterCustomizationScrollableItem>(page, kNarrowTile);

  Object& header = AddHeader(screen);
  ToggleScreen& links = *parts.toggleScreen;
  links.characterCustomizeScreen = page;
  // The screen keeps its first tab for itself, just as the weapon screen keeps the pistol tab.
  links.armorToggle = screen.armourBtn =
      AddTab(header, screen, "store-jacket", "JACKET", &Screen::OnArmourBtnClick);
  links.maskToggle = AddTab(header, screen, "store-mask", "MASK", &Screen::OnMaskBtnClick);
  AddWearableDetails(page, Tag::CHARACTER_CUSTOMIZATION_DETAILS)
      .buyBtn->onClick.Add(&screen, &Screen::OnBuyBtnClick);
  return screen;
}

// What a door on the front screen shows. The name is used for the card's object, not as visible
// text.
struct Department {
  const char *name, *title, *note;
  Sprite picture;
};

Button& AddDoor(Object& row, const Department& department) {
  Button& door = theme::Card(row, department.name, {.place = Sized(560, 488), .color = theme::kSteel});
  Object& card = door.Owner();
  theme::Picture(card, "department-picture", Fill({24, 12, 24, 120}), department.picture);
  theme::Block(card, "department-line", BottomBand(3, {24, 0, 24, 117}), theme::kAccent);
  door.label = theme::Heading(card, "department-title", department.title,
                              {.place = BottomBand(60, {24, 0, 80, 48}), .size = 56});
  theme::Label(card, "department-note", department.note,
               {.place = BottomBand(28, {24, 0, 80, 20}), .color = theme::kMuted});
  theme::Icon(card, "department-arrow", "chevron-right", At(kBottomRight, {-20, 32}, {56, 56}),
              theme::kAccent);
  return door;
}

// Needs no stage, as its two doors carry still pictures. These are made during this call if
// nothing asked for them before.
MainStoreScreen& AddFrontScreen(MenuParts& parts) {
  auto& screen = AddScreen<MainStoreScreen>(parts, "store-front", ScreenType::Store);
  theme::Title(AddHeader(screen), "store-title", "STORE");
  Object& row = Row(screen.Owner(), {.gap = kMargin, .along = Align::Centre}, Fill({.top = kHeaderBottom}));
  AddDoor(row, {"store-weapons", "WEAPONS", "Guns, grenades and accessories", ArmouryPicture()})
      .onClick.Add(&screen, &MainStoreScreen::OnWeaponsBtnClick);
  AddDoor(row, {"store-characters", "CHARACTERS", "Soldiers, jackets and masks", LineUpPicture()})
      .onClick.Add(&screen, &MainStoreScreen::OnCharacterBtnClick);
  parts.toggleScreen->storeMainScreen = screen.Owner();
  return screen;
}

}  // namespace

// Call once, with the scene, store panel, toggle links and main screen already present in parts.
void AddStore(MenuParts& parts) {
  RegisterStoreModels();
  const WeaponStage weaponStage = AddWeaponStage(*parts.scene);
  // The scene must already have a child named "music" with a SoundSource, as both lookups are
  // dereferenced here.
  const CharacterStage characterStage =
      AddCharacterStage(*parts.scene, *parts.scene->FindChild("music")->Get<SoundSource>());

  MainStoreScreen& front = AddFrontScreen(parts);
  WeaponScreen& weapons = AddWeaponScreen(parts, weaponStage);
  WeaponeCoustomizationScreen& accessories = AddAccessoryScreen(parts, weaponStage);
  CharacterScreen& characters = AddCharacterScreen(parts, characterStage);
  CharacterCoistomizationScreen& wearables = AddWearablesScreen(parts, characterStage);

  // Each previousScreen is one step up: the front screen for weapons and characters, the character
  // screen for wearables. The accessory screen is given the weapon screen through its own field
  // instead.
  weapons.previousScreen = characters.previousScreen = front.Owner();
  front.weaponScreen = weapons.Owner();
  front.characterScreen = wearables.previousScreen = characters.Owner();
  weapons.weaponCustomizationScreen = accessories;
  accessories.weaponScreen = weapons;
  characters.wearablesScreen = wearables.Owner();

  auto& manager = parts.storePanel->Add<StoreScreenManager>();
  // The front screen is named separately and is not in screenList, which holds the other four.
  manager.mainScreen = front.Owner();
  manager.screenList = {weapons.Owner(), accessories.Owner(), characters.Owner(), wearables.Owner()};
  // Init waits until the main screen has started; by then every screen and link above is in place.
  parts.mainScreen->onStarted.Add(&manager, &StoreScreenManager::Init);
}

}  // namespace content
