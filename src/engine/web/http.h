#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/pending.h"

namespace engine {

struct HttpReply {
  // Empty on success. A status of 400 or more, a time-out and an oversized body are errors too.
  std::string error;
  int status = 0;
  std::string body;

  bool Ok() const { return error.empty(); }
};

struct HttpOptions {
  // Requests with this set go out one after another, in the order made, and quitting waits a little for them.
  bool inOrder = false;
  size_t mostBytes = 4 << 20;
};

using HttpForm = std::vector<std::pair<std::string, std::string>>;

// Requests over http and https only. Each goes out whether or not anybody still waits for it, and gives up
// after 15 seconds.
struct Http {
  static Pending<HttpReply> Get(const std::string& url, HttpOptions options = {});
  static Pending<HttpReply> Post(const std::string& url, const HttpForm& form, HttpOptions options = {});
  static bool IsLoopback(const std::string& url);

  // For the frame loop.
  static void Poll();
  static void FinishOrdered(std::chrono::milliseconds patience);
};

}  // namespace engine
