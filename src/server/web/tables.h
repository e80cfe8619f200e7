#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace server {

// A table that the game downloads whole.
struct CatalogueSet {
  const char* path;           // below /api/v1/
  const char* versionMember;  // in the status reply
  std::string payload;
  int version;  // follows from the payload, and is never 0
};

// The files of `assets/`, read and checked.
struct Tables {
  // Throws std::runtime_error that names the file and the entry at fault.
  explicit Tables(const std::filesystem::path& directory);

  std::vector<CatalogueSet> sets;
  int levelsVersion;
  nlohmann::json energyPacks;
  nlohmann::json offers;
  nlohmann::json missions;
  nlohmann::json banners;
  nlohmann::json settings;
  std::string starterProfile;
  std::string starterData;
};

// JSON in ASCII alone, which is all that the scramble carries.
inline std::string ToText(const nlohmann::json& value) { return value.dump(-1, ' ', true); }

}  // namespace server
