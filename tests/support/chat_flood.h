#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct ChatFloodOptions {
  std::vector<std::string> from = {"127.0.0.2"};  // loopback addresses
  int connectionsPerAddress = 32;
  std::string application, version, channel;
  std::string line;  // 2048 bytes at most
  // Channels each chatter is in and says its lines into by turns: `channel`, then "`channel` 2" and on. A
  // connection may be in eight, and the connections of an address in eight between them.
  int subscriptions = 1;
  int burst = 40;  // lines at once, as many as the service takes from a connection
  std::chrono::seconds lasting{20};
};

// Chatters on a room port on loopback, each subscribed to its channels and publishing to them as fast as the
// service lets one: a burst of lines, then two a second. Each one that ends stays ended. It lasts while this
// lives and for at most `lasting`.
class ChatFlood {
 public:
  // Throws std::runtime_error.
  ChatFlood(int port, ChatFloodOptions options);

  struct Tally {
    std::atomic<int> greeted = 0;  // since the start
    std::atomic<int> ended = 0;
    std::atomic<long> published = 0;
  };
  const Tally& Counts() const { return tally_; }

 private:
  const ChatFloodOptions options_;
  Tally tally_;
  std::jthread thread_;
};

}  // namespace support
