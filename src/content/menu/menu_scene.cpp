/*
 * Builds the whole menu scene: first a shell of canvases, panels, tab rail and top bar, then the
 * screens that fill it. MenuParts carries the references from step to step, so a step can use only
 * what earlier ones have stored there. The ScreenManager's fields are set as the panels and tabs
 * are made.
 */
#include "content/menu/menu_scene.h"

#include "content/lobby/lobby.h"
#include "content/market/market.h"
#include "content/menu/modal_popups.h"
#include "content/menu/shell.h"
#include "content/profile/profile.h"
#include "content/settings/settings.h"
#include "content/sounds/sounds.h"
#include "content/store/store.h"
#include "content/theme/theme.h"
#include "engine/scene/scenes.h"
#include "game/data/tag.h"

namespace content {
namespace {

// The backdrop is a canvas of its own, at depth 10 while the widgets are at 100, so a preview
// camera at 50 can draw models between the two. The panel is returned switched off, for others to
// fill.
Object& HiddenPanel(Object& canvas, std::string name, Insets margin) {
  Object& panel = Area(canvas, std::move(name), Fill(margin));
  theme::Backdrop(AddCanvas(panel, "menu-backdrop", kMenuBackdropDepth));
  panel.SetActive(false);
  return panel;
}

Object& AddTabRail(Object& canvas, ScreenManager& screens) {
  struct TabRow {
    const char *name, *label, *icon;
    // Names the ScreenManager field that the row's tab is stored in, so one loop can fill all
    // five.
    Ref<CustomToogle> ScreenManager::*field;
  };
  // In the order of ScreenManager::Tab.
  constexpr TabRow kTabs[] = {{"tab-home", "HOME", "home", &ScreenManager::homeToggle},
                              {"tab-profile", "PROFILE", "account", &ScreenManager::profileToggle},
                              {"tab-energy", "ENERGY", "flash", &ScreenManager::energyToggle},
                              {"tab-gold", "MARKET", "cart", &ScreenManager::goldToggle},
                              {"tab-settings", "SETTINGS", "tune", &ScreenManager::settingToggle}};

  Object& rail = theme::Panel(canvas, "tab-rail", LeftBand(kTabRailWidth, {.top = kTopBarHeight}),
                              theme::Surface::Strip);
  AsColumn(rail, {.gap = 4, .padding = Inset(12)});
  for (int number = 0; const TabRow& row : kTabs) {
    auto& tab = theme::Tab<CustomToogle>(rail, row.name, row.label,
                                         {.icon = row.icon, .align = Align::Start, .silent = true});
    // Counts from 0 for home to 4 for settings, so moving a row renumbers the tabs.
    tab.buttonNo = number++;
    tab.clickSound = sounds::Get(sounds::Cue::Tab);
    tab.onChanged.Add(&screens, [&screens, &tab] { screens.OnValueChange(tab); });
    tab.onTapped.Add(&screens, &ScreenManager::CloseOverlaidSettings);
    screens.*row.field = tab;
  }
  // Silently, because the handlers are attached by now, and OnValueChange would run before
  // AddPanels has made the home panel.
  screens.homeToggle->SetOnSilently(true);
  return rail;
}

void AddPanels(Object& canvas, MenuParts& parts) {
  constexpr Insets kBelowBar{.top = kTopBarHeight}, kBesideRail{.left = kTabRailWidth, .top = kTopBarHeight};
  ScreenManager& screens = *parts.screenManager;
  screens.StoreScreen = parts.storePanel = HiddenPanel(canvas, "store-panel", kBelowBar);
  screens.tabRow = AddTabRail(canvas, screens);
  screens.homeScreen = parts.homePanel = Area(canvas, "home-panel", Fill(kBelowBar));
  screens.playerProfileScreen = parts.profilePanel = HiddenPanel(canvas, "profile-panel", kBesideRail);
  screens.marketScreen = parts.marketPanel = HiddenPanel(canvas, "market-panel", kBesideRail);
  screens.settingPopUp = parts.settingsPanel = HiddenPanel(canvas, "settings-panel", kBesideRail);
  // It can lie over any other panel.
  theme::Block(*parts.settingsPanel, "settings-ground", Fill(), theme::kInk).Box().solid = true;
}

void AddEnergy(Object& scene, MenuParts& parts) {
  auto& energy = scene.AddChild("energy-manager").Add<EnergyManager>();
  energy.energyReduceAudioClip = sounds::Get(sounds::Cue::EnergySpent);
  // The handler keeps this pointer and not parts, which is a local of BuildShell and is gone by
  // the time energy runs out.
  CurrencyPopupManager* popups = parts.popups.Get();
  energy.onNotEnoughEnergy.Add(popups, [popups] { popups->EnablePopup(PopUpType::ENERGY); });
  parts.energyManager = energy;
}

// The order matters: AddEnergy needs the popups, AddTopBar copies the energy manager, popups and
// main screen out of parts, and AddRewardBanners reads the counters that AddTopBar made.
MenuParts BuildShell(Object& scene) {
  MenuParts parts{.scene = scene};
  sounds::AddClickSource(scene);
  sounds::AddMusic(scene.AddChild("music"), sounds::Cue::MenuMusic);
  parts.popups = AddModalPopups(scene);
  AddEnergy(scene, parts);

  Object& canvas = AddCanvas(scene, "menu", kMenuDepth);
  parts.screenManager = canvas.Add<ScreenManager>();
  parts.screenManager->screenType = ScreenType::MainScreen;
  parts.toggleScreen = canvas.Add<ToggleScreen>();
  AddPanels(canvas, parts);
  parts.mainScreen = parts.homePanel->Add<MainScreen>();

  Object& bar = theme::Panel(canvas, "top-bar", TopBand(kTopBarHeight), theme::Surface::Strip);
  bar.tag = Tag::TOP_MENU;
  AddTopBar(bar, parts);
  AddHomePanel(parts);
  // Depths 120 and 130 put this canvas and the next over the menu at 100 and under the modal
  // popups at 150.
  parts.overlays = AddCanvas(scene, "menu-overlays", kMenuDepth + 20);
  AddRewardBanners(AddCanvas(scene, "rewards", kMenuDepth + 30), *parts.topMenu);
  return parts;
}

void BuildScene(Object& scene) {
  MenuParts parts = BuildShell(scene);
  // One line for each family of screens.
  AddLobby(parts);
  AddProfilePanel(parts);
  AddNews(parts);
  AddMenuSettings(parts);
  AddMarket(parts);
  AddStore(parts);
}

}  // namespace

void RegisterMenuScene() { Scenes::Register(Constants::SCENE_PLAYER_PROFILE, BuildScene); }

}  // namespace content
