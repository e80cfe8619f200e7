#include "server/storage/commit_queue.h"

#include <algorithm>
#include <utility>

#include "server/log.h"

namespace server {

CommitQueue::CommitQueue(Database& database, Edges edges)
    : database_(database), edges_(std::move(edges)), thread_([this] { Serve(); }) {}

CommitQueue::~CommitQueue() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void CommitQueue::Submit(Job job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void CommitQueue::Serve() {
  while (true) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    std::vector<Job> jobs = std::exchange(waiting_, {});
    lock.unlock();
    std::ranges::stable_sort(jobs, {}, &Job::lockKey);
    Commit(jobs);
  }
}

void CommitQueue::Commit(std::span<Job> jobs) {
  const auto attempt = [this](std::span<Job> group) {
    database_.Transact([this, group] {
      if (edges_.opened) edges_.opened();
      for (Job& job : group) job.work();
      if (edges_.closing) edges_.closing();
    });
  };
  const auto finish = [](std::span<Job> group, bool committed) {
    for (Job& job : group) job.done(committed);
  };

  try {
    attempt(jobs);
    return finish(jobs, true);
  } catch (const CommitError& error) {
    // A second try could spend the same energy twice.
    LogError("database: {}", error.what());
    return finish(jobs, false);
  } catch (const std::exception& error) {
    LogInfo("database: {}; trying again", error.what());
  }
  for (Job& job : jobs) {
    bool committed = true;
    try {
      attempt({&job, 1});
    } catch (const std::exception& error) {
      LogError("database: {}", error.what());
      committed = false;
    }
    job.done(committed);
  }
}

}  // namespace server
