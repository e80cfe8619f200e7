// The JSON members of the records that have no logic of their own.
#include "game/data/hud_position.h"
#include "game/data/market_items.h"
#include "game/data/missions.h"
#include "game/data/service_status.h"

namespace Tamrick::inline Dunmere {

// The key texts are the format and the fields only follow them: a field can be renamed freely, but
// a changed key no longer matches JSON written with the old one.
void MissionDependant::Members(JsonMembers& json) {
  json("mDType", mDType);
  json("mDTypeId", mDTypeId);
}

void PlayerMission::Members(JsonMembers& json) {
  json("MissionName", MissionName);
  json("MissionId", MissionId);
  json("MissionImageName", MissionImageName);
  json("ImageUrl", ImageUrl);
  json("Description", Description);
  json("RewardType", RewardType);
  json("RewardAmount", RewardAmount);
  json("SkipByType", SkipByType);
  json("SkipByAmount", SkipByAmount);
  json("MissionType", MissionType);
  // Inside this class the name means the field, which hides the type of the same name.
  json("MissionDependant", MissionDependant);
  json("TotalToComplete", TotalToComplete);
  json("CurrentCompleted", CurrentCompleted);
  // Completed has its own key beside the two counts, so it is carried as it stands and not worked
  // out from them here.
  json("Completed", Completed);
  json("Claimed", Claimed);
}

void PlayerMissionData::Members(JsonMembers& json) {
  json("playerMissions", playerMissions);
  json("timer", timer);
}

void ServerMissionData::Members(JsonMembers& json) {
  json("data", data);
  json("refresh_after", refresh_after);
}

void MarketPack::Members(JsonMembers& json) {
  json("imageId", imageId);
  json("itemDescription", itemDescription);
  json("rewardType", rewardType);
  json("rewardValue", rewardValue);
  json("isOff", isOff);
  json("offText", offText);
  json("oldPrice", oldPrice);
}

void MarketItem::Members(JsonMembers& json) {
  json("itemId", itemId);
  json("itemPrice", itemPrice);
  // The qualified call runs the base's list on the same object, so the pack's keys lie flat beside
  // itemId and itemPrice. An unqualified Members(json) would call this method again without end.
  MarketPack::Members(json);
}

void EnergyItem::Members(JsonMembers& json) {
  json("itemId", itemId);
  json("costType", costType);
  json("itemPrice", itemPrice);
  MarketPack::Members(json);
}

void HUDPosition::Members(JsonMembers& json) {
  json("joyStickPosition", joyStickPosition);
  json("zoomPosition", zoomPosition);
  json("jumpPosition", jumpPosition);
  json("crouchPosition", crouchPosition);
  json("gunPosition", gunPosition);
  json("firePosition", firePosition);
  json("grenadePosition", grenadePosition);
  json("opacity", opacity);
}

// The synchronisation compares these numbers set by set to choose between a fetch and the local
// copy. The three keys that end in _data hold version numbers too, not the sets' contents. A set
// whose version had no line here would be compared by a number that the JSON never supplied.
void VersionScriptableData::Members(JsonMembers& json) {
  json("store_bullet_version", store_bullet_version);
  json("store_grenade_version", store_grenade_version);
  json("store_gun_version", store_gun_version);
  json("store_knife_version", store_knife_version);
  json("store_scope_version", store_scope_version);
  json("store_silencer_version", store_silencer_version);
  json("store_tactical_version", store_tactical_version);
  json("store_texture_version", store_texture_version);
  json("store_jacket_data", store_jacket_data);
  json("store_character_data", store_character_data);
  json("store_mask_data", store_mask_data);
  json("achievement_version", achievement_version);
  json("gold_version", gold_version);
  json("cash_version", cash_version);
  json("energy_version", energy_version);
  json("rank_version", rank_version);
  json("bundles", bundles);
}

void GameVersionSettings::Members(JsonMembers& json) {
  json("newVersionAvailable", newVersionAvailable);
  json("updateForceFully", updateForceFully);
  json("messageHeader", messageHeader);
  json("whatsNewMessage", whatsNewMessage);
}

void OtherSetting::Members(JsonMembers& json) {
  json("AllRoomListTogether", AllRoomListTogether);
  json("rateUsAfterNoTimes", rateUsAfterNoTimes);
}

// Shared by the top level of the ad settings and by each platform's part, so the same four keys
// can occur three times in one text: showBannerAds at the top, in android and in ios, each with
// its own value.
void AdSwitches::Members(JsonMembers& json) {
  json("showInterstialAds", showInterstialAds);
  json("showBannerAds", showBannerAds);
  json("showRewardAds", showRewardAds);
  json("counterBeforeAdShow", counterBeforeAdShow);
}

void ServerAdsSettings::AdsApiSettings::Members(JsonMembers& json) {
  json("bannerAdUnit", bannerAdUnit);
  json("interstitalAdUnit", interstitalAdUnit);
  json("rewardAdUnit", rewardAdUnit);
  AdSwitches::Members(json);
}

void ServerAdsSettings::Members(JsonMembers& json) {
  // The top-level switches lie beside the android and ios objects, not inside them.
  AdSwitches::Members(json);
  json("android", android);
  json("ios", ios);
}

void ServerVersionData::Members(JsonMembers& json) {
  json("data", data);
  // Unlike data, ad and other are strings that hold JSON of their own, so reading the reply leaves
  // them as text. LoadVersionDataFromServerNew parses each a second time with FromJson, and either
  // can fail there although the reply itself was read.
  json("ad", ad);
  json("gameVersionSettings", gameVersionSettings);
  json("other", other);
}

}  // namespace Tamrick::inline Dunmere
