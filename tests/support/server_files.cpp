#include "support/server_files.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

#include "protocol/assets.h"

namespace support {

ChangedAssets::ChangedAssets() {
  std::filesystem::copy(protocol::AssetsDirectory(), Path(), std::filesystem::copy_options::recursive);
}

void ChangedAssets::Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
  auto table = nlohmann::json::parse(std::ifstream(Path() / file));
  edit(table);
  std::ofstream(Path() / file) << table;
}

std::vector<std::string> StoredFeedback(const std::filesystem::path& dataDirectory) {
  std::vector<std::string> messages;
  const auto collect = [](void* list, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(list)->push_back(values[0]);
    return 0;
  };
  sqlite3* database = nullptr;
  sqlite3_open_v2((dataDirectory / "dunmere.sqlite").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_busy_timeout(database, 5000);
  const int result =
      sqlite3_exec(database, "SELECT message FROM feedback ORDER BY sent", collect, &messages, nullptr);
  sqlite3_close(database);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  return messages;
}

}  // namespace support
