/*
 * Checks JSON records against shapes that are themselves written as JSON. ShapeOf parses the
 * shapes once, and WrongMember has Mismatch walk a record and its shape side by side, down to
 * IsOfType for single values. The walk stops at the first wrong member and returns its path. It
 * follows the record's members and not the shape's, so a member that is missing is not reported.
 */
#include "protocol/record_shapes.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace protocol {
namespace {

using nlohmann::json;

// In step with the game's records, which a test of the game compares with these.
constexpr char kProfile[] = R"({
  "itemName": "text", "saveTag": "text", "cash": "whole", "gold": "whole", "PlayerName": "text",
  "PlayerFBFirstName": "text", "PlayerFBLastName": "text", "PlayerId": "text", "PlayerFBID": "text",
  "Country": {"id": "whole", "countryName": "text", "spritePath": "text"},
  "Title": {"id": "whole", "titleName": "text", "spritePath": "text"},
  "KillSignID": "whole", "CurrentRank": "whole", "PreviousRank": "whole", "TotalExperiance": "whole",
  "TotalScore": "whole", "AssistPoint": "whole", "TotalHeadShots": "whole", "TotalKills": "whole",
  "DoubleKills": "whole", "TripleKills": "whole", "RageKills": "whole", "SucideKills": "whole",
  "TotalDeath": "whole", "KillAccuracy": "whole", "QuadKill": "whole", "NearDeathKill": "whole",
  "GrenadeKill": "whole", "KnifeKill": "whole", "SonarSpot": "whole", "grantedPurchases": ["text"],
  "TotalAmmoUsed": "whole", "TotalCreditSpend": "whole", "TotalDeathMatchWon": "whole",
  "TotalDeathMatchPlayed": "whole", "TotalTimeDeathMatchPlayed": "float", "TotalTeamMatchWon": "whole",
  "TotalTeamMatchPlayed": "whole", "TotalTimeTeamMatchPlayed": "float", "TotalFlagMatchWon": "whole",
  "TotaIntelMatchPlayed": "whole", "TotalIntelCpatured": "whole", "TotalTimeIntelMatchPlayed": "float",
  "ExperianceLevelImgPath": "text", "LastServerTime": "double", "protectorSelectionCount": "whole",
  "predatorSelectionCount": "whole"
})";

// An array holds one shape, which applies to every entry of the list. The keys must keep their
// spelling, odd as some are: under a corrected name the stored member would count as unknown and
// go unchecked.
constexpr char kPlayerData[] = R"({
  "id": "text",
  "playerSettings": {
    "mouseSenstivity": "float", "aimSenstivity": "float", "gameSoundValue": "float", "gameMusicValue": "float",
    "graphicsQuality": ["text"], "currentGfxIndex": "whole",
    "languages": [{"name": "text", "id": "whole", "spritePath": "text"}],
    "selectedLanguage": {"name": "text", "id": "whole", "spritePath": "text"}
  },
  "purchasedGunList": [{
    "gunID": "text", "currentSilencerID": "text", "currentScopeID": "text", "currentBulletID": "text",
    "currentTextureID": "text", "currentTacticalDeviceID": "text", "headShot": "whole", "longShot": "whole",
    "totalKill": "whole", "doubleKill": "whole", "tripleKill": "whole", "quadKill": "whole",
    "rageKill": "whole"
  }],
  "purchasedGrenadeList": ["text"], "purchasedSilencerIDList": ["text"], "purchasedScopeIDList": ["text"],
  "purchasedBulletIDList": ["text"], "purchasedTextureIDList": ["text"], "purchasedTacDeviceIDList": ["text"],
  "purchasedCharacterIDList": ["text"], "purchasedMaskIDList": ["text"], "purchasedJacketIDList": ["text"],
  "purchasedBundleIDList": ["text"], "completedAchivement": ["text"],
  "grenadeData": [{"id": "text", "totalKill": "whole"}],
  "CurrentWeaponIDList": ["text"], "CurrentMaskID": "text", "CurrentJacketID": "text",
  "CurrentCharacterID": "text", "IsRegistered": "flag", "IsGuestUser": "flag", "Version": "whole"
})";

// A nested object is checked as a record of its own, so a wrong type inside it is named as
// "MissionDependant.mDType".
constexpr char kMission[] = R"({
  "MissionName": "text", "MissionId": "whole", "MissionImageName": "text", "ImageUrl": "text",
  "Description": "text", "RewardType": "whole", "RewardAmount": "whole", "SkipByType": "whole",
  "SkipByAmount": "whole", "MissionType": "whole",
  "MissionDependant": {"mDType": "whole", "mDTypeId": "text"},
  "TotalToComplete": "whole", "CurrentCompleted": "whole", "Completed": "flag", "Claimed": "flag"
})";

// As the game reads a number: a whole one may be written with a fraction of zero.
bool IsOfType(const json& value, const std::string& type) {
  if (type == "flag") return value.is_boolean();
  if (type == "text") return value.is_string();
  if (!value.is_number()) return false;
  // A double holds every 32-bit integer exactly, so the range can be tested on it.
  const double number = value.get<double>();
  // 3.0 passes, while 3.5 and 2147483648 do not.
  if (type == "whole") return number == std::floor(number) && number >= INT32_MIN && number <= INT32_MAX;
  // What is left is "double", which takes any number, or "float", which refuses one beyond its
  // range, such as 1e39.
  return type == "double" || std::abs(number) <= FLT_MAX;
}

// `at` is the path so far and grows with each level. For a number as the gunID of the third gun it
// goes from "" to "purchasedGunList", "purchasedGunList[2]" and "purchasedGunList[2].gunID", which
// is returned.
std::optional<std::string> Mismatch(const json& value, const json& shape, const std::string& at) {
  // Comes before the shape is looked at, so null passes at every depth, also as an entry of a
  // list.
  if (value.is_null()) return {};
  if (shape.is_string()) return IsOfType(value, shape.get<std::string>()) ? std::nullopt : std::optional(at);
  if (shape.is_array()) {
    if (!value.is_array()) return at;
    // An empty list passes, whatever its entries should be.
    for (std::size_t index = 0; index < value.size(); ++index) {
      if (auto wrong = Mismatch(value[index], shape[0], at + "[" + std::to_string(index) + "]")) return wrong;
    }
    return {};
  }
  if (!value.is_object()) return at;
  for (const auto& [name, member] : value.items()) {
    // find, because operator[] on a const json is undefined for a key that is absent.
    const auto known = shape.find(name);
    if (known == shape.end()) continue;
    if (auto wrong = Mismatch(member, *known, MemberPath(at, name))) return wrong;
  }
  return {};
}

}  // namespace

std::string MemberPath(const std::string& record, const std::string& member) {
  // Members at the top have no record in front of them, and so no dot: "gold", not ".gold".
  if (record.empty()) return member;
  std::string path = record;
  path += '.';
  path += member;
  return path;
}

const json& ShapeOf(Record kind) {
  // In the order of Record's enumerators, since the kind is the index. A new kind needs its shape
  // at the same place here. The shapes are parsed at the first call and live until the program
  // ends, so the reference stays valid.
  static const json shapes[] = {json::parse(kProfile), json::parse(kPlayerData), json::parse(kMission)};
  return shapes[static_cast<int>(kind)];
}

// A record that is neither null nor an object is itself wrong, and its path is the empty string.
// Callers have to test whether there is a result, not whether its text is empty.
std::optional<std::string> WrongMember(Record kind, const json& record) {
  return Mismatch(record, ShapeOf(kind), "");
}

}  // namespace protocol
