#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace support {

struct FloodOptions {
  std::string from = "127.0.0.2";  // a loopback address
  int connections = 16'000;
  std::chrono::seconds lasting{120};
};

// Connections from one loopback address to a room port on loopback that open and never greet. Each one
// that ends, or is not answered within seconds, is dialled again, while this lives and for at most
// `lasting`.
class RoomFlood {
 public:
  // Throws std::runtime_error.
  RoomFlood(int port, const FloodOptions& options);

  struct Tally {
    std::atomic<int> open = 0;     // by the server, and not yet ended
    std::atomic<int> decided = 0;  // attempts opened or given up, since the start
  };

  // Once `decided` has reached the count, each connection has had its chance.
  const Tally& Counts() const { return tally_; }

 private:
  Tally tally_;
  std::jthread thread_;
};

// Handshakes from one loopback address to a room port that are begun and never finished, as by a sender
// who forges its address: the first datagram of each, and nothing after it.
void LeaveHandshakes(int port, const std::string& from, int count);

// A connection from a loopback address to a room port that opens and says nothing, and counts what comes:
// the signs of life, and the transport's own commands that tell it again what bandwidth it may use.
class Bystander {
 public:
  // Throws std::runtime_error.
  Bystander(int port, const std::string& from);
  ~Bystander();

  // Takes in what has come, and answers it.
  void Update();
  // Once opened: one of the service's messages, packed, as the transport sends it reliably.
  void Say(const std::string& bytes);
  bool Opened() const { return opened_; }
  bool Closed() const { return closed_; }
  int SignsOfLife() const { return signsOfLife_; }
  int BandwidthLimits() const { return bandwidthLimits_; }
  int Pings() const { return pings_; }

 private:
  struct Peers;
  std::unique_ptr<Peers> peers_;
  bool opened_ = false;
  bool closed_ = false;
  int signsOfLife_ = 0;
  int bandwidthLimits_ = 0;
  int pings_ = 0;
};

}  // namespace support
