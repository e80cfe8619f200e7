/*
 * Turns the service's reads and writes of accounts, operations, feedback and room lists into SQL
 * on one Database. No method starts a transaction, so callers have to be inside Transact. Lock and
 * LockForOperation find an account's row, mark it as seen and return the Account that the saving
 * methods take. Finished operations are gathered in remembered_, where LockForOperation looks as
 * well as in the table, until WriteOperations turns them into rows.
 */
#include "server/storage/store.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <utility>

namespace server {
namespace {

// The count is in the Instant's own unit, which has to be milliseconds for ReadStamp to give the
// same time back.
SqlValue Stamp(Instant instant) { return instant.time_since_epoch().count(); }
Instant ReadStamp(const SqlValue& value) { return Instant(std::chrono::milliseconds(value.Long())); }

}  // namespace

AccountKey::AccountKey(std::string_view accountId) {
  std::array<unsigned char, 20> hash;
  // Rows hold this hash in place of the id. It has no key, so the same id gives the same text each
  // time.
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(accountId.data()),
                     accountId.size(), nullptr, 0);
  // Two digits for each byte, 7 becoming 07, so every key is 40 characters long.
  text_ = fmt::format("{:02x}", fmt::join(hash, ""));
}

void Store::Create(const AccountKey& key, int energy, Instant now) {
  // Numbers are unique, so one that is taken is drawn again; a row that is there already is the account's
  // own.
  for (int draw = 0; draw < kNumberDraws; ++draw) {
    // The upper bound is left out, so a number is from 0 to one below the largest int: it fits
    // Int() and cannot meet the negative ones that a schema step gave out.
    const std::int64_t number = randombytes_uniform(std::numeric_limits<int>::max());
    // The conflict may be over the account or over the number, and an empty result does not say
    // which; the second query does. A row that exists already keeps its number, energy and time.
    const auto made = database_.Query(
        "INSERT INTO accounts (account, number, seen, energy) VALUES (:account, :number, :seen, :energy) "
        "ON CONFLICT DO NOTHING RETURNING number",
        1, {key.Text(), number, Stamp(now), energy});
    if (!made.empty() ||
        !database_.Query("SELECT 1 FROM accounts WHERE account = :account", 1, {key.Text()}).empty())
      return;
  }
  throw DatabaseError("no free account number");
}

std::optional<Account> Store::Lock(const AccountKey& key, Instant now) {
  // An update rather than a select, so that PostgreSQL holds the row's lock until the transaction
  // ends, and what is read here cannot change before it is saved.
  const auto rows = database_.Query(
      "UPDATE accounts SET seen = :seen WHERE account = :account "
      "RETURNING number, energy, refill_from, pack, pack_ends",
      5, {Stamp(now), key.Text()});
  if (rows.empty()) return {};
  const SqlRow& row = rows[0];
  // Goes by position, so it has to follow the order of the RETURNING list.
  return Account{key, row[0].Int(), {row[1].Int(), ReadStamp(row[2]), row[3].Int(), ReadStamp(row[4])}};
}

Records Store::Load(const Account& account) {
  auto rows = database_.Query("SELECT profile, player_data, daily FROM accounts WHERE account = :account", 3,
                              {account.key.Text()});
  // The Account came from a locked row, so there is one; at() throws if it has been deleted since.
  SqlRow& row = rows.at(0);
  return {std::move(row[0].text), std::move(row[1].text), std::move(row[2].text)};
}

void Store::SaveProfile(const Account& account, const std::string& profile, const Standing& standing,
                        const RecordOrder& order) {
  // With order 7 stored from one device, its 6 is left out, while its 7 or 8, or any order from
  // another device, is written. Parameters go by position, so the device and the order are passed
  // twice, under two names each.
  database_.Execute(
      "UPDATE accounts SET profile = :profile, name = :name, score = :score, level = :level, kills = :kills, "
      "deaths = :deaths, profile_device = :device, profile_order = :order WHERE account = :account AND NOT "
      "(profile_device = :same AND profile_order > :number)",
      {profile, standing.name, standing.score, standing.level, standing.kills, standing.deaths, order.device,
       order.number, account.key.Text(), order.device, order.number});
}

void Store::SavePlayerData(const Account& account, const std::string& playerData, const RecordOrder& order) {
  // The same rule as for the profile, but with columns of its own, so that one record's order does
  // not hold back the other.
  database_.Execute(
      "UPDATE accounts SET player_data = :data, data_device = :device, data_order = :order WHERE account = "
      ":account AND NOT (data_device = :same AND data_order > :number)",
      {playerData, order.device, order.number, account.key.Text(), order.device, order.number});
}

void Store::SaveDaily(const Account& account, const std::string& daily) {
  // Carries no order, so the last to be written stays.
  database_.Execute("UPDATE accounts SET daily = :daily WHERE account = :account",
                    {daily, account.key.Text()});
}

void Store::SaveEnergy(const Account& account, const EnergyRecord& energy) {
  database_.Execute(
      "UPDATE accounts SET energy = :energy, refill_from = :refill, pack = :pack, pack_ends = :ends "
      "WHERE account = :account",
      {energy.count, Stamp(energy.refillFrom), energy.pack, Stamp(energy.packEnds), account.key.Text()});
}

void Store::SaveRegion(const Account& account, int region) {
  // A region below 0 keeps the account out of the counts of PlayersByRegion.
  database_.Execute("UPDATE accounts SET region = :region WHERE account = :account",
                    {region, account.key.Text()});
}

void Store::Move(const Account& source, const Account& replaced) {
  // The key is unique, so the replaced row has to go before the source can take its name. The two
  // must differ, or this would delete the row to be kept. The source's number and records live on
  // under the replaced key, and its old key then has no row, so a save through it changes nothing.
  database_.Execute("DELETE FROM accounts WHERE account = :account", {replaced.key.Text()});
  database_.Execute("UPDATE accounts SET account = :replaced WHERE account = :source",
                    {replaced.key.Text(), source.key.Text()});
  // The device readdresses what it still sends, and a repeat must find what was done.
  database_.Execute("DELETE FROM operations WHERE account = :account", {replaced.key.Text()});
  // Also after the delete, as account and operation together are the key here.
  database_.Execute("UPDATE operations SET account = :replaced WHERE account = :source",
                    {replaced.key.Text(), source.key.Text()});
}

std::vector<std::pair<int, Standing>> Store::Top(int count) {
  std::vector<std::pair<int, Standing>> top;
  // A score starts at -1, so accounts that have none stay off the list. Equal scores go by the
  // lower number, which is the order of the index accounts_by_score.
  for (const SqlRow& row : database_.Query("SELECT number, name, score, level, kills, deaths FROM accounts "
                                           "WHERE score >= 0 ORDER BY score DESC, number LIMIT :count",
                                           6, {count})) {
    top.push_back({row[0].Int(), {row[1].text, row[2].Int(), row[3].Int(), row[4].Int(), row[5].Int()}});
  }
  return top;
}

std::map<int, int> Store::PlayersByRegion(int regions, Instant heardSince) {
  // One region at a time, each a range of the index of those heard from lately.
  std::map<int, int> players;
  for (int region = 0; region < regions; ++region) {
    // `region >= 0` adds nothing to the result, but it repeats the condition of the partial index,
    // which the database cannot be sure of from a parameter alone. Regions without players get an
    // entry of 0.
    players[region] = database_
                          .Query(
                              "SELECT COUNT(*) FROM accounts WHERE region >= 0 AND region = :region AND "
                              "seen >= :since",
                              1, {region, Stamp(heardSince)})
                          .at(0)
                          .at(0)
                          .Int();
  }
  return players;
}

void Store::SaveRoomList(const std::string& region, const std::string& rooms) {
  // A region has one row, so a newer list replaces the whole of the older one.
  database_.Execute(
      "INSERT INTO room_lists VALUES (:region, :rooms) ON CONFLICT (region) DO UPDATE SET rooms = "
      "excluded.rooms",
      {region, rooms});
}

std::map<std::string, std::string> Store::RoomLists() {
  std::map<std::string, std::string> lists;
  for (SqlRow& row : database_.Query("SELECT region, rooms FROM room_lists", 2)) {
    lists[row[0].text] = std::move(row[1].text);
  }
  return lists;
}

void Store::AddFeedback(const Account& account, const std::string& sender, const std::string& type,
                        const std::string& message, Instant now) {
  // Old feedback is removed as new feedback comes in, so this needs no timer.
  database_.Execute("DELETE FROM feedback WHERE sent < :oldest",
                    {Stamp(now - std::chrono::days(kFeedbackDays))});
  database_.Execute(
      "INSERT INTO feedback (sent, player, type, message, sender) VALUES (:sent, :player, :type, :message, "
      ":sender)",
      {Stamp(now), account.number, type, message, sender});
}

Store::FeedbackSent Store::FeedbackSince(const Account& account, const std::string& sender, Instant since) {
  const auto sent = [&](std::string_view sql, const SqlValue& who) {
    // Two messages of 10 and 20 letters, each of a type of 3 letters, give a count of 2 and a
    // length of 36. COALESCE is for no rows at all, where SUM gives NULL.
    const SqlRow row = database_.Query(sql, 2, {who, Stamp(since)}).at(0);
    return FeedbackSent::Amount{row[0].Int(), row[1].Long()};
  };
  // Counted apart, by account and by sender, so feedback that matches both counts in both.
  return {sent("SELECT COUNT(*), COALESCE(SUM(LENGTH(type) + LENGTH(message)), 0) FROM feedback WHERE "
               "player = :player AND sent >= :since",
               account.number),
          sent("SELECT COUNT(*), COALESCE(SUM(LENGTH(type) + LENGTH(message)), 0) FROM feedback WHERE "
               "sender = :sender AND sent >= :since",
               sender)};
}

// On PostgreSQL the subqueries see what was committed when the statement began, so another server that did
// the same operation meanwhile, and held the lock until its commit, goes unseen here: the row that this one
// then writes collides with its row, which spoils this transaction, and the operation is answered again
// alone.
std::optional<Store::LockedForOperation> Store::LockForOperation(const AccountKey& key,
                                                                 const std::string& operation, Instant now) {
  // One look-up: done, status and request, which hold no space, and then the answer.
  auto rows = database_.Query(
      "UPDATE accounts SET seen = :seen WHERE account = :account RETURNING number, energy, refill_from, "
      "pack, "
      "pack_ends, COALESCE((SELECT done || ' ' || status || ' ' || request || ' ' || answer FROM operations "
      "WHERE account = :same AND operation = :operation), '')",
      6, {Stamp(now), key.Text(), key.Text(), operation});
  if (rows.empty()) return {};
  SqlRow& row = rows[0];
  LockedForOperation locked{
      {key, row[0].Int(), {row[1].Int(), ReadStamp(row[2]), row[3].Int(), ReadStamp(row[4])}}};
  const auto same = [&](const Remembered& earlier) {
    return earlier.account == key.Text() && earlier.operation == operation;
  };
  // Stays -1 when there is no row, as the query then gives an empty text that does not parse. That
  // tells an operation never done from one done too long ago.
  std::int64_t done = -1;
  DoneOperation found;
  // From "1000 200 abc all done" come done 1000, status 200, request "abc" and answer "all done":
  // the answer is last because it may hold spaces. An empty request leaves two spaces in a row,
  // which getline reads as an empty text.
  if (std::istringstream stored(row[5].text); stored >> done >> found.status) {
    stored.get();
    std::getline(stored, found.request, ' ');
    found.answer.assign(std::istreambuf_iterator<char>(stored), {});
  }
  // Comes before the row, because an operation that was remembered but not yet written has none,
  // or still has its expired one.
  if (const auto earlier = std::ranges::find_if(remembered_, same); earlier != remembered_.end()) {
    locked.done = earlier->done;
  } else if (done >= Stamp(now - std::chrono::days(kOperationDays)).Long()) {
    // One exactly kOperationDays old still counts, in line with WriteOperations, which deletes
    // what is older.
    locked.done = std::move(found);
  } else {
    // Here `done` is left unset, so the caller sees the operation as not done, and
    // RememberOperation knows that a row is in the way.
    locked.isExpired = done >= 0;
  }
  return locked;
}

void Store::RememberOperation(const LockedForOperation& locked, const std::string& operation,
                              const DoneOperation& done, Instant now) {
  // One past its time was done again, and takes the place of its row.
  if (locked.isExpired) {
    // Without this the new row would clash with the old one on the primary key.
    database_.Execute("DELETE FROM operations WHERE account = :account AND operation = :operation",
                      {locked.account.key.Text(), operation});
  }
  remembered_.push_back({locked.account.key.Text(), operation, now, done});
}

// One statement for many rows: each costs the database a turn.
void Store::WriteOperations() {
  constexpr std::size_t kRowsAtOnce = 16;
  // Emptied before the first statement, so an error on the way does not leave them to be written
  // again by a later call.
  const auto remembered = std::exchange(remembered_, {});
  for (std::size_t first = 0; first < remembered.size(); first += kRowsAtOnce) {
    // Forty operations go as 16, 16 and 8.
    const std::size_t count = std::min(kRowsAtOnce, remembered.size() - first);
    std::string sql = "INSERT INTO operations VALUES ";
    std::vector<SqlValue> values;
    for (std::size_t row = first; row < first + count; ++row) {
      const Remembered& operation = remembered[row];
      // Numbered from 0 in each batch, so the text depends on the number of rows alone, and
      // Database prepares at most 16 such statements.
      sql += fmt::format("{}(:account{}, :operation{}, :done{}, :status{}, :answer{}, :request{})",
                         row == first ? "" : ", ", row - first, row - first, row - first, row - first,
                         row - first, row - first);
      // The INSERT names no columns, so this is the table's own order, with request last because a
      // later schema step added it.
      values.insert(values.end(), {operation.account, operation.operation, Stamp(operation.when),
                                   operation.done.status, operation.done.answer, operation.done.request});
    }
    database_.Execute(sql, values);
  }
  // Sweeps at most once per kSweepPause. If the clock was set back to before the last sweep, it
  // sweeps at once and sweptAt_ follows the clock, or the next sweep would wait until the old time
  // came round again. The test for empty comes first, as back() needs an element.
  if (remembered.empty() ||
      (remembered.back().when - sweptAt_ < kSweepPause && remembered.back().when >= sweptAt_))
    return;
  sweptAt_ = remembered.back().when;
  database_.Execute("DELETE FROM operations WHERE done < :oldest",
                    {Stamp(sweptAt_ - std::chrono::days(kOperationDays))});
}

}  // namespace server
