/*
 * Opens the requested number of sockets, sends the same incomplete request on each, and holds them
 * open until destruction.
 */
#pragma once

#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string_view>
#include <system_error>
#include <vector>

namespace support {

// Connections to a loopback port that each send half of an HTTP request and then nothing, while this lives.
class StalledConnections {
 public:
  StalledConnections(int port, int count) {
    rlimit files;
    getrlimit(RLIMIT_NOFILE, &files);
    // Raises the soft limit on open files to the hard one, to make room for many sockets. This
    // applies to the whole process and stays after destruction.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    // The header promises 90 bytes of body but only the 2 of "em" are sent, so a server that reads
    // the full body waits for 88 more.
    const std::string_view half = "POST /api/v1/player/register HTTP/1.1\r\nContent-Length: 90\r\n\r\nem";
    while (count-- > 0) {
      const int connection = connections_.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
      if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          write(connection, half.data(), half.size()) < 0) {
        throw std::system_error(errno, std::generic_category(), "stalled connection");
      }
    }
  }

  ~StalledConnections() {
    for (const int connection : connections_) close(connection);
  }

  StalledConnections(const StalledConnections&) = delete;
  StalledConnections& operator=(const StalledConnections&) = delete;

 private:
  std::vector<int> connections_;
};

}  // namespace support
