#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/scratch_directory.h"

namespace support {

// A real dunmere-server on loopback with its own ports and data, which both last across a restart.
class Server {
 public:
  explicit Server(std::vector<std::string> options = {});

  // Returns once the server says that it is ready; throws when it does not.
  void Start();
  int Stop();
  void Kill();

  std::string WebBase() const { return "http://127.0.0.1:" + std::to_string(webPort); }
  std::string RoomAddress() const { return "127.0.0.1:" + std::to_string(roomPort); }
  pid_t ProcessId() const { return process_->Id(); }

  const int webPort = ReservePort();
  const int roomPort = ReservePort();
  const ScratchDirectory data;
  std::vector<std::string> options;

 private:
  std::optional<Process> process_;
};

}  // namespace support
