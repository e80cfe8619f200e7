/*
 * Reads whole files, and replaces them by writing a draft beside the old one and renaming it over.
 * ReplaceFile does the disk work on the calling thread, while FileWriter queues jobs in one shared
 * Writer and starts a thread running WriteAll when none is busy. Callers learn the outcome through
 * a shared future, and Finish waits until that thread has drained the queue.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// The rename itself lasts through a power cut only once the folder is synced.
bool SyncFolder(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = file >= 0 && fsync(file) == 0;
  if (file >= 0) close(file);
  return synced;
}

struct Job {
  std::filesystem::path path;
  std::string content;
  std::promise<bool> replaced;
  // Members are initialised in the order declared, so this must stay below the promise it comes
  // from.
  std::shared_future<bool> future = replaced.get_future().share();
};

// The thread runs only while there is work, so that a forked process starts without one.
struct Writer {
  std::mutex mutex;
  std::condition_variable idle;
  std::deque<Job> waiting;
  bool busy = false;
};

Writer& TheWriter() {
  static Writer& writer = *new Writer;  // never destroyed: a write may outlast the end of main
  return writer;
}

void WriteAll() {
  Writer& writer = TheWriter();
  std::unique_lock lock(writer.mutex);
  while (!writer.waiting.empty()) {
    Job job = std::move(writer.waiting.front());
    // Once popped, the job is out of reach of Replace, so its content cannot change while it is
    // being written without the lock.
    writer.waiting.pop_front();
    lock.unlock();
    job.replaced.set_value(ReplaceFile(job.path, job.content));
    lock.lock();
  }
  // The queue was found empty under this same hold of the lock, so a new job is either seen by the
  // loop or finds busy false and starts another thread.
  writer.busy = false;
  writer.idle.notify_all();
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::string draft = path.string() + ".new";
  // Truncating clears a draft left by an interrupted run, and a draft path that is a symbolic link
  // is refused.
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  const bool replaced = file >= 0 &&
                        write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
                        fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0 && SyncFolder(path);
  // Logged before the close below, which could change errno.
  if (!replaced) LogWarning("Cannot write {}: {}", path.string(), std::strerror(errno));
  if (file >= 0) close(file);
  if (replaced && onFileReplaced) onFileReplaced(path);
  return replaced;
}

std::shared_future<bool> FileWriter::Replace(std::filesystem::path path, std::string content) {
  Writer& writer = TheWriter();
  const std::lock_guard lock(writer.mutex);
  // Only the newest content matters, and the order of the files stays as asked.
  if (!writer.waiting.empty() && writer.waiting.back().path == path) {
    // Both callers share one future. Asking for A, A, B while the thread is occupied elsewhere
    // leaves two jobs, but A, B, A leaves three.
    writer.waiting.back().content = std::move(content);
    return writer.waiting.back().future;
  }
  Job& job = writer.waiting.emplace_back(Job{.path = std::move(path), .content = std::move(content)});
  if (!std::exchange(writer.busy, true)) std::thread(WriteAll).detach();
  // The lock is still held, so the thread cannot take the job away before its future is copied.
  return job.future;
}

void FileWriter::Finish() {
  Writer& writer = TheWriter();
  std::unique_lock lock(writer.mutex);
  writer.idle.wait(lock, [&] { return !writer.busy; });
}

}  // namespace engine
