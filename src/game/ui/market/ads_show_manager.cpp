/*
 * Requests and shows banners, interstitials and reward videos through two ad networks, and passes
 * on the reward for a watched video. Created copies the switches and ad units from the server's
 * settings before it makes the first requests. Event handlers live from Enabled to Disabled. Both
 * ways of earning a reward, a finished placement video and a grant event, end in PayReward, which
 * relies on the reward type stored by the latest ShowRewardVideoAd.
 */
#include "game/ui/market/ads_show_manager.h"

#include "game/data/data_manager.h"
#include "game/data/energy_manager.h"
#include "game/network/network_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

using online::DisplayAds;
using online::PlacementAds;
using Placement = PlacementAds::Placement;

const char* Word(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void AdsShowManager::Created() {
  const ServerAdsSettings& settings = DataManager::instance()->serverAdSettings;
  switches_ = settings.android;
  bannerUnit_ = {settings.ios.bannerAdUnit, settings.android.bannerAdUnit};
  interstitialUnit_ = {settings.ios.interstitalAdUnit, settings.android.interstitalAdUnit};
  rewardUnit_ = {settings.ios.rewardAdUnit, settings.android.rewardAdUnit};
  RequestInterstitial();
  RequestRewardVideo();
}

void AdsShowManager::Enabled() {
  DisplayAds::onBannerFailed.Add(this, &AdsShowManager::DestroyBanner);
  DisplayAds::onInterstitialLoaded.Add(this, [] { LogInfo("interstitialReceivedAdEvent "); });
  DisplayAds::onInterstitialFailed.Add(
      this, [](const std::string& error) { LogInfo("interstitialFailedToReceiveAdEvent {}", error); });
  DisplayAds::onVideoLoaded.Add(this, &AdsShowManager::OnVideoLoaded);
  DisplayAds::onVideoFailed.Add(this, &AdsShowManager::OnVideoFailed);
  DisplayAds::onRewardGranted.Add(this, &AdsShowManager::OnRewardGranted);
  RequestRewardVideo();
}

void AdsShowManager::Started() {
  if (NetworkManager::instance()->networkMesages == NetworkMessages::EXIT) ShowInterstitalAlways();
}

void AdsShowManager::Disabled() {
  // Must list each event that Enabled subscribes to. One left out would keep calling this
  // component after it is disabled, and would gain a second handler when it is enabled again.
  HandlerList* const events[] = {&DisplayAds::onBannerFailed,       &DisplayAds::onInterstitialLoaded,
                                 &DisplayAds::onInterstitialFailed, &DisplayAds::onVideoLoaded,
                                 &DisplayAds::onVideoFailed,        &DisplayAds::onRewardGranted};
  for (HandlerList* event : events) event->RemoveAll(this);
}

void AdsShowManager::CreateSmartBannerAds() {
  if (switches_.showBannerAds) DisplayAds::CreateBanner(bannerUnit_);
}

void AdsShowManager::DestroyBanner() { DisplayAds::DestroyBanner(); }

void AdsShowManager::RequestInterstitial() {
  if (switches_.showInterstialAds) DisplayAds::RequestInterstitial(interstitialUnit_);
}

// The counter also rises on calls that show nothing. With counterBeforeAdShow at 3, the first ad
// comes on the fourth call; the reset to 0 is followed by the increment, so later ones come on
// every third call, provided an ad is ready.
void AdsShowManager::ShowInterstital() {
  if (!switches_.showInterstialAds) return;
  const bool hasPlacement = PlacementAds::IsReady(Placement::Default);
  if (!hasPlacement && !DisplayAds::IsInterstitialReady()) {
    RequestInterstitial();
  } else if (currentAdCounter_ >= switches_.counterBeforeAdShow) {
    currentAdCounter_ = 0;
    // The cast discards the result of Show, because both branches of the conditional must have
    // type void.
    hasPlacement ? void(PlacementAds::Show(Placement::Default)) : DisplayAds::DisplayInterstitial();
  }
  ++currentAdCounter_;
}

// Ignores the counter. If nothing is loaded, this call shows nothing and only asks for an ad for a
// later one.
void AdsShowManager::ShowInterstitalAlways() {
  if (!switches_.showInterstialAds) return;
  DisplayAds::IsInterstitialReady() ? DisplayAds::DisplayInterstitial() : RequestInterstitial();
}

void AdsShowManager::RequestRewardVideo() {
  if (!isRewardVideoAdAvailable_) DisplayAds::RequestRewardedVideo(rewardUnit_);
}

void AdsShowManager::ShowRewardVideoAd(RewardType rewardType) {
  // Stored before playback because the reward is paid much later, when the video ends.
  currentRewardType_ = rewardType;
  if (switches_.showRewardAds && PlacementAds::IsReady(Placement::RewardedVideo)) Run(PlayRewardVideo());
}

Sequence AdsShowManager::PlayRewardVideo() {
  auto video = PlacementAds::Show(Placement::RewardedVideo);
  // Suspends until the video is over. Only Finished pays; a skipped or failed video is just
  // logged.
  const auto result = co_await video;
  switch (result) {
    case PlacementAds::Result::Failed:
      LogError("The ad failed to be shown.");
      break;
    case PlacementAds::Result::Skipped:
      LogInfo("The ad was skipped before reaching the end.");
      break;
    case PlacementAds::Result::Finished:
      PayReward();
      break;
  }
}

void AdsShowManager::PayReward() {
  // Energy is announced as a message for its listeners to handle, while the other types go
  // straight to the top menu.
  if (currentRewardType_ == RewardType::Energy)
    return AdMessages::SendMessageForAds(AdMessage::EnergyVideoWatched);
  topMenu->RewardOnWatchVideoCompleted(currentRewardType_);
}

void AdsShowManager::OnVideoLoaded() {
  // The exchange logs the previous value while storing the new one, so the first load prints
  // "False".
  LogInfo("Reward Got IT : {}", Word(std::exchange(isRewardVideoAdAvailable_, true)));
  AdMessages::SendMessageForAds(AdMessage::VideoAvailable);
}

void AdsShowManager::OnVideoFailed() {
  LogInfo("Reward Fail : {}", Word(std::exchange(isRewardVideoAdAvailable_, false)));
  AdMessages::SendMessageForAds(AdMessage::VideoFailed);
}

void AdsShowManager::OnRewardGranted() {
  LogInfo("Reward Completed : {}", Word(isRewardVideoAdAvailable_));
  PayReward();
}

}  // namespace Tamrick::inline Dunmere::inline UI
