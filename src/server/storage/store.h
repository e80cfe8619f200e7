#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/operations.h"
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
  std::string answer;   // JSON text
  std::string request;  // a digest of what it asked for; empty for one done before that was kept
};

// Where a copy of a record stands among those of its kind that one device posted. An empty device is a copy
// that carries no order, which is taken as the newest.
struct RecordOrder {
  std::string device;
  std::int64_t number = 0;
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
  // Leave the stored record as it is when it came from the same device later in its order.
  void SaveProfile(const Account& account, const std::string& profile, const Standing& standing,
                   const RecordOrder& order = {});
  void SavePlayerData(const Account& account, const std::string& playerData, const RecordOrder& order = {});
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

  // Every operation is remembered for kOperationDays, however many an account asks for: a device may hold
  // one for nearly as long. Older ones go, whichever account they belong to, at most once in kSweepPause.
  static constexpr int kOperationDays = protocol::kOperationRememberedDays;
  static constexpr std::chrono::hours kSweepPause{1};
  struct LockedForOperation {
    Account account;
    std::optional<DoneOperation> done;  // before, by this account
    bool isExpired = false;             // done so long ago that it is done again
  };
  // Lock, together with what the account's operation was answered, in one statement.
  std::optional<LockedForOperation> LockForOperation(const AccountKey& key, const std::string& operation,
                                                     Instant now);
  // Kept until the end of the transaction, when WriteOperations writes all of them at once.
  void RememberOperation(const LockedForOperation& locked, const std::string& operation,
                         const DoneOperation& done, Instant now);
  void WriteOperations();
  // At the start of each transaction: what a failed one kept is not written.
  void DropOperations() { remembered_.clear(); }

 private:
  struct Remembered {
    std::string account, operation;
    Instant when;
    DoneOperation done;
  };

  Database& database_;
  std::vector<Remembered> remembered_;
  Instant sweptAt_;
};

}  // namespace server
