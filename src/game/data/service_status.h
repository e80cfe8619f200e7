#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// The version of each catalogue set. The last two govern no set.
struct VersionScriptableData {
  int store_bullet_version = 0, store_grenade_version = 0, store_gun_version = 0, store_knife_version = 0;
  int store_scope_version = 0, store_silencer_version = 0, store_tactical_version = 0;
  int store_texture_version = 0, store_jacket_data = 0, store_character_data = 0, store_mask_data = 0;
  int achievement_version = 0, gold_version = 0, cash_version = 0, energy_version = 0;
  int rank_version = 0, bundles = 0;

  void Members(JsonMembers& json);
};

struct GameVersionSettings {
  bool newVersionAvailable = false, updateForceFully = false;
  std::string messageHeader = "NEW UPDATE AVAILABLE", whatsNewMessage;

  void Members(JsonMembers& json);
};

struct OtherSetting {
  bool AllRoomListTogether = false;
  int rateUsAfterNoTimes = 0;  // may be 0: test before dividing

  void Members(JsonMembers& json);
};

struct AdSwitches {
  bool showInterstialAds = true, showBannerAds = true, showRewardAds = true;
  int counterBeforeAdShow = 3;

  void Members(JsonMembers& json);
};

// The game obeys the switches of `android`, not the top-level ones.
struct ServerAdsSettings : AdSwitches {
  struct AdsApiSettings : AdSwitches {
    std::string bannerAdUnit, interstitalAdUnit, rewardAdUnit;

    void Members(JsonMembers& json);
  };

  AdsApiSettings android, ios;

  void Members(JsonMembers& json);
};

// The reply of the status call.
struct ServerVersionData {
  std::optional<VersionScriptableData> data;
  std::string ad;     // the JSON text of a ServerAdsSettings
  std::string other;  // the JSON text of an OtherSetting
  std::optional<GameVersionSettings> gameVersionSettings;

  void Members(JsonMembers& json);
};

}  // namespace Tamrick::inline Dunmere
