#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/pending.h"

namespace online {

// An ad's identifier at its network, on each platform.
struct AdUnit {
  std::string ios, android;
};

// The network of banners. It also loads interstitials and rewarded videos, each on request.
struct DisplayAds {
  static inline engine::Event<> onInterstitialLoaded, onVideoLoaded, onRewardGranted;
  static inline engine::Event<const std::string&> onBannerFailed, onInterstitialFailed, onVideoFailed;

  static void RequestInterstitial(const AdUnit& unit);
  static bool IsInterstitialReady();
  // Uses the loaded one up.
  static void DisplayInterstitial();
  static void RequestRewardedVideo(const AdUnit& unit);
  // 320 by 50, at the bottom centre.
  static void CreateBanner(const AdUnit& unit);
  static void DestroyBanner();
};

// The network of full-screen placements, which keeps them loaded by itself.
struct PlacementAds {
  enum class Placement { Default, RewardedVideo };
  enum class Result { Failed, Skipped, Finished };

  static bool IsReady(Placement placement);
  static engine::Pending<Result> Show(Placement placement);
};

// Stands in for both networks with the game's own ads, one full-screen ad at a time. A unit without an
// identifier fails to load.
struct AdSandbox {
  static inline engine::Event<bool> onBannerShown;
  // Asks for a full-screen ad, which ends with Close.
  static inline engine::Event<PlacementAds::Placement> onAdAsked;

  static void Close(PlacementAds::Result result);
};

}  // namespace online
