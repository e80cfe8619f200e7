/*
 * Accepts connections on one thread and serves each on a thread of its own, where `Serve` reads a
 * request, asks the callback for a reply and writes it. The mutex guards `open_` and `closing_`,
 * which the acceptor, the connection threads and the destructor share. Shutdown relies on cutting
 * off sockets to wake threads blocked in accept or read, and then joining them.
 */
#include "support/scripted_web_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <system_error>

namespace support {

ScriptedWebServer::ScriptedWebServer(std::function<Reply(const Request&)> answer, Options options)
    : answer_(std::move(answer)),
      options_(options),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}, {}};
  if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 64) != 0) {
    throw std::system_error(errno, std::generic_category(), "listening");
  }
  acceptor_ = std::thread([this] {
    std::vector<std::jthread> connections;
    for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      {
        const std::lock_guard lock(mutex_);
        open_.insert(connection);
        // A connection accepted after the destructor went through `open_` would be missed there,
        // and its thread could block the join, so it is cut off here.
        if (closing_) shutdown(connection, SHUT_RDWR);
      }
      connections.emplace_back([this, connection] {
        std::string text;
        // Serve runs before the option is checked, so a connection gets one request even without
        // keep-alive.
        while (Serve(connection, text) && options_.keepsAlive) {
        }
        // Erasing and closing under one lock keeps the destructor from shutting down a descriptor
        // number that was already closed and perhaps reused.
        const std::lock_guard lock(mutex_);
        open_.erase(connection);
        close(connection);
      });
    }
  });
}

ScriptedWebServer::~ScriptedWebServer() {
  // This makes the blocked accept4 fail, which ends the acceptor's loop; its jthreads are then
  // joined as their vector is destroyed.
  shutdown(listener_, SHUT_RDWR);
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    for (const int connection : open_) shutdown(connection, SHUT_RDWR);
  }
  acceptor_.join();
  close(listener_);
}

// `text` outlives the call because a read may bring in part of the next request, which the next
// call then starts from.
bool ScriptedWebServer::Serve(int connection, std::string& text) const {
  const auto readMore = [&] {
    char chunk[4096];
    const ssize_t size = read(connection, chunk, sizeof chunk);
    if (size > 0) text.append(chunk, size);
    return size > 0;
  };
  while (text.find("\r\n\r\n") == text.npos) {
    if (!readMore()) return false;
  }
  const size_t bodyStart = text.find("\r\n\r\n") + 4;
  const std::string head = text.substr(0, bodyStart);
  const char* length = strcasestr(head.c_str(), "content-length:");
  // Without the header the body counts as empty, and the request is complete at the blank line.
  const size_t bodySize = length ? std::atoi(std::strchr(length, ':') + 1) : 0;
  while (text.size() < bodyStart + bodySize) {
    if (!readMore()) return false;
  }

  Request request{.body = text.substr(bodyStart, bodySize)};
  std::istringstream(head) >> request.method >> request.path;
  text.erase(0, bodyStart + bodySize);  // what follows is the next request on a kept connection
  const Reply reply = answer_(request);
  if (reply.status == kClosed) return false;
  if (reply.status == 0) {
    // Discards input until the client closes or the destructor shuts the socket down.
    while (readMore()) {
    }
    return false;
  }
  const std::string answer =
      fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}", reply.status,
                  reply.body.size(), options_.keepsAlive ? "keep-alive" : "close", reply.body);
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  return true;
}

}  // namespace support
