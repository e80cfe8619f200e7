#include "server/storage/store.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <limits>

namespace server {
namespace {

SqlValue Stamp(Instant instant) { return instant.time_since_epoch().count(); }
Instant ReadStamp(const SqlValue& value) { return Instant(std::chrono::milliseconds(value.Long())); }

}  // namespace

AccountKey::AccountKey(std::string_view accountId) {
  std::array<unsigned char, 20> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(accountId.data()),
                     accountId.size(), nullptr, 0);
  text_ = fmt::format("{:02x}", fmt::join(hash, ""));
}

void Store::Create(const AccountKey& key, int energy, Instant now) {
  // Numbers are unique, so one that is taken is drawn again; a row that is there already is the account's
  // own.
  for (int draw = 0; draw < kNumberDraws; ++draw) {
    const std::int64_t number = randombytes_uniform(std::numeric_limits<int>::max());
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
  const auto rows = database_.Query(
      "UPDATE accounts SET seen = :seen WHERE account = :account "
      "RETURNING number, energy, refill_from, pack, pack_ends",
      5, {Stamp(now), key.Text()});
  if (rows.empty()) return {};
  const SqlRow& row = rows[0];
  return Account{key, row[0].Int(), {row[1].Int(), ReadStamp(row[2]), row[3].Int(), ReadStamp(row[4])}};
}

Records Store::Load(const Account& account) {
  auto rows = database_.Query("SELECT profile, player_data, daily FROM accounts WHERE account = :account", 3,
                              {account.key.Text()});
  SqlRow& row = rows.at(0);
  return {std::move(row[0].text), std::move(row[1].text), std::move(row[2].text)};
}

void Store::SaveProfile(const Account& account, const std::string& profile, const Standing& standing) {
  database_.Execute(
      "UPDATE accounts SET profile = :profile, name = :name, score = :score, level = :level, kills = :kills, "
      "deaths = :deaths WHERE account = :account",
      {profile, standing.name, standing.score, standing.level, standing.kills, standing.deaths,
       account.key.Text()});
}

void Store::SavePlayerData(const Account& account, const std::string& playerData) {
  database_.Execute("UPDATE accounts SET player_data = :data WHERE account = :account",
                    {playerData, account.key.Text()});
}

void Store::SaveDaily(const Account& account, const std::string& daily) {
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
  database_.Execute("UPDATE accounts SET region = :region WHERE account = :account",
                    {region, account.key.Text()});
}

void Store::Move(const Account& source, const Account& replaced) {
  database_.Execute("DELETE FROM accounts WHERE account = :account", {replaced.key.Text()});
  database_.Execute("UPDATE accounts SET account = :replaced WHERE account = :source",
                    {replaced.key.Text(), source.key.Text()});
  // The device readdresses what it still sends, and a repeat must find what was done.
  database_.Execute("DELETE FROM operations WHERE account = :account", {replaced.key.Text()});
  database_.Execute("UPDATE operations SET account = :replaced WHERE account = :source",
                    {replaced.key.Text(), source.key.Text()});
}

std::vector<std::pair<int, Standing>> Store::Top(int count) {
  std::vector<std::pair<int, Standing>> top;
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
  database_.Execute("DELETE FROM feedback WHERE sent < :oldest",
                    {Stamp(now - std::chrono::days(kFeedbackDays))});
  database_.Execute(
      "INSERT INTO feedback (sent, player, type, message, sender) VALUES (:sent, :player, :type, :message, "
      ":sender)",
      {Stamp(now), account.number, type, message, sender});
}

Store::FeedbackSent Store::FeedbackSince(const Account& account, const std::string& sender, Instant since) {
  const auto sent = [&](std::string_view sql, const SqlValue& who) {
    const SqlRow row = database_.Query(sql, 2, {who, Stamp(since)}).at(0);
    return FeedbackSent::Amount{row[0].Int(), row[1].Long()};
  };
  return {sent("SELECT COUNT(*), COALESCE(SUM(LENGTH(type) + LENGTH(message)), 0) FROM feedback WHERE "
               "player = :player AND sent >= :since",
               account.number),
          sent("SELECT COUNT(*), COALESCE(SUM(LENGTH(type) + LENGTH(message)), 0) FROM feedback WHERE "
               "sender = :sender AND sent >= :since",
               sender)};
}

std::optional<DoneOperation> Store::FindOperation(const Account& account, const std::string& operation,
                                                  Instant now) {
  auto rows = database_.Query(
      "SELECT status, answer FROM operations WHERE account = :account AND operation = :operation AND "
      "done >= :oldest",
      2, {account.key.Text(), operation, Stamp(now - std::chrono::days(kOperationDays))});
  if (rows.empty()) return {};
  return DoneOperation{rows[0][0].Int(), std::move(rows[0][1].text)};
}

void Store::RememberOperation(const Account& account, const std::string& operation, const DoneOperation& done,
                              Instant now) {
  database_.Execute("DELETE FROM operations WHERE account = :account AND done < :oldest",
                    {account.key.Text(), Stamp(now - std::chrono::days(kOperationDays))});
  database_.Execute("INSERT INTO operations VALUES (:account, :operation, :done, :status, :answer)",
                    {account.key.Text(), operation, Stamp(now), done.status, done.answer});
  database_.Execute(
      "DELETE FROM operations WHERE account = :account AND done < (SELECT done FROM operations WHERE "
      "account = :same ORDER BY done DESC LIMIT 1 OFFSET :kept)",
      {account.key.Text(), account.key.Text(), kOperationsKept - 1});
}

}  // namespace server
