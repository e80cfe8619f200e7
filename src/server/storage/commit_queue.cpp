/*
 * Runs submitted jobs on one thread, many to a transaction, and rations the thread's time among
 * payers. Submit puts a job in its payer's line or answers how long to stay away. Serve picks a
 * batch with Take, sorts it and passes it to Commit, which runs the work, charges the payers and
 * then calls each job's done. mutex_ guards the table of payers and closing_; it is free while the
 * database works and while a done runs, so a done may submit again.
 */
#include "server/storage/commit_queue.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "server/log.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// How much of what a payer's last job took counts in what its next one is expected to take.
constexpr double kLearning = 0.5;

}  // namespace

// thread_ is declared last in the class, so all that Serve uses is ready before the thread starts.
CommitQueue::CommitQueue(Database& database, DatabaseShare share, Edges edges)
    : database_(database), share_(share), edges_(std::move(edges)), thread_([this] { Serve(); }) {}

CommitQueue::~CommitQueue() {
  {
    // Set under the lock, so that Serve cannot miss it between its last look and its sleep.
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

double CommitQueue::Now() const { return Seconds(Clock::now() - start_); }

std::optional<std::chrono::seconds> CommitQueue::Submit(Job job) {
  {
    const std::lock_guard lock(mutex_);
    Payer& payer = payers_.try_emplace(job.payer, share_).first->second;
    // It runs once its payer has paid for all that waits before it.
    const double ahead = static_cast<double>(payer.waiting.size()) * payer.expected;
    // Ten waiting jobs at 0.002 are 0.02 ahead; a payer with 0.005 left at 0.1 per second waits
    // 0.15 seconds.
    const double wait = std::max(0.0, ahead - payer.time.Left(Now())) / share_.perSecond;
    // A job turned away is dropped without a call to its done. Once the queue is closing, debts no
    // longer count.
    if (wait > share_.longestWait && !closing_)
      return std::chrono::seconds(static_cast<long>(std::ceil(wait)));
    payer.waiting.push_back(std::move(job));
  }
  wake_.notify_one();
  return {};
}

void CommitQueue::Serve() {
  while (true) {
    std::unique_lock lock(mutex_);
    std::vector<Taken> jobs;
    while (jobs.empty()) {
      const double now = Now();
      jobs = Take(now);
      if (!jobs.empty()) break;
      // Looked at after Take, which ignores debts when closing, so an empty batch means that no
      // job is left.
      if (closing_) return;
      if (const auto next = NextPaidUp(now)) {
        // A debt is paid off by time alone, with no Submit to wake the thread. Waking too early
        // merely runs Take again.
        wake_.wait_until(lock, *next);
      } else {
        wake_.wait(lock);
      }
    }
    // Charge locks the mutex again later, and Submit must not wait for the disk.
    lock.unlock();
    // Stable, so that a payer's jobs with the same key stay in the order submitted.
    std::ranges::stable_sort(jobs, {},
                             [](const Taken& taken) -> const std::string& { return taken.job.lockKey; });
    Commit(jobs);
  }
}

std::vector<CommitQueue::Taken> CommitQueue::Take(double now) {
  std::vector<Taken> taken;
  std::map<std::string_view, double> left;  // of each payer, less what it is expected to take
  double expected = 0;
  for (bool tookAny = true; tookAny;) {
    tookAny = false;
    // A turn starts after the payer served last, so each comes first in its turn.
    auto payer = payers_.upper_bound(lastServed_);
    for (std::size_t visited = 0; visited < payers_.size(); ++visited, ++payer) {
      // The payer served last may have been forgotten since; upper_bound still finds the place
      // after its name.
      if (payer == payers_.end()) payer = payers_.begin();
      auto& [name, account] = *payer;
      if (account.waiting.empty()) continue;
      // Read from the account once, then lowered here job by job, as the account itself is charged
      // after the work.
      double& owes = left.try_emplace(name, account.time.Left(now)).first->second;
      if (!closing_) {
        if (owes < 0) continue;
        // The first job goes however long it is, or it would never run. With room for 0.01 and
        // jobs of 0.003, three go and the fourth waits.
        if (!taken.empty() && expected + account.expectedWork > share_.transaction) return taken;
      }
      taken.push_back({std::move(account.waiting.front())});
      account.waiting.pop_front();
      owes -= account.expected;
      expected += account.expectedWork;
      lastServed_ = name;
      tookAny = true;
    }
  }
  return taken;
}

std::optional<Clock::time_point> CommitQueue::NextPaidUp(double now) const {
  std::optional<double> soonest;
  for (const auto& [name, payer] : payers_) {
    if (payer.waiting.empty()) continue;
    // Take found nothing, so whoever has jobs waiting owes: 0.03 owed at 0.1 per second is paid in
    // 0.3 seconds.
    const double wait = -payer.time.Left(now) / share_.perSecond;
    soonest = std::min(soonest.value_or(wait), wait);
  }
  if (!soonest) return {};
  return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(now + *soonest));
}

void CommitQueue::Commit(std::span<Taken> jobs) {
  // Each job is charged its own work, and an even part of what the transaction took besides.
  const auto attempt = [this](std::span<Taken> group) {
    const auto began = Clock::now();
    double worked = 0;
    const auto charge = [&] {
      // Of 0.010 seconds with 0.006 of work, four jobs pay 0.001 each for the rest.
      const double rest = std::max(0.0, Seconds(Clock::now() - began) - worked);
      for (Taken& taken : group) taken.seconds += rest / static_cast<double>(group.size());
    };
    try {
      database_.Transact([&] {
        if (edges_.opened) edges_.opened();
        for (Taken& taken : group) {
          const auto start = Clock::now();
          taken.job.work();
          const double seconds = Seconds(Clock::now() - start);
          taken.worked += seconds;
          taken.seconds += seconds;
          worked += seconds;
        }
        if (edges_.closing) edges_.closing();
      });
    } catch (...) {
      // A failed try took time too, so a job that runs again pays for both.
      charge();
      throw;
    }
    charge();
  };
  std::vector<bool> committed(jobs.size(), true);
  try {
    attempt(jobs);
  } catch (const CommitError& error) {
    // A second try could spend the same energy twice.
    LogError("database: {}", error.what());
    committed.assign(jobs.size(), false);
  } catch (const std::exception& error) {
    LogInfo("database: {}; trying again", error.what());
    for (std::size_t job = 0; job < jobs.size(); ++job) {
      try {
        // Alone, a job that fails spoils no other, and whatever the error, there is no third try.
        attempt(jobs.subspan(job, 1));
      } catch (const std::exception& alone) {
        LogError("database: {}", alone.what());
        committed[job] = false;
      }
    }
  }
  Charge(jobs);
  for (std::size_t job = 0; job < jobs.size(); ++job) jobs[job].job.done(committed[job]);
}

void CommitQueue::Charge(std::span<Taken> jobs) {
  const std::lock_guard lock(mutex_);
  const double now = Now();
  for (Taken& taken : jobs) {
    Payer& payer = payers_.try_emplace(taken.job.payer, share_).first->second;
    taken.seconds += static_cast<double>(taken.job.bytes) / share_.bytesPerSecond;
    payer.time.Charge(taken.seconds, now);
    // Moves halfway to the latest: from 0.002, a job that took 0.006 makes it 0.004.
    payer.expected += kLearning * (taken.seconds - payer.expected);
    payer.expectedWork += kLearning * (taken.worked - payer.expectedWork);
  }
  // An empty allowance is full again after this long, 2.5 seconds by default, so sweeping more
  // often would gain little.
  if (now - swept_ > share_.burst / share_.perSecond) ForgetTheRested(now);
}

// Keeps the table as small as the payers that used the database lately.
void CommitQueue::ForgetTheRested(double now) {
  // Such a payer loses only its learnt expectations; one with jobs waiting must stay, as they
  // would go with it.
  std::erase_if(payers_, [now](const auto& entry) {
    return entry.second.waiting.empty() && entry.second.time.IsFull(now);
  });
  swept_ = now;
}

}  // namespace server
