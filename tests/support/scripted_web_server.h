#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "support/process.h"

namespace support {

struct ScriptedWebServerOptions {
  // Serves one request after another on a connection, as a proxy does, where each otherwise has its own.
  bool keepsAlive = false;
};

// A web server on loopback that answers as a test tells it to, for replies that the real one never gives.
class ScriptedWebServer {
 public:
  struct Request {
    std::string method, path, body;
  };
  // A status of 0 answers nothing, and keeps the connection until the client gives up; kClosed closes it
  // without an answer, as a proxy does whose server went away.
  struct Reply {
    int status = 200;
    std::string body;
  };
  static constexpr int kClosed = -1;
  using Options = ScriptedWebServerOptions;

  // `answer` runs on a thread of its own for each connection.
  explicit ScriptedWebServer(std::function<Reply(const Request&)> answer, Options options = {});
  ~ScriptedWebServer();

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  // False once the connection is to close.
  bool Serve(int connection, std::string& text) const;

  std::function<Reply(const Request&)> answer_;
  Options options_;
  int port_ = ReservePort();
  int listener_;
  // The connections being served, which closing cuts off, so that none waits for a client that keeps it.
  std::mutex mutex_;
  std::set<int> open_;
  bool closing_ = false;
  std::thread acceptor_;
};

}  // namespace support
