#include "support/scripted_web_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <system_error>

namespace support {

ScriptedWebServer::ScriptedWebServer(std::function<Reply(const Request&)> answer)
    : answer_(std::move(answer)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}, {}};
  if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 64) != 0) {
    throw std::system_error(errno, std::generic_category(), "listening");
  }
  acceptor_ = std::thread([this] {
    std::vector<std::jthread> connections;
    for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      connections.emplace_back([this, connection] {
        Serve(connection);
        close(connection);
      });
    }
  });
}

ScriptedWebServer::~ScriptedWebServer() {
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
}

void ScriptedWebServer::Serve(int connection) const {
  std::string text;
  const auto readMore = [&] {
    char chunk[4096];
    const ssize_t size = read(connection, chunk, sizeof chunk);
    if (size > 0) text.append(chunk, size);
    return size > 0;
  };
  while (text.find("\r\n\r\n") == text.npos) {
    if (!readMore()) return;
  }
  const size_t bodyStart = text.find("\r\n\r\n") + 4;
  const char* length = strcasestr(text.c_str(), "content-length:");
  const size_t bodySize = length ? std::atoi(std::strchr(length, ':') + 1) : 0;
  while (text.size() < bodyStart + bodySize) {
    if (!readMore()) return;
  }

  Request request{.body = text.substr(bodyStart)};
  std::istringstream(text) >> request.method >> request.path;
  const Reply reply = answer_(request);
  if (reply.status == 0) {
    while (readMore()) {
    }
    return;
  }
  text = fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                     reply.status, reply.body.size(), reply.body);
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace support
