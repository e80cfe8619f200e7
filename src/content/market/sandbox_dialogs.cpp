/*
 * Shows the dialogs of the test shop and the test ads, and the banner that takes space from the
 * menu panels. RegisterSandboxDialogs listens for requests and builds a dialog for each on a new
 * root object. The dialog replies to the service through Answer, with a cancellation for a
 * purchase or with the ad's result. A confirmed purchase takes another path, straight from the
 * button to PurchaseSandbox. AddAdBanner builds the banner hidden, and its handler then shows or
 * hides it.
 */
#include "content/market/sandbox_dialogs.h"

#include "content/screens/service_dialog.h"
#include "content/theme/theme.h"
#include "engine/scene/resources.h"
#include "online/ads.h"
#include "online/purchases.h"

namespace content {
namespace {

using online::AdSandbox;
using online::PlacementAds;
using online::PurchaseSandbox;

constexpr float kDialogDepth = 900;
// The banner is 50 high and sits 3 above the bottom edge, so its top is at 53, and 3 more keep the
// panels off it.
constexpr float kBannerStrip = 56;
constexpr double kVideoSeconds = 4;

struct HouseAd {
  const char *map, *headline, *line;
};
constexpr HouseAd kHouseAds[] = {
    {"Terminal", "HOLD THE DOCKS", "Open a private room and settle it with your friends."},
    {"Nuke", "GO CRITICAL", "Three new missions wait in your profile every day."},
    {"AirBase", "CLEARED FOR TAKE-OFF", "The black market changes its offers every day."},
};

class PurchaseDialog : public ServiceDialog {
  void Answer() override { PurchaseSandbox::Cancel(); }
};

class FullScreenAd : public ServiceDialog {
 public:
  Ref<Slider> progress;  // a video's
  Ref<Object> picture;

  void Started() override { startedAt_ = Clock::RealNow(); }
  // Only a video has a progress bar, so an interstitial returns at once and stays until it is
  // closed, with Skipped as its result. Two seconds into the four of a video, played is 0.5, the
  // bar is half full and the picture is at 1.1 times its size.
  void Frame() override {
    if (!progress) return;
    const auto played = static_cast<float>((Clock::RealNow() - startedAt_) / kVideoSeconds);
    progress->SetValue(played);
    picture->SetLocalScale(Vec3(1 + 0.2f * played));
    if (played < 1) return;
    // Set before Close, because Answer reports result_. A video skipped after three seconds keeps
    // the initial Skipped.
    result_ = PlacementAds::Result::Finished;
    Close();
  }

 private:
  void Answer() override { AdSandbox::Close(result_); }

  PlacementAds::Result result_ = PlacementAds::Result::Skipped;
  double startedAt_ = 0;
};

void BuildPurchaseDialog(Object& root, const online::Purchases::Product& product) {
  auto& dialog = root.Add<PurchaseDialog>();
  Object& popup = theme::Popup(AddCanvas(root, "sandbox-canvas", kDialogDepth), "sandbox-dialog",
                               {.title = "TEST PURCHASE", .width = 560});
  Object& line = theme::Row(popup, "sandbox-line", Sized(0, 72));
  theme::Heading(line, "sandbox-product", product.title, {.place = Grow(), .size = 40});
  theme::Heading(line, "sandbox-price", "$ " + product.price, {.size = 40, .align = kMidRight});
  theme::Paragraph(popup, "sandbox-note", "This is a test: no real shop is connected and nothing is charged.",
                   {.color = theme::kMuted});
  Object& buttons = Row(popup, {.gap = 16});
  theme::Button(buttons, "sandbox-cancel", "CANCEL", {.place = Grow()})
      .onClick.Add(&dialog, &ServiceDialog::Close);
  // It stays until the purchase is kept, as a shop's does until the shop has it.
  theme::MainButton(buttons, "sandbox-confirm", "CONFIRM", {.place = Grow()}).onClick.Add(&dialog, [&dialog] {
    // The reply may come when the dialog is already gone, for example after a change of scene, so
    // the handler holds a Ref and tests it. The result is ignored: the dialog closes either way.
    PurchaseSandbox::Confirm().Then([open = Ref<PurchaseDialog>(&dialog)](bool) {
      if (open) open->Close();
    });
  });
}

void BuildAd(Object& root, bool isVideo) {
  static size_t shown = 0;
  // Interstitials and videos share the counter. The first three ads show Terminal, Nuke and
  // AirBase, and the fourth starts again with Terminal.
  const HouseAd& copy = kHouseAds[shown++ % std::size(kHouseAds)];
  auto& ad = root.Add<FullScreenAd>();
  Object& canvas = AddCanvas(root, "ad-canvas", kDialogDepth);
  theme::Block(canvas, isVideo ? "ad-video" : "ad-interstitial", Fill(), theme::kInk).Box().solid = true;

  Object& poster = Area(canvas, "ad-poster", At(kCentre, {0, 32}, {896, 504}));
  // A video's picture grows to 1.2 times its size and would otherwise spill over the texts below.
  WidgetOf(poster).clips = true;
  const auto view = Resources::Load<Sprite>(std::string("Sprites/LoadingScreen/") + copy.map);
  ad.picture = theme::Picture(poster, "ad-picture", Fill(), view ? *view : Sprite()).Owner();
  Object& band = theme::Block(poster, "ad-band", BottomBand(120), theme::kInk.WithAlpha(0.8f)).Owner();
  theme::Heading(band, "ad-headline", copy.headline, {.place = TopBand(64, {24, 10, 24, 0}), .size = 60});
  theme::Label(band, "ad-line", copy.line, {.place = BottomBand(32, {24, 0, 24, 14}), .size = 22});

  theme::Label(canvas, "ad-note",
               isVideo ? "Test video: watch it to the end to earn your reward."
                       : "Test ad: no real ad network is connected.",
               {.place = At(kCentre, {-120, -276}, {656, 32}), .color = theme::kMuted});
  theme::Button(canvas, "ad-close", isVideo ? "SKIP" : "CLOSE",
                {.place = At(kCentre, {348, -276}, {200, theme::kThumb}), .icon = "close"})
      .onClick.Add(&ad, &ServiceDialog::Close);
  // Setting progress is what makes Frame treat the ad as a video. The poster ends at 32 - 252 =
  // -220 and the bar covers -222 to -230, just below it.
  if (isVideo) ad.progress = theme::Bar(canvas, "ad-progress", {.place = At(kCentre, {0, -226}, {896, 8})});
}

}  // namespace

// Call it once: a second call would add the handlers again and open two dialogs for one request.
void RegisterSandboxDialogs() {
  PurchaseSandbox::onPurchaseAsked.Add([](const online::Purchases::Product& product) {
    Instantiate([&product](Object& root) { BuildPurchaseDialog(root, product); });
  });
  AdSandbox::onAdAsked.Add([](PlacementAds::Placement placement) {
    const bool isVideo = placement == PlacementAds::Placement::RewardedVideo;
    Object& ad = Instantiate([isVideo](Object& root) { BuildAd(root, isVideo); });
    // The one at the end of a match stays while the menu loads.
    if (!isVideo) ad.KeepAcrossScenes();
  });
}

void AddAdBanner(MenuParts& parts) {
  // On the panels' own canvas, so that popups cover it.
  Object& banner = theme::Panel(parts.screenManager->Owner(), "ad-banner", At(kBottom, {0, 3}, {320, 50}),
                                theme::Surface::Card);
  AsRow(banner, {.gap = 10, .padding = Inset(10, 0)});
  theme::Badge(banner, "ad-banner-tag", "TEST AD", Sized(76, 28), theme::kSteel);
  theme::Heading(banner, "ad-banner-text", "NEW OFFERS EVERY DAY", {.place = Grow(), .size = 26});
  banner.SetActive(false);

  // The handler keeps its own copy of these references, since it outlives this call. The store
  // panel must stay first, because it alone starts at the left edge; the others leave room for the
  // tab rail.
  const std::array panels{parts.storePanel, parts.profilePanel, parts.marketPanel, parts.settingsPanel};
  AdSandbox::onBannerShown.Add(&banner, [&banner, panels](bool shown) {
    banner.SetActive(shown);
    for (const auto& panel : panels) {
      const float left = panel == panels.front() ? 0 : kTabRailWidth;
      // The whole placement is given again, although only the bottom changes, between 0 and 56. A
      // panel that is not set is skipped.
      if (panel) Put(*panel, Fill({.left = left, .top = kTopBarHeight, .bottom = shown ? kBannerStrip : 0}));
    }
  });
}

}  // namespace content
