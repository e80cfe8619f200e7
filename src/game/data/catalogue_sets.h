#pragma once

#include <functional>
#include <span>

#include "game/data/constants.h"
#include "game/data/service_status.h"

namespace Tamrick::inline Dunmere {

class DataManager;

// One of the tables that the service versions and the device keeps a copy of.
struct CatalogueSet {
  struct Storage {
    // Puts a downloaded JSON text into the hub. False, with nothing changed, when it is not this set.
    std::function<bool(DataManager&, std::string_view)> apply;
    std::function<void(const DataManager&)> save;
    // What has no readable copy keeps its values.
    std::function<void(DataManager&)> load;
  };

  Endpoint url;
  int VersionScriptableData::*version;
  const char* savedFlag;  // 1 in the stored settings once there is a copy
  const char* syncingText;
  const char* loadedText;
  Storage storage;
  bool showsTextOnAnyReply = false;
};

// In the order in which they are synchronised.
std::span<const CatalogueSet> CatalogueSets();

}  // namespace Tamrick::inline Dunmere
