#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "support/process.h"
#include "support/scratch_directory.h"

namespace server {

enum class DatabaseKind { Sqlite, Postgres };

inline void PrintTo(DatabaseKind kind, std::ostream* out) {
  *out << (kind == DatabaseKind::Sqlite ? "Sqlite" : "Postgres");
}

// An empty database of its own: a file, or a real PostgreSQL that listens only on a socket in a scratch
// folder.
class TestDatabase {
 public:
  explicit TestDatabase(DatabaseKind kind);
  ~TestDatabase();

  std::string Location() const;
  // For a dunmere-server, which has SQLite without any.
  std::vector<std::string> ServerOptions() const;

  void StartPostgres();
  void StopPostgres();

 private:
  const DatabaseKind kind_;
  const support::ScratchDirectory directory_;
  std::optional<support::Process> postgres_;
};

}  // namespace server
