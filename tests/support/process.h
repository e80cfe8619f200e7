#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Long enough for a busy machine; a test that passes never waits this long.
inline constexpr std::chrono::seconds kPatience{90};
// For a condition: kPatience, or DUNMERE_PATIENCE seconds for someone who wants a failing test to fail soon.
std::chrono::seconds Patience();

// One of our programs, by name: it lies beside the running test.
std::filesystem::path Program(const std::string& name);

// A loopback port, for TCP and UDP both, that no other running test gets while this process lives.
int ReservePort();

// From the process's status: "VmRSS" is its memory now, "VmHWM" the most it has had.
double Megabytes(pid_t process, const std::string& figure = "VmRSS");

struct ProcessOptions {
  std::vector<std::string> environment;  // NAME=value, on top of ours
  std::filesystem::path errorFile;       // standard error goes here; when empty, it shares ours
};

// A child with pipes on its standard input and output. It never outlives this object or the test.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command, const ProcessOptions& options = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Id() const { return id_; }
  // False when the child no longer reads.
  bool WriteLine(const std::string& line);
  // Empty at the end of the output or when the patience runs out.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience = kPatience);
  void CloseInput();
  // The exit code, or 128 plus the signal that ended it. A child that does not end is killed.
  int Wait();
  int Stop(int signal);

 private:
  pid_t id_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string unread_;
  std::optional<int> exitCode_;
};

}  // namespace support
