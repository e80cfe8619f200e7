/*
 * Drives many connections to a room port from one polling thread. Each `Line` greets when its
 * transport opens, sends its joins and leaves once welcomed, and starts writing only when its last
 * join has been accepted. After construction the polling thread alone advances the lines; other
 * threads read only the atomic tally and `done`, which `IsOver` combines. Lines refer to the
 * owner's options and tally, so they must not outlive it.
 */
#include "support/room_churn.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "support/greeting.h"

namespace support {
namespace {

namespace wire = protocol::wire;
using protocol::SteadySeconds;

void CheckLoopback(const std::string& host) {
  in_addr bytes{};
  if (inet_pton(AF_INET, host.c_str(), &bytes) != 1 || ntohl(bytes.s_addr) >> 24 != 127) {
    throw std::runtime_error(host + " is not a loopback address");
  }
}

}  // namespace

class RoomChurn::Line final : private protocol::Transport::Receiver {
 public:
  Line(int port, const ChurnOptions& options, int number, Tally& tally)
      : options_(options),
        number_(number),
        tally_(tally),
        transport_(protocol::Transport::Connect({"127.0.0.1", port}, options.from)) {}

  void Update() {
    // Receiving comes first, so that a welcome or the last join's answer can start the next sends
    // in this same pass.
    transport_->Receive(*this);
    const double now = SteadySeconds();
    while (greeted_ && joins_ < options_.joins && now >= next_) SendJoin(now);
    while (inRoom_ && writes_ < options_.writes && now >= next_) SendWrite(now);
    // A refused last join leaves `inRoom_` false, so the line is done without any writes. Once
    // set, `done` stays set, also when OnClosed set it.
    done = done || (answers_ == options_.joins && (!inRoom_ || writes_ == options_.writes));
    transport_->Flush();
  }

  std::atomic<bool> done = false;

 private:
  void OnOpened(int) override { Send(PlayerHello(options_.version, options_.region)); }

  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (message.has_welcome_time_ms()) greeted_ = true;
      if (message.has_written() && !message.written().refused()) ++tally_.written;
      if (!message.has_joined() && !message.has_join_failed()) continue;
      tally_.joined += message.has_joined();
      ++tally_.answered;
      // Every answer is counted, but only the last can set `inRoom_`: with 16 joins, answers 1 to
      // 15 leave it false even when they succeed, because a leave follows each of those joins.
      inRoom_ = ++answers_ == options_.joins && message.has_joined();
    }
  }

  void OnClosed(int) override {
    ++tally_.ended;
    done = true;
  }

  void Pace(double now) {
    // At 10 per second and now = 5.0, `next_` becomes 5.1, which ends the caller's loop after one
    // send. At 0 it becomes `now`, so the loop sends everything left in one pass. Taking the
    // maximum means that a late pass doesn't cause a burst to catch up.
    next_ = options_.perSecond > 0 ? std::max(next_, now) + 1 / options_.perSecond : now;
  }

  void SendJoin(double now) {
    Pace(now);
    wire::ClientMessage message;
    wire::Join& join = *message.mutable_join();
    join.set_way(options_.orCreate ? wire::Join::OR_CREATE : wire::Join::BY_NAME);
    join.mutable_room()->set_name(options_.listed ? options_.room + " " + std::to_string(number_)
                                                  : options_.room);
    join.mutable_room()->set_open(true);
    if (options_.listed) {
      join.mutable_room()->set_visible(true);
      join.add_lobby_keys(Table().key());
      *join.mutable_room()->add_properties() = Table();
    }
    join.mutable_player()->set_name("churn");
    *join.mutable_player()->add_properties() = Table();
    Send(message);
    // The last join has no leave after it, which keeps the player in the room for the writes.
    if (++joins_ == options_.joins) return;
    message.mutable_leave();
    Send(message);
  }

  void SendWrite(double now) {
    Pace(now);
    wire::ClientMessage message;
    message.mutable_write()->set_of_room(options_.listed);
    for (int n = 0; n < options_.repeats; ++n) *message.mutable_write()->add_changes() = Table();
    Send(message);
    ++writes_;
  }

  wire::Property Table() const {
    wire::Property table;
    table.set_key("PW");
    table.mutable_value()->set_text(std::string(options_.tableBytes, 'w'));
    return table;
  }

  void Send(const wire::ClientMessage& message) {
    wire::ClientPacket packet;
    *packet.add_messages() = message;
    transport_->Send(0, packet.SerializeAsString(), protocol::Delivery::Reliable);
  }

  const ChurnOptions& options_;
  int number_;
  Tally& tally_;
  std::unique_ptr<protocol::Transport> transport_;
  bool greeted_ = false;
  bool inRoom_ = false;  // once the last join is taken
  int joins_ = 0;
  int answers_ = 0;
  int writes_ = 0;
  double next_ = 0;
};

RoomChurn::RoomChurn(int port, const ChurnOptions& options) : options_(options) {
  CheckLoopback(options.from);
  // Lines keep a reference to the options, so they get the member and not the caller's argument.
  // All are built before the thread starts, so it iterates over a vector that no longer changes.
  for (int n = 0; n < options.connections; ++n)
    lines_.push_back(std::make_unique<Line>(port, options_, n, tally_));
  thread_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const auto& line : lines_) line->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
}

// Assigning an empty jthread requests a stop and joins the old thread, so no Update is running
// when the lines are destroyed.
RoomChurn::~RoomChurn() { thread_ = {}; }

bool RoomChurn::IsOver() const {
  return std::ranges::all_of(lines_, [](const auto& line) { return line->done.load(); });
}

}  // namespace support
