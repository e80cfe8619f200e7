/*
 * Answers ad requests locally: a request succeeds at once if its unit has an id for either
 * platform, and a shown ad goes to the handlers of AdSandbox::onAdAsked. openAd holds the single
 * unanswered ad from Show until AdSandbox::Close.
 */
#include "online/ads.h"

namespace online {
namespace {

bool interstitialLoaded = false;
std::optional<engine::Pending<PlacementAds::Result>> openAd;

bool Exists(const AdUnit& unit) { return !unit.android.empty() || !unit.ios.empty(); }

constexpr char kNoUnit[] = "no such ad unit";

}  // namespace

void DisplayAds::RequestInterstitial(const AdUnit& unit) {
  // Set before the event, so that a handler can display the ad straight away.
  interstitialLoaded = Exists(unit);
  interstitialLoaded ? onInterstitialLoaded() : onInterstitialFailed(kNoUnit);
}

bool DisplayAds::IsInterstitialReady() {
  return interstitialLoaded && PlacementAds::IsReady(PlacementAds::Placement::Default);
}

void DisplayAds::DisplayInterstitial() {
  // Each successful request allows one attempt to show.
  if (std::exchange(interstitialLoaded, false)) PlacementAds::Show(PlacementAds::Placement::Default);
}

void DisplayAds::RequestRewardedVideo(const AdUnit& unit) {
  Exists(unit) ? onVideoLoaded() : onVideoFailed(kNoUnit);
}

void DisplayAds::CreateBanner(const AdUnit& unit) {
  if (!Exists(unit)) return onBannerFailed(kNoUnit);
  AdSandbox::onBannerShown(true);
}

void DisplayAds::DestroyBanner() { AdSandbox::onBannerShown(false); }

// Without a handler nobody would be told of the ad, so it counts as not ready.
bool PlacementAds::IsReady(Placement /*placement*/) { return !openAd && AdSandbox::onAdAsked.HasHandlers(); }

engine::Pending<PlacementAds::Result> PlacementAds::Show(Placement placement) {
  engine::Pending<Result> result;
  if (IsReady(placement)) {
    // Stored before the event, because a handler may call Close at once.
    openAd = result;
    AdSandbox::onAdAsked(placement);
  } else {
    result.Fulfil(Result::Failed);
  }
  return result;
}

void AdSandbox::Close(PlacementAds::Result result) {
  // Emptied before the result goes out, so whoever receives it can show another ad; with none
  // open, Close does nothing.
  if (const auto ad = std::exchange(openAd, std::nullopt)) ad->Fulfil(result);
}

}  // namespace online
