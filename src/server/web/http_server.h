#pragma once

#include <memory>
#include <string>

namespace server {

class WebService;

// Serves a WebService over HTTP, on a thread of its own, until it is destroyed.
class HttpServer {
 public:
  // Throws std::runtime_error, with one line that says why, when it cannot listen.
  HttpServer(WebService& service, const std::string& bindAddress, int port);
  // Waits for the requests that are with the database.
  ~HttpServer();

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace server
