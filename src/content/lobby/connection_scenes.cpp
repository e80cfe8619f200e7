/*
 * Builds the screens shown around a connection and registers the scenes among them by name.
 * Registration hands over builders, which fill an empty scene object when they are called. The
 * scenes with a picture share TitleCanvas and, where the player has to wait, WaitingBar. The
 * connecting overlay is no scene but a hidden popup in the menu, and the main screen's
 * onConnecting leads to its ShowLoading.
 */
#include "content/lobby/lobby.h"
#include "content/lobby/lobby_parts.h"
#include "content/menu/modal_popups.h"
#include "content/screens/title_art.h"
#include "content/sounds/sounds.h"
#include "engine/scene/scenes.h"
#include "game/network/loading_scenes.h"
#include "game/network/region_panels.h"
#include "game/network/web_room_list.h"
#include "game/network/welcome_screen.h"

namespace content {
namespace {

using theme::kMargin;

// The title picture with the game's name, on a canvas of its own.
Object& TitleCanvas(Object& scene) {
  Object& canvas = AddCanvas(scene, "title");
  theme::Picture(canvas, "title-picture", Fill(), DocksAtSunset()).fit = Image::Fit::Cover;
  theme::Picture(canvas, "wordmark", At(kTopLeft, {64, -96}, {480, 96}), Wordmark());
  return canvas;
}

// Returns the bar so that a caller can go on with it: map loading adds a cancel button to the row,
// the welcome screen hides the bar at first.
Object& WaitingBar(Object& canvas, std::string text) {
  Object& bar = theme::Panel(canvas, "loading-bar", BottomBand(104), theme::Surface::Strip);
  AsRow(bar, {.gap = 16, .padding = Inset(64, kMargin)});
  theme::Spinner(bar, "loading-spinner", Sized(48, 48));
  theme::Heading(bar, "loading-text", std::move(text), {.place = Grow(), .size = 40});
  return bar;
}

void BuildMapLoading(Object& scene) {
  sounds::AddClickSource(scene);
  Object& canvas = TitleCanvas(scene);
  auto& loading = canvas.Add<LoadingMapScene>();
  loading.popUpManager = AddModalPopups(scene);
  theme::Button(WaitingBar(canvas, "JOINING THE MATCH"), "loading-cancel", "CANCEL",
                {.place = Sized(200, 56)})
      .onClick.Add(&loading, &LoadingMapScene::OnCancelPressed);
}

void BuildSplash(Object& scene) { TitleCanvas(scene).Add<LoadPlayerProfile>().waitTime = 1.5f; }

// The picker sits on the canvas and not on the popup, so it stays active while the popup is hidden
// and can still answer the opener.
void AddRegionPicker(Object& canvas, engine::Button& opener) {
  auto& picker = canvas.Add<SelectRegionPopUp>();
  opener.onClick.Add(&picker, &SelectRegionPopUp::ToogleAllRegions);
  Object& popup = theme::Popup(canvas, "regions", {.title = "REGION", .width = 400});
  auto& container = popup.Add<SelectRegionContainer>();
  picker.selectRegionPopup = popup;
  picker.selectRegionButton = container.selectRegionButton = opener.Owner();
  theme::CloseButton(popup).onClick.Add(&container, &SelectRegionContainer::DisableContainer);
  // The numbers follow picker.regions from 0, so a tab's buttonNo is the index of its region
  // there.
  for (int number = 0; const std::string& region : picker.regions) {
    auto& choice = theme::Tab<CustomToogle>(popup, "region-" + region, region);
    choice.buttonNo = number++;
    // The captures refer to the components themselves, not to local variables, so the listener
    // stays valid after this function returns, for as long as the canvas exists.
    choice.onChanged.Add(&picker, [&picker, &choice] { picker.UpdateRegion(choice); });
  }
  popup.SetActive(false);
}

void BuildWelcome(Object& scene) {
  sounds::AddClickSource(scene);
  Object& canvas = TitleCanvas(scene);
  auto& welcome = canvas.Add<EnTest::WelcomeScreenManager>();
  welcome.loading = WaitingBar(canvas, "LOOKING FOR A ROOM");
  welcome.loading->SetActive(false);
  Object& buttons = Column(canvas, {.gap = 12}, At(kLeft, {64, 0}, {320, 0}));
  theme::MainButton(buttons, "welcome-join", "JOIN A ROOM")
      .onClick.Add(&welcome, &EnTest::WelcomeScreenManager::JoinRoom);
  AddRegionPicker(canvas, theme::Button(buttons, "region", "REGION", {.icon = "earth"}));
}

}  // namespace

void AddConnectingOverlay(MenuParts& parts) {
  Object& overlay = theme::Popup(*parts.overlays, "connecting", {.width = 480});
  auto& screen = overlay.Add<LoadingScene>();
  screen.loadingBg = overlay;
  Object& row = Row(overlay, {.gap = 24});
  theme::Spinner(row, "connecting-spinner", Sized(64, 64));
  Object& texts = Column(row, {}, Grow());
  screen.loadingText = theme::Heading(texts, "connecting-text", "", {.place = Sized(0, 48), .size = 44});
  screen.connectionStatus =
      theme::Label(texts, "connecting-state", "", {.place = Sized(0, 28), .color = theme::kMuted});
  theme::Button(overlay, "connecting-cancel", "CANCEL").onClick.Add(&screen, &LoadingScene::CloseConnection);
  overlay.SetActive(false);
  parts.mainScreen->onConnecting.Add(&screen, &LoadingScene::ShowLoading);
}

void RegisterConnectionScenes() {
  Scenes::Register(Constants::SCENE_LOADING_SCENE, BuildMapLoading);
  Scenes::Register("Splash", BuildSplash);
  Scenes::Register("Welcome", BuildWelcome);
}

void RegisterReporterScene(const std::string& region) {
  // The region is captured by value because the builder runs after this function has returned,
  // when the caller's string may be gone.
  Scenes::Register("RoomListReporter", [region](Object& scene) {
    auto& reporter = scene.AddChild("reporter").Add<RoomListManager>();
    if (!region.empty()) reporter.region = region;
  });
}

}  // namespace content
