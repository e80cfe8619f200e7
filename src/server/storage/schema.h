#pragma once

#include <vector>

namespace server {

// Step n takes a database from version n to n + 1, in SQL that SQLite and PostgreSQL both speak. Never change
// a released step: add one. Times are milliseconds since 1970.
inline const std::vector<std::vector<const char*>>& SchemaSteps() {
  static const std::vector<std::vector<const char*>> steps = {
      {
          R"(CREATE TABLE accounts (
           account     TEXT PRIMARY KEY,
           number      INTEGER NOT NULL,
           seen        BIGINT NOT NULL,
           region      INTEGER NOT NULL DEFAULT -1,
           energy      INTEGER NOT NULL,
           refill_from BIGINT NOT NULL DEFAULT 0,
           pack        INTEGER NOT NULL DEFAULT -1,
           pack_ends   BIGINT NOT NULL DEFAULT 0,
           name        TEXT NOT NULL DEFAULT '',
           score       INTEGER NOT NULL DEFAULT -1,
           level       INTEGER NOT NULL DEFAULT 0,
           kills       INTEGER NOT NULL DEFAULT 0,
           deaths      INTEGER NOT NULL DEFAULT 0,
           profile     TEXT NOT NULL DEFAULT '',
           player_data TEXT NOT NULL DEFAULT '',
           daily       TEXT NOT NULL DEFAULT ''))",
          "CREATE INDEX accounts_by_score ON accounts (score DESC, number)",
          "CREATE INDEX accounts_in_regions ON accounts (region) WHERE region >= 0",
          "CREATE TABLE room_lists (region TEXT PRIMARY KEY, rooms TEXT NOT NULL)",
          R"(CREATE TABLE feedback (
           sent    BIGINT NOT NULL,
           player  INTEGER NOT NULL,
           type    TEXT NOT NULL,
           message TEXT NOT NULL))",
      },
      {
          // What the service answered to each operation that an account asked for, so that a repeat of it
          // gets the same answer and changes nothing.
          R"(CREATE TABLE operations (
           account   TEXT NOT NULL,
           operation TEXT NOT NULL,
           done      BIGINT NOT NULL,
           status    INTEGER NOT NULL,
           answer    TEXT NOT NULL,
           PRIMARY KEY (account, operation)))",
          "CREATE INDEX operations_by_age ON operations (account, done)",
      },
      {
          // What an operation asked for, so that an id sent again with other fields is told apart from a
          // repeat. Empty for operations done before it was kept.
          "ALTER TABLE operations ADD COLUMN request TEXT NOT NULL DEFAULT ''",
          // Old operations go by age alone, whichever account did them.
          "DROP INDEX operations_by_age",
          "CREATE INDEX operations_by_time ON operations (done)",
      },
      {
          // The device and its order of the stored profile and player data, so that a copy that arrives after
          // a newer one from the same device is left out. Empty and 0 for a copy that carried none.
          "ALTER TABLE accounts ADD COLUMN profile_device TEXT NOT NULL DEFAULT ''",
          "ALTER TABLE accounts ADD COLUMN profile_order BIGINT NOT NULL DEFAULT 0",
          "ALTER TABLE accounts ADD COLUMN data_device TEXT NOT NULL DEFAULT ''",
          "ALTER TABLE accounts ADD COLUMN data_order BIGINT NOT NULL DEFAULT 0",
      },
      {
          // A region's count reads only its players who were heard from lately.
          "DROP INDEX accounts_in_regions",
          "CREATE INDEX accounts_in_regions_lately ON accounts (region, seen) WHERE region >= 0",
          // Numbers were drawn before they were unique. Of those that clash, all but the first account's
          // become one below 0, which no draw makes; the index on them finds the clashes.
          "CREATE INDEX accounts_numbered ON accounts (number)",
          R"(UPDATE accounts SET number = -1 - (SELECT COUNT(*) FROM accounts AS earlier
             WHERE earlier.account < accounts.account)
           WHERE account > (SELECT MIN(account) FROM accounts AS same WHERE same.number = accounts.number))",
          "DROP INDEX accounts_numbered",
          "CREATE UNIQUE INDEX accounts_by_number ON accounts (number)",
          // Feedback is limited by its author and by the address that sent it, and removed when it is old.
          "ALTER TABLE feedback ADD COLUMN sender TEXT NOT NULL DEFAULT ''",
          "CREATE INDEX feedback_by_player ON feedback (player, sent)",
          "CREATE INDEX feedback_by_sender ON feedback (sender, sent)",
          "CREATE INDEX feedback_by_age ON feedback (sent)",
      }};
  return steps;
}

}  // namespace server
