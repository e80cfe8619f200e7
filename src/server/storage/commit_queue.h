#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/database.h"

namespace server {

// The one thread that uses a database. All jobs that are waiting share a transaction, and so a single flush
// to disk: the busier the server, the cheaper each write.
class CommitQueue {
 public:
  struct Job {
    // The row that the job locks. Servers that share a database lock in this order, so they do not deadlock.
    // Jobs with the same key run in the order submitted.
    std::string lockKey;
    // Runs a second time, alone, when another job spoiled the shared transaction.
    std::function<void()> work;
    std::function<void(bool committed)> done;
  };

  // Run at the start and at the end of each transaction, around its jobs.
  struct Edges {
    std::function<void()> opened, closing;
  };

  explicit CommitQueue(Database& database, Edges edges = {});
  // Finishes the jobs that are waiting.
  ~CommitQueue();

  void Submit(Job job);

 private:
  void Serve();
  void Commit(std::span<Job> jobs);

  Database& database_;
  const Edges edges_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> waiting_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace server
