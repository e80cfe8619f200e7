#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/database.h"

namespace server {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// An account id is a credential, so only its hash is stored.
class AccountKey {
 public:
  explicit AccountKey(std::string_view accountId);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

struct EnergyRecord {
  int count = 0;
  Instant refillFrom;  // when the next unit began to come back
  int pack = -1;
  Instant packEnds;
};

struct Account {
  AccountKey key;
  int number;  // random, and safe to show to other players
  EnergyRecord energy;
};

// JSON texts, each empty until it is first saved.
struct Records {
  std::string profile;
  std::string playerData;
  std::string daily;

  bool HasProgress() const { return !profile.empty() || !playerData.empty(); }
};

// What the service answered to one operation of an account.
struct DoneOperation {
  int status = 200;
  std::string answer;  // JSON text
};

struct Standing {
  std::string name;
  int score = 0;
  int level = 0;
  int kills = 0;
  int deaths = 0;
};

// All that the web service keeps. Every call belongs inside a transaction of the database.
class Store {
 public:
  static constexpr int kNoRegion = -1;
  // How often a number that another account has is drawn again before an account is refused.
  static constexpr int kNumberDraws = 8;

  explicit Store(Database& database) : database_(database) {}

  // Does nothing when the account exists.
  void Create(const AccountKey& key, int energy, Instant now);
  // Notes that the player was heard from, and keeps other servers off the account until the transaction ends:
  // only that makes it safe to read a value and write it back.
  std::optional<Account> Lock(const AccountKey& key, Instant now);

  Records Load(const Account& account);
  void SaveProfile(const Account& account, const std::string& profile, const Standing& standing);
  void SavePlayerData(const Account& account, const std::string& playerData);
  void SaveDaily(const Account& account, const std::string& daily);
  void SaveEnergy(const Account& account, const EnergyRecord& energy);
  void SaveRegion(const Account& account, int region);
  // `source` goes on under the key of `replaced`, whose own contents are dropped.
  void Move(const Account& source, const Account& replaced);

  // Best first, by account number. An account enters with its first profile.
  std::vector<std::pair<int, Standing>> Top(int count);
  // Of regions 0 to `regions` - 1.
  std::map<int, int> PlayersByRegion(int regions, Instant heardSince);
  void SaveRoomList(const std::string& region, const std::string& rooms);
  std::map<std::string, std::string> RoomLists();

  // Feedback is kept for kFeedbackDays. `sender` stands for the address that sent it.
  static constexpr int kFeedbackDays = 90;
  struct FeedbackSent {
    struct Amount {
      int rows = 0;
      std::int64_t bytes = 0;
    };
    Amount byAccount;
    Amount bySender;
  };
  void AddFeedback(const Account& account, const std::string& sender, const std::string& type,
                   const std::string& message, Instant now);
  FeedbackSent FeedbackSince(const Account& account, const std::string& sender, Instant since);

  // Each account's operations are remembered for kOperationDays and up to kOperationsKept of them, the
  // newest.
  static constexpr int kOperationDays = 30;
  static constexpr int kOperationsKept = 256;
  std::optional<DoneOperation> FindOperation(const Account& account, const std::string& operation,
                                             Instant now);
  void RememberOperation(const Account& account, const std::string& operation, const DoneOperation& done,
                         Instant now);

 private:
  Database& database_;
};

}  // namespace server
