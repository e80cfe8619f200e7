#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct ChurnOptions {
  std::string from = "127.0.0.2";  // a loopback address
  int connections = 32;
  std::string region = "eu";
  std::string version = "107";  // the game's
  std::string room = "Dockside";
  bool orCreate = false;
  // Of each connection: joins of the room by name, each followed by a leave but the last.
  int joins = 16;
  std::size_t tableBytes = 15'000;  // the joiner's player properties
  // By a connection whose last join is taken: writes of a table as large, to its player.
  int writes = 0;
  int repeats = 1;       // of the table's one key in each write, of which the table keeps the last
  double perSecond = 0;  // of joins, then of writes; 0 sends each kind all at once
  // Each connection makes a visible room of its own, `room` and its number, whose listing shows the table;
  // the writes are then to the room's table.
  bool listed = false;
};

// Connections from one loopback address to a room port that greet and then join a room and leave it again,
// with a large player table, without waiting for the answers; then they may write to it. They stay, silent,
// while this lives.
class RoomChurn {
 public:
  // Throws std::runtime_error.
  RoomChurn(int port, const ChurnOptions& options);
  ~RoomChurn();

  struct Tally {
    std::atomic<int> answered = 0;  // joins joined or refused
    std::atomic<int> joined = 0;
    std::atomic<int> written = 0;  // writes taken, of this connection's player or another's
    std::atomic<int> ended = 0;    // connections that the server ended
  };

  const Tally& Counts() const { return tally_; }
  // Every join has had its answer and every write was sent, or the connection has ended.
  bool IsOver() const;

 private:
  class Line;
  ChurnOptions options_;
  Tally tally_;
  std::vector<std::unique_ptr<Line>> lines_;
  std::jthread thread_;
};

}  // namespace support
