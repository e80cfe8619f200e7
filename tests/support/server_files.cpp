/*
 * Prepares and inspects a server's files directly: edits JSON in a copied assets folder, and reads
 * or patches the SQLite database in its data directory. Both database functions open their own
 * connection for one statement, and throw if that statement fails.
 */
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
  // The whole file is parsed before the output stream below opens the same path and truncates it.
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
  // Waits up to 5000 ms for a lock, such as one held by a running server, before giving up as
  // busy.
  sqlite3_busy_timeout(database, 5000);
  const int result =
      sqlite3_exec(database, "SELECT message FROM feedback ORDER BY sent", collect, &messages, nullptr);
  sqlite3_close(database);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  return messages;
}

void PatchStoredRecords(const std::filesystem::path& dataDirectory, const std::string& record,
                        const nlohmann::json& patch) {
  sqlite3* database = nullptr;
  sqlite3_open_v2((dataDirectory / "dunmere.sqlite").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(database, 5000);
  // A column name can't be a bound parameter, so `record` goes into the text and only the patch is
  // bound. json_patch merges: {"a":1} sets a, {"a":null} removes it, and other keys stay. The
  // condition skips accounts whose column is empty or NULL.
  const std::string update =
      "UPDATE accounts SET " + record + " = json_patch(" + record + ", ?) WHERE " + record + " != ''";
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, update.c_str(), -1, &statement, nullptr);
  const std::string text = patch.dump();
  sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT);
  const int result = sqlite3_step(statement);
  sqlite3_finalize(statement);
  sqlite3_close(database);
  // An update that matches no account also ends in SQLITE_DONE, so it doesn't throw.
  if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(result));
}

}  // namespace support
