#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Its text is one line and holds none of the statement's values, so it can be logged.
struct DatabaseError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The commit itself failed, so the work may or may not be on disk.
struct CommitError : DatabaseError {
  using DatabaseError::DatabaseError;
};

// A parameter or a result. Both databases convert text to the column's type. It must hold no NUL.
struct SqlValue {
  SqlValue(std::string text) : text(std::move(text)) {}
  SqlValue(std::int64_t number) : text(std::to_string(number)) {}

  std::int64_t Long() const { return std::stoll(text); }
  int Int() const { return std::stoi(text); }

  std::string text;
};
using SqlRow = std::vector<SqlValue>;

bool IsPostgresUrl(std::string_view location);

// One connection to SQLite or PostgreSQL, for one thread at a time. Everything throws DatabaseError.
class Database {
 public:
  // A PostgreSQL URL, or the path of an SQLite file. Brings the schema up to date.
  explicit Database(std::string location);
  ~Database();

  // When this returns, all that `work` wrote is on disk; when `work` throws, none of it is.
  void Transact(const std::function<void()>& work);

  // Only inside Transact. Parameters fill the `:placeholders` in order; each statement is prepared once.
  std::vector<SqlRow> Query(std::string_view sql, int columns,
                            std::initializer_list<SqlValue> parameters = {});
  std::vector<SqlRow> Query(std::string_view sql, int columns, std::span<const SqlValue> parameters);
  void Execute(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
  void Execute(std::string_view sql, std::span<const SqlValue> parameters);

 private:
  struct Connection;

  void Migrate();

  const std::string location_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace server
