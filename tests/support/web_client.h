#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "protocol/scramble.h"

namespace support {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The body of a post as the game sends it.
std::string ScrambledForm(const FormFields& fields, std::uint8_t key = protocol::kDefaultScrambleKey);

struct HttpReply {
  int status = 0;  // 0 when there was no answer
  std::string body;
};

// Where a request seems to come from: the loopback address that it is sent from, and the headers that a proxy
// would add, such as "X-Forwarded-For: 203.0.113.5".
struct Sender {
  std::string address;  // any of the machine's, when empty
  std::vector<std::string> headers;
};

// A post when there is a body. Waits for the answer.
HttpReply Fetch(const std::string& url, const std::string& body = {}, const Sender& sender = {});

// Talks to a running web service as the game does. Paths are those below /api/v1/. Throws when the service
// does not answer.
class WebClient {
 public:
  explicit WebClient(std::string base, Sender sender = {})
      : base_(std::move(base)), sender_(std::move(sender)) {}

  // The unscrambled reply, whatever its status.
  nlohmann::json Get(const std::string& path) const { return Post(path, {}); }
  nlohmann::json Post(const std::string& path, const FormFields& fields) const;

  // These register an account that is unknown, and throw on an error. The profile comes without `PlayerId`.
  nlohmann::json Profile(const std::string& account) const;
  nlohmann::json Data(const std::string& account) const;
  int Energy(const std::string& account) const;
  // `changes` is a merge patch, such as {{"gold", 0}}. A running game overwrites the result with its next
  // post.
  void ChangeProfile(const std::string& account, const nlohmann::json& changes) const;
  void ChangeData(const std::string& account, const nlohmann::json& changes) const;

 private:
  nlohmann::json Succeed(const std::string& path, const FormFields& fields) const;
  nlohmann::json Record(const std::string& account, const char* name) const;

  std::string base_;
  Sender sender_;
};

}  // namespace support
