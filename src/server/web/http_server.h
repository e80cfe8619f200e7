#pragma once

#include <memory>
#include <string>
#include <vector>

namespace server {

class WebService;

// Serves a WebService over HTTP, on a thread of its own, until it is destroyed.
class HttpServer {
 public:
  // Throws std::runtime_error, with one line that says why, when it cannot listen. A request through one of
  // `trustedProxies`, each in the form of NumericAddress, comes from the address that its X-Forwarded-For
  // names.
  HttpServer(WebService& service, const std::string& bindAddress, int port,
             std::vector<std::string> trustedProxies = {});
  // Waits for the requests that are with the database.
  ~HttpServer();

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace server
