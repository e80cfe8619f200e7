#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct VisitOptions {
  std::string from = "127.0.0.2";  // a loopback address
  int connections = 32;
  std::string region = "eu";
  std::string version = "107";  // the game's
  // Once the whole list has come, a connection ends and connects again; else it makes a hidden room of its
  // own, leaves it and enters the lobby again.
  bool reconnect = true;
};

// Connections from one loopback address to a room port that enter the lobby again and again, as fast as the
// service lets them, for as long as this lives.
class LobbyVisits {
 public:
  // Throws std::runtime_error.
  LobbyVisits(int port, const VisitOptions& options);
  ~LobbyVisits();

  struct Tally {
    std::atomic<long> listBytes = 0;  // of room lists, whole or not, as they were packed
    std::atomic<int> wholeLists = 0;
    std::atomic<int> ended = 0;  // connections that the server ended
  };
  const Tally& Counts() const { return tally_; }

 private:
  class Line;
  VisitOptions options_;
  Tally tally_;
  std::vector<std::unique_ptr<Line>> lines_;
  std::jthread thread_;
};

}  // namespace support
