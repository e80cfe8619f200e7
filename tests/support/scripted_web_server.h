#pragma once

#include <functional>
#include <string>
#include <thread>

#include "support/process.h"

namespace support {

// A web server on loopback that answers as a test tells it to, for replies that the real one never gives.
class ScriptedWebServer {
 public:
  struct Request {
    std::string method, path, body;
  };
  // A status of 0 answers nothing, and keeps the connection until the client gives up.
  struct Reply {
    int status = 200;
    std::string body;
  };

  // `answer` runs on a thread of its own for each request.
  explicit ScriptedWebServer(std::function<Reply(const Request&)> answer);
  ~ScriptedWebServer();

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void Serve(int connection) const;

  std::function<Reply(const Request&)> answer_;
  int port_ = ReservePort();
  int listener_;
  std::thread acceptor_;
};

}  // namespace support
