#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace support {

// A copy of `assets/` to change and hand to a server as `--assets`. The server reads it when it starts.
class ChangedAssets {
 public:
  ChangedAssets();

  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const;
  const std::filesystem::path& Path() const { return copy_.Path(); }

 private:
  ScratchDirectory copy_;
};

// The messages in the SQLite database of a server's data directory, oldest first. No endpoint shows them.
std::vector<std::string> StoredFeedback(const std::filesystem::path& dataDirectory);

// Merges `patch` into a stored record of every account that has one, past the service's checks, as an older
// service would have let it through. `record` is its column: "profile" or "player_data".
void PatchStoredRecords(const std::filesystem::path& dataDirectory, const std::string& record,
                        const nlohmann::json& patch);

}  // namespace support
