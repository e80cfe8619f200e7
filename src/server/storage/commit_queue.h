#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "server/allowance.h"
#include "server/storage/database.h"

namespace server {

// Of the database's time, in seconds, that each payer may use.
struct DatabaseShare {
  double perSecond = 0.1;
  double burst = 0.25;
  // A job whose payer would wait longer is turned away.
  double longestWait = 5;
  // The work that the jobs of a transaction are expected to take, at most, unless one alone takes longer. The
  // flush comes on top, and the more jobs share it, the less each pays of it.
  double transaction = 0.01;
  // Each byte that a job may write is charged as this much of the database's time.
  double bytesPerSecond = 50e6;
};

// The one thread that uses a database. The jobs that are taken together share a transaction, and so a single
// flush to disk: the busier the server, the cheaper each write.
//
// Each job has a payer, who is charged the time that its jobs take, the flush shared out among the jobs that
// it ended. A payer that owes time waits, its jobs in turn, until its share has paid for it, and the others
// go first; so the jobs of one payer that asks too much never hold up another's by more than one transaction.
class CommitQueue {
 public:
  struct Job {
    // The row that the job locks. Servers that share a database lock in this order, so they do not deadlock.
    // Jobs with the same key and payer run in the order submitted.
    std::string lockKey;
    std::string payer;
    // What it may write, which the disk takes time for beyond what the job waits for.
    std::size_t bytes = 0;
    // Runs a second time, alone, when another job spoiled the shared transaction.
    std::function<void()> work;
    std::function<void(bool committed)> done;
  };

  // Run at the start and at the end of each transaction, around its jobs.
  struct Edges {
    std::function<void()> opened, closing;
  };

  explicit CommitQueue(Database& database, DatabaseShare share = {}, Edges edges = {});
  // Finishes the jobs that are waiting, whatever their payers owe.
  ~CommitQueue();

  // Nothing when the job is taken; otherwise the seconds after which its payer would be served.
  std::optional<std::chrono::seconds> Submit(Job job);

 private:
  using Clock = std::chrono::steady_clock;

  struct Payer {
    explicit Payer(const DatabaseShare& share) : time(share.perSecond, share.burst) {}
    Allowance time;
    // Seconds that one of its jobs is charged, and of that its own work, learnt as they run.
    double expected = 0.002;
    double expectedWork = 0.002;
    std::deque<Job> waiting;
  };
  struct Taken {
    Job job;
    double worked = 0;   // seconds of its own work
    double seconds = 0;  // that, and its part of the rest of its transactions
  };

  double Now() const;
  void Serve();
  // Takes from each payer that owes nothing in turn, while the transaction has room. Empty when none can go.
  std::vector<Taken> Take(double now);
  // When the next payer who owes will have paid.
  std::optional<Clock::time_point> NextPaidUp(double now) const;
  void Commit(std::span<Taken> jobs);
  void Charge(std::span<Taken> jobs);
  void ForgetTheRested(double now);

  Database& database_;
  const DatabaseShare share_;
  const Edges edges_;
  const Clock::time_point start_ = Clock::now();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Payer> payers_;
  std::string lastServed_;  // where the next turn starts
  double swept_ = 0;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace server
