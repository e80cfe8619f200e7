/*
 * Runs the server program as a child process, where `Start` builds the command line and waits for
 * its first line of output. It can be called again after `Stop` or `Kill`, with the same ports and
 * data directory.
 */
#include "support/server.h"

#include <csignal>
#include <stdexcept>

namespace support {

Server::Server(std::vector<std::string> options) : options(std::move(options)) { Start(); }

void Server::Start() {
  std::vector<std::string> command{Program("dunmere-server"),
                                   "--web-port",
                                   std::to_string(webPort),
                                   "--room-port",
                                   std::to_string(roomPort),
                                   "--data-dir",
                                   data.Path()};
  // Read afresh at each start, so changes to `options` take effect at the next one.
  command.insert(command.end(), options.begin(), options.end());
  process_.emplace(command);
  // No line at all becomes an empty string, and so counts as a failed start.
  if (!process_->ReadLine().value_or("").starts_with("ready")) {
    throw std::runtime_error("the server did not start");
  }
}

int Server::Stop() { return process_->Stop(SIGTERM); }

void Server::Kill() { process_->Stop(SIGKILL); }

}  // namespace support
