#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace support {

struct LineFaults {
  double loss = 0;                      // the share of datagrams lost, each way
  std::chrono::milliseconds delay{0};   // each way
  std::chrono::milliseconds jitter{0};  // up to this much more, which also reorders
};

// A UDP relay on loopback that loses and delays. Any number of clients can use its address in place of
// the server's.
class BadLine {
 public:
  BadLine(int serverPort, const LineFaults& faults);
  ~BadLine();

  int Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  // 1 cuts the line.
  void SetLoss(double loss) { loss_ = loss; }

 private:
  void Relay(const std::stop_token& stop, int serverPort, LineFaults faults);

  int port_;
  int socket_;
  std::atomic<double> loss_;
  std::jthread thread_;
};

}  // namespace support
