#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct MemberOptions {
  std::string from = "127.0.0.2";  // a loopback address
  int members = 10;
  std::string region = "eu";
  std::string version = "107";  // the game's
  std::string room = "honest";  // open, for as many as a room takes
  double callsPerSecond = 10;   // of each member, once all are in the room
};

// Players from one loopback address in a room of their own, each of whom sends a call on a scene
// object to the others at a steady pace, and counts what reaches it, for as long as this lives.
class RelayingMembers {
 public:
  // Throws std::runtime_error.
  RelayingMembers(int port, const MemberOptions& options);
  ~RelayingMembers();

  struct Tally {
    std::atomic<int> inRoom = 0;
    std::atomic<int> ended = 0;  // connections that the server ended
    std::atomic<long> callsSent = 0;
    std::atomic<long> callsReceived = 0;  // of the members' calls, by the others
    // Of `written` echoes of others' writes, as they were packed, by the member that received most.
    std::atomic<long> mostEchoBytes = 0;
  };
  const Tally& Counts() const { return tally_; }

 private:
  class Line;
  MemberOptions options_;
  Tally tally_;
  std::vector<std::unique_ptr<Line>> lines_;
  std::jthread thread_;
};

}  // namespace support
