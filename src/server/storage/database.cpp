/*
 * Keeps a single SOCI connection to SQLite or PostgreSQL and runs statements on it inside
 * transactions. Transact connects when there is no connection, and any failure discards it along
 * with its prepared statements, so the next call starts afresh. Query does the work for both forms
 * of Execute and needs the connection that Transact opened. The constructor migrates the schema in
 * a transaction of its own, so an object that exists has a current schema.
 */
#include "server/storage/database.h"

// Debian's SOCI would pull in Boost, for conveniences that we do not use.
#include <soci/soci-config.h>
#undef SOCI_HAVE_BOOST

#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <map>

#include "server/storage/schema.h"

namespace server {
namespace {

// Bound to its own buffers, so it never moves.
struct Statement {
  Statement(soci::session& session, const std::string& sql, std::size_t parameterCount,
            std::size_t columnCount)
      : parameters(parameterCount), columns(columnCount), prepared(session) {
    // SOCI keeps references to these strings, so the vectors get their full size above and are not
    // resized after.
    for (auto& parameter : parameters) prepared.exchange(soci::use(parameter));
    for (auto& column : columns) prepared.exchange(soci::into(column));
    prepared.alloc();
    prepared.prepare(sql);
    prepared.define_and_bind();
  }

  std::vector<std::string> parameters;
  std::vector<std::string> columns;
  // Declared last, so it is destroyed before the buffers it is bound to.
  soci::statement prepared;
};

// SOCI's own what(), and PostgreSQL's further lines, quote the values. A bad URL is quoted with its password.
std::string SafeMessage(const soci::soci_error& error, const std::string& location) {
  std::string message = error.get_error_message();
  if (const auto at = message.find(location); at != std::string::npos && IsPostgresUrl(location)) {
    message.replace(at, location.size(), "(the URL)");
  }
  const std::string_view preamble = "Cannot establish connection to the database.\n";
  // The preamble ends in a line break, so it has to go before the cut below, which would otherwise
  // keep nothing else.
  if (message.starts_with(preamble)) message.erase(0, preamble.size());
  return message.substr(0, message.find('\n'));
}

}  // namespace

struct Database::Connection {
  explicit Connection(const std::string& location) {
    if (IsPostgresUrl(location)) {
      session.open(soci::postgresql, location);
      session << "SET client_min_messages = error";
      // COMMIT then returns after the flush to disk, whatever the server's default;
      // synchronous=FULL asks the same of SQLite.
      session << "SET synchronous_commit = on";
    } else {
      session.open(soci::sqlite3, fmt::format("db=\"{}\" timeout=5 synchronous=FULL", location));
      session << "PRAGMA journal_mode = WAL";
    }
  }

  soci::session session;
  // Declared after the session, so the statements are destroyed first. A map's nodes stay put, as
  // Statement needs, and std::less<> allows a look-up by string_view.
  std::map<std::string, Statement, std::less<>> statements;
};

bool IsPostgresUrl(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Database::Database(std::string location) : location_(std::move(location)) {
  Transact([this] { Migrate(); });
}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
  // Closing the connection rolls back, and the next transaction's fresh one cures a connection that was lost.
  bool committing = false;
  try {
    if (!connection_) connection_ = std::make_unique<Connection>(location_);
    // IMMEDIATE takes SQLite's write lock at the start, rather than at the first write, when
    // another writer could already be in the way.
    Execute(IsPostgresUrl(location_) ? "BEGIN" : "BEGIN IMMEDIATE");
    work();
    // Separates an error that surely left nothing behind from one in the commit, whose outcome is
    // unknown.
    committing = true;
    Execute("COMMIT");
  } catch (const soci::soci_error& error) {
    connection_.reset();
    if (committing) throw CommitError(SafeMessage(error, location_));
    throw DatabaseError(SafeMessage(error, location_));
  } catch (...) {
    // Errors that are not SOCI's, such as those a job throws, roll back too and pass through
    // unchanged.
    connection_.reset();
    throw;
  }
}

std::vector<SqlRow> Database::Query(std::string_view sql, int columns,
                                    std::initializer_list<SqlValue> parameters) {
  return Query(sql, columns, std::span(parameters.begin(), parameters.size()));
}

std::vector<SqlRow> Database::Query(std::string_view sql, int columns, std::span<const SqlValue> parameters) {
  auto& statements = connection_->statements;
  auto found = statements.find(sql);
  if (found == statements.end()) {
    const std::string text(sql);
    // The first call's counts size the buffers, so the same text has to come with the same counts
    // each time.
    found = statements.try_emplace(text, connection_->session, text, parameters.size(), columns).first;
  }
  Statement& statement = found->second;
  std::ranges::transform(parameters, statement.parameters.begin(), &SqlValue::text);

  std::vector<SqlRow> rows;
  // execute(true) also fetches the first row. It stands before the test of `columns`, so a
  // statement without results still runs. Each fetch overwrites the buffers, hence the copy of
  // each row.
  for (bool more = statement.prepared.execute(true) && columns > 0; more; more = statement.prepared.fetch()) {
    rows.emplace_back(statement.columns.begin(), statement.columns.end());
  }
  return rows;
}

void Database::Execute(std::string_view sql, std::initializer_list<SqlValue> parameters) {
  Query(sql, 0, parameters);
}

void Database::Execute(std::string_view sql, std::span<const SqlValue> parameters) {
  Query(sql, 0, parameters);
}

void Database::Migrate() {
  // Servers that start together take turns. SQLite's transaction is already exclusive.
  if (IsPostgresUrl(location_)) Query("SELECT 1 FROM pg_advisory_xact_lock(8750)", 1);
  Execute("CREATE TABLE IF NOT EXISTS schema_versions (version INTEGER PRIMARY KEY)");
  const std::size_t version = Query("SELECT COALESCE(MAX(version), 0) FROM schema_versions", 1)[0][0].Int();
  const auto& steps = SchemaSteps();
  if (version > steps.size()) {
    throw DatabaseError(fmt::format("its schema, version {}, is from a newer server", version));
  }
  // From version 3 with five steps, steps[3] and steps[4] run and record 4 and 5. All share one
  // transaction, so a failure leaves the old version whole.
  for (std::size_t step = version; step < steps.size(); ++step) {
    for (const char* sql : steps[step]) Execute(sql);
    Execute("INSERT INTO schema_versions VALUES (:version)", {static_cast<std::int64_t>(step + 1)});
  }
}

}  // namespace server
