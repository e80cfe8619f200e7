#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/scramble.h"
#include "server/storage/store.h"

namespace server {

struct WebRequest {
  std::string method;
  std::string path;
  std::string body;
  std::string peer;    // numeric address, or kUnreadableAddress
  std::string origin;  // scheme and host as the client named us, for addresses in a reply
};

struct WebReply {
  int status = 200;
  std::shared_ptr<const std::string> body;  // shared, because a catalogue set is scrambled only once
  const char* contentType = "text/plain";
  int retryAfter = 0;  // seconds, for a status of 429
};

struct WebServiceOptions {
  std::filesystem::path assets;
  std::string database;  // as for Database
  std::uint8_t scrambleKey = protocol::kDefaultScrambleKey;
  bool allRoomLists = false;  // overrides `AllRoomListTogether` of the tables
  std::vector<std::string> reporters = {"127.0.0.1", "::1"};
  std::function<Instant()> clock = [] {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  };
  // For the guess limit, which a wall clock that is set back would keep paused.
  std::function<std::chrono::steady_clock::time_point()> steadyClock = [] {
    return std::chrono::steady_clock::now();
  };
};

// Catalogue, accounts and everything else that the game asks over HTTP, without the sockets.
class WebService {
 public:
  // Throws std::runtime_error, with one line that says why, on a wrong table or an unusable database.
  explicit WebService(WebServiceOptions options);
  ~WebService();

  // Returns the reply when it needs no database. Otherwise returns nothing, and hands the reply to `later` on
  // another thread once what it reports is on disk. Safe from any thread.
  std::optional<WebReply> Handle(WebRequest request, std::function<void(WebReply)> later);
  WebReply HandleAndWait(WebRequest request);

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace server
