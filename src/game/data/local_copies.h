#pragma once

#include "engine/core/json.h"
#include "engine/core/stored_settings.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// Keys of local copies. A catalogue item's key is its ItemID.
namespace ItemsIDs {
inline constexpr char energyItemId[] = "energyItems";
inline constexpr char goldItemId[] = "goldItems";
inline constexpr char cashItemId[] = "cashItems";
inline constexpr char versionId[] = "versionID";
inline constexpr char achivementId[] = "AchivementsListScriptable";
inline constexpr char playerMissionId[] = "PlayerMissionData";
inline constexpr char hudPositionId[] = "CurrentHODPosition";
}  // namespace ItemsIDs

// Whole records as plain JSON in the stored settings.
struct PlayerPrefSerialization {
  // Takes a record or a pointer to one; null leaves an earlier copy alone.
  template <class Record>
  static void Save(std::string_view tag, const Record& record) {
    if constexpr (std::is_pointer_v<Record>) {
      if (!record) return;
    }
    StoredSettings::SetString(tag, ToJson(record));
  }

  // Empty when there is no copy, or a damaged one.
  template <class Record>
  static std::optional<Record> Load(std::string_view tag) {
    return FromJson<Record>(StoredSettings::GetString(tag));
  }
};

}  // namespace Tamrick::inline Dunmere
