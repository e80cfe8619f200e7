#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct ArrivalOptions {
  std::string from = "127.0.0.2";  // a loopback address
  int connections = 32;
  // Else each datagram that they send leaves out its acknowledgements of data, and all else goes.
  bool acknowledge = true;
  // The whole list comes in pieces: a connection has it once it has heard this many listings since it began.
  std::size_t rooms = 0;
};

// Connections from one loopback address to a room port that greet, enter the lobby and stay. Once ended,
// each connects again, for as long as this lives.
class Arrivals {
 public:
  // Throws std::runtime_error.
  Arrivals(int port, const ArrivalOptions& options);
  ~Arrivals();

  int Ended() const { return ended_; }
  // Each connection that has been ended at least once.
  int EachEnded() const;
  // UDP payload that has reached them.
  std::uint64_t BytesIn() const { return bytesIn_; }
  // Whole lists begun, whole lists that have come to an end, and the bytes of their pieces.
  int ListsBegun() const { return listsBegun_; }
  int WholeLists() const { return wholeLists_; }
  std::uint64_t WholeListBytes() const { return wholeListBytes_; }

 private:
  class Line;
  ArrivalOptions options_;
  std::atomic<int> ended_ = 0;
  std::atomic<int> listsBegun_ = 0;
  std::atomic<int> wholeLists_ = 0;
  std::atomic<std::uint64_t> wholeListBytes_ = 0;
  std::atomic<std::uint64_t> bytesIn_ = 0;
  std::vector<std::unique_ptr<Line>> lines_;
  std::jthread thread_;
};

}  // namespace support
