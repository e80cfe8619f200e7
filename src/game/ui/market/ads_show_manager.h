#pragma once

#include "game/data/currency.h"
#include "game/data/service_status.h"
#include "online/ads.h"

namespace Tamrick::inline Dunmere::inline UI {

class TopMenu;

// The menu's one contact with the two ad networks.
class AdsShowManager : public Component {
 public:
  Ref<TopMenu> topMenu;

  void CreateSmartBannerAds();
  void DestroyBanner();
  // Shows one only when enough requests have been counted since the last.
  void ShowInterstital();
  void ShowInterstitalAlways();
  void ShowRewardVideoAd(RewardType rewardType);
  bool IsRewardVideoAdAvailable() const { return isRewardVideoAdAvailable_; }

  void Created() override;
  void Enabled() override;
  void Started() override;
  void Disabled() override;
  void Destroyed() override { DestroyBanner(); }

 private:
  void RequestInterstitial();
  void RequestRewardVideo();
  Sequence PlayRewardVideo();
  void PayReward();
  void OnVideoLoaded();
  void OnVideoFailed();
  void OnRewardGranted();

  AdSwitches switches_;
  online::AdUnit bannerUnit_, interstitialUnit_, rewardUnit_;
  int currentAdCounter_ = 0;
  bool isRewardVideoAdAvailable_ = false;
  RewardType currentRewardType_ = RewardType::Gold;
};

}  // namespace Tamrick::inline Dunmere::inline UI
