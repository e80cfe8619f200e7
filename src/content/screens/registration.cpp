/*
 * Builds the registration scene: one canvas with a RegisterScreen, the title art, three pages, a
 * retry bar and three popups. The builders create the widgets and store references to them in the
 * screen, whose methods answer the clicks. The update popup is different: its buttons call a
 * NewGameVersion component of its own. The sign-in and name pages, the bar and the popups start
 * switched off, so the loading page is seen first. The scene has to be registered before it can be
 * opened, and registering it builds nothing yet.
 */
#include "content/screens/registration.h"

#include "content/screens/title_art.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/ui/registration/register_screen.h"

namespace content {
using namespace Tamrick;
namespace {

// Shared by the title, the pages and the retry bar, so that they all start on one vertical line.
constexpr float kLeftEdge = 88;
constexpr float kPageWidth = 448;
constexpr int kLongestName = 16;

// Below the title, where the steps of signing up replace one another.
Object& Page(Object& canvas, std::string name) {
  Place place = At(kLeft, {kLeftEdge, 56}, {kPageWidth, 0});
  // With the pivot at the top left, a page's top edge stays 56 above the middle of the canvas and
  // the page grows downward. Pages of different heights therefore begin on the same line, below
  // the title.
  place.pivot = kTopLeft;
  Object& page = Column(canvas, {.gap = 12}, place);
  page.name = std::move(name);
  return page;
}

void Masthead(Object& canvas) {
  theme::Picture(canvas, "title", At(kLeft, {kLeftEdge, 200}, {560, 112}), Wordmark());
  theme::Block(canvas, "title-rule", At(kLeft, {kLeftEdge, 116}, {56, 6}), theme::kAccent);
  // The rule is 56 wide, so an offset of 72 leaves a gap of 16 between it and the tagline. Both
  // are at height 116, which puts them on one line.
  theme::Heading(canvas, "tagline", "HOLD THE LINE",
                 {.place = At(kLeft, {kLeftEdge + 72, 116}, {400, 36}), .size = 28})
      .style.spacing = 0.3f;
}

void LoadingPage(Object& canvas, RegisterScreen& screen) {
  // A child of the canvas and not of the loading page, so it can stay when that page is switched
  // off.
  screen.splashScreen = theme::Label(canvas, "splash", "Protectors against Predators. Pick a side.",
                                     {.place = At(kBottomRight, {-theme::kMargin, 12}, {560, 28}),
                                      .color = theme::kMuted,
                                      .align = kMidRight})
                            .Owner();
  Object& page = Page(canvas, "loading");
  screen.loading = page;
  screen.loadingText = theme::Heading(page, "loading-text", "Loading", {.place = Sized(0, 56), .size = 40});
  // A child of the text, so it hides along with it. It stands 200 from the text's left edge
  // whatever the text says, which leaves that much room for the words.
  theme::Spinner(screen.loadingText->Owner(), "loading-spinner", At(kLeft, {200, 0}, {32, 32}));
  screen.dataText = theme::Label(page, "data-text", "", {.color = theme::kMuted});
}

void SignInPage(Object& canvas, RegisterScreen& screen) {
  Object& page = Page(canvas, "sign-in");
  theme::MainButton(page, "guest", "PLAY AS GUEST", {.place = Sized(0, 80), .icon = "play", .textSize = 40})
      .onClick.Add(&screen, &RegisterScreen::OnGuestPlayerBtnClicked);
  theme::Button(page, "social", "SIGN IN", {.place = Sized(0, 64), .icon = "account"})
      .onClick.Add(&screen, &RegisterScreen::OnFBConnectPressed);
  theme::Paragraph(page, "sign-in-note",
                   "Sign in to take your soldier to any device. A guest can do that later, in the settings.",
                   {.size = 18, .shadow = true});
  page.SetActive(false);
  screen.connectScreen = page;
}

void NamePage(Object& canvas, RegisterScreen& screen) {
  Object& page = Page(canvas, "name-entry");
  theme::Caption(page, "name-caption", "YOUR NAME");
  TextField& name =
      theme::Field(page, "player-name", {.hint = "What other players will see", .limit = kLongestName});
  // Submitting the field and pressing OK take the same path, so a name is checked in the same way
  // for both.
  name.onSubmit.Add(&screen, &RegisterScreen::OnOkPressed);
  screen.userNameInputField = name;

  theme::Caption(page, "language-caption", "LANGUAGE");
  const auto language = theme::Stepper(page, "language");
  language.previous.onClick.Add(&screen, &RegisterScreen::OnPreviousPressed);
  language.next.onClick.Add(&screen, &RegisterScreen::OnNextPressed);
  // The stepper does not change the language by itself. Its two buttons call the screen, which
  // gets this text to write the choice into.
  screen.languageSelected = language.value;

  // The button and its spinner share this footer, so swapping one for the other does not change
  // the height of the page. The button takes the lower 64 of the 76, leaving 12 above it.
  Object& footer = Area(page, "name-footer", Sized(0, 76));
  auto& ok = theme::MainButton(footer, "name-ok", "OK", {.place = BottomBand(64)});
  ok.onClick.Add(&screen, &RegisterScreen::OnOkPressed);
  screen.okButton = ok.Owner();
  screen.okLoading = theme::Spinner(footer, "name-spinner");
  screen.okLoading->SetActive(false);
  page.SetActive(false);
  screen.gameProfile = page;
}

// Along the bottom, since it can show together with any page.
void RetryBar(Object& canvas, RegisterScreen& screen) {
  Object& bar =
      theme::Panel(canvas, "retry-bar", At(kBottomLeft, {kLeftEdge, theme::kMargin}, {kPageWidth, 80}));
  AsRow(bar, {.gap = 16, .padding = Inset(16, 12)});
  theme::Icon(bar, "retry-icon", "alert", {}, theme::kBad);
  theme::Paragraph(bar, "retry-note", "Your game could not be loaded.", {.place = Grow()});
  theme::MainButton(bar, "retry", "RETRY", {.place = Sized(152, 56), .icon = "reload"})
      .onClick.Add(&screen, &RegisterScreen::OnRetryBtnClick);
  bar.SetActive(false);
  // This is the whole bar and not just the button, so switching it also shows or hides the icon
  // and the note.
  screen.retryBtn = bar;
}

// The fields are filled by position, so their order must match the lists in BuildScene. The name
// also begins the names of the popup's text and button.
struct Notice {
  std::string name, title, text, button;
  void (RegisterScreen::*onClick)();
};

Object& NoticePopup(Object& canvas, RegisterScreen& screen, const Notice& notice) {
  Object& popup = theme::Popup(canvas, notice.name, {.title = notice.title, .width = 560});
  theme::Paragraph(popup, notice.name + "-text", notice.text);
  theme::MainButton(popup, notice.name + "-retry", notice.button).onClick.Add(&screen, notice.onClick);
  popup.SetActive(false);
  return popup;
}

NewGameVersion& UpdatePopup(Object& canvas) {
  Object& popup = theme::Popup(canvas, "update", {.title = "UPDATE"});
  auto& notice = popup.Add<NewGameVersion>();
  // The title is found by a name that begins with the popup's own, so renaming the popup means
  // changing this line too.
  notice.headingMessage = popup.FindChild("update-title")->Get<Text>();
  // The height is fixed and the text shrinks to fit, so long news does not push the buttons down.
  notice.whatsNewMessage =
      theme::Paragraph(popup, "update-news", "",
                       {.place = Sized(0, 120), .align = kTopLeft, .overflow = Overflow::WrapAndShrink});
  notice.curerntVersion = theme::Label(popup, "update-installed", "", {.color = theme::kMuted});
  Object& buttons = Row(popup, {.gap = 16});
  auto& skip = theme::Button(buttons, "update-skip", "SKIP", {.place = Grow()});
  skip.onClick.Add(&notice, &NewGameVersion::OnSkipPressed);
  notice.skipButton = skip.Owner();
  auto& download =
      theme::MainButton(buttons, "update-download", "DOWNLOAD", {.place = Grow(), .icon = "download"});
  download.onClick.Add(&notice, &NewGameVersion::OnDownloadPressed);
  notice.downloadButton = download.Owner();
  popup.SetActive(false);
  return notice;
}

void BuildScene(Object& scene) {
  sounds::AddClickSource(scene);
  Object& canvas = AddCanvas(scene, "registration");
  auto& screen = canvas.Add<RegisterScreen>();
  // Set each time the scene is built, so the server data manager refers to the current screen. The
  // data manager must exist before the scene opens.
  DataManager::instance()->serverDataManager->registerScreen = {&screen, screen};

  // Later children are drawn over earlier ones, so the backdrop has to come first and the popups
  // after the pages they cover.
  theme::Picture(canvas, "backdrop", Fill(), DocksAtSunset()).fit = Image::Fit::Cover;
  Masthead(canvas);
  LoadingPage(canvas, screen);
  SignInPage(canvas, screen);
  NamePage(canvas, screen);
  RetryBar(canvas, screen);
  screen.invalidNamePopup =
      NoticePopup(canvas, screen,
                  {"invalid-name", "NAME TOO SHORT", "Your name needs at least two characters.", "TRY AGAIN",
                   &RegisterScreen::InvalidNameRetryBtnClick});
  screen.gameVersionSettings = UpdatePopup(canvas);
  screen.noInternetConnectionScreen =
      NoticePopup(canvas, screen,
                  {"no-internet", "NO CONNECTION", "Dunmere is played on line. Check this device's network.",
                   "RETRY", &RegisterScreen::OnNoInternetRetryBtnClick});
}

}  // namespace

void RegisterRegistrationScene() { Scenes::Register(Constants::SCENE_REGISTRATION, BuildScene); }

}  // namespace content
