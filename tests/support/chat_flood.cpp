/*
 * Keeps chatters connected to a room port on loopback, each publishing a burst of lines and then
 * steady ones on a schedule. The constructor checks the options, connects the chatters and hands
 * them to one thread, which updates them in turn until it is stopped or the time is up. A chatter
 * says hello once its line opens, subscribes when it is welcomed, and publishes from then on. The
 * counts are atomic, so a test can read them meanwhile.
 */
#include "support/chat_flood.h"

#include <list>
#include <memory>
#include <stdexcept>

#include "protocol/transport.h"
#include "protocol/wire.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using protocol::Delivery;
namespace wire = protocol::wire;

// What the service takes from one chatter beyond its burst.
constexpr auto kLineInterval = 500ms;
// The rest between passes. It does not slow the lines, since nextLine_ moves by whole intervals
// and not from the time of a pass.
constexpr auto kPass = 2ms;

// Holds references to the options and tally of its ChatFlood. They outlive it there, because
// thread_ is declared last and so is joined first.
class Chatter final : private protocol::Transport::Receiver {
 public:
  // Each starts its steady lines `phase` into the interval, so that together they come spread over it.
  Chatter(int port, const std::string& from, Clock::duration phase, const ChatFloodOptions& options,
          ChatFlood::Tally& tally)
      : line_(protocol::Transport::Connect({"127.0.0.1", port}, from)),
        phase_(phase),
        options_(options),
        tally_(tally) {}

  void Update(Clock::time_point now) {
    if (ended_) return;
    line_->Receive(*this);
    // Receive reports to this object and may have ended it just now, hence the second look at
    // ended_.
    if (greeted_ && !ended_) {
      // The burst ignores the clock and goes out in one pass. After it, a late pass catches up: if
      // nextLine_ is 1.2 s past, three lines go, for 0, 0.5 and 1 s.
      for (; published_ < options_.burst || now >= nextLine_; ++published_, ++tally_.published) {
        if (published_ >= options_.burst) nextLine_ += kLineInterval;
        wire::ClientMessage message;
        message.mutable_publish()->set_channel(Channel(published_ % options_.subscriptions));
        message.mutable_publish()->add_lines(options_.line);
        Send(message);
      }
    }
    line_->Flush();
  }

 private:
  void OnOpened(int) override {
    wire::ClientMessage hello;
    hello.mutable_hello()->set_protocol_version(protocol::kRoomProtocolVersion);
    hello.mutable_hello()->set_chat_application(options_.application);
    hello.mutable_hello()->set_version(options_.version);
    Send(hello);
  }
  void OnPacket(int, std::string_view bytes, Delivery) override {
    wire::ServerPacket packet;
    // Only the welcome matters, so once greeted, the chat that comes back is not even parsed.
    if (greeted_ || !protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (!message.has_welcome_time_ms()) continue;
      greeted_ = true;
      ++tally_.greeted;
      // The first steady line is due a whole interval after the welcome, plus the phase.
      nextLine_ = Clock::now() + kLineInterval + phase_;
      // Subscriptions are sent here, ahead of the first line, which Update publishes only after
      // this returns.
      for (int n = 0; n < options_.subscriptions; ++n) {
        wire::ClientMessage subscribe;
        subscribe.mutable_subscribe()->set_channel(Channel(n));
        Send(subscribe);
      }
    }
  }
  void OnClosed(int) override {
    ended_ = true;
    ++tally_.ended;
  }
  std::string Channel(int n) const {
    return n == 0 ? options_.channel : options_.channel + ' ' + std::to_string(n + 1);
  }
  void Send(const wire::ClientMessage& message) {
    line_->Send(0, protocol::Pack(message), Delivery::Reliable);
  }

  std::unique_ptr<protocol::Transport> line_;
  const Clock::duration phase_;
  const ChatFloodOptions& options_;
  ChatFlood::Tally& tally_;
  bool greeted_ = false;
  bool ended_ = false;
  int published_ = 0;
  Clock::time_point nextLine_;
};

}  // namespace

ChatFlood::ChatFlood(int port, ChatFloodOptions options) : options_(std::move(options)) {
  if (options_.line.size() > protocol::kMaxChatLine)
    throw std::runtime_error("a line the service would drop");
  // Update also takes the line number modulo this, so it must not be zero.
  if (options_.subscriptions < 1) throw std::runtime_error("no channel to say lines into");
  std::list<Chatter> chatters;
  const auto count = static_cast<int>(options_.from.size()) * options_.connectionsPerAddress;
  for (const std::string& from : options_.from) {
    if (!from.starts_with("127.")) throw std::runtime_error(from + " is not a loopback address");
    for (int n = 0; n < options_.connectionsPerAddress; ++n) {
      // Of 64 chatters, number 16 gets 500 ms * 16 / 64 = 125 ms. A count of zero never divides,
      // as the loop then has no turns.
      const auto phase = kLineInterval * static_cast<int>(chatters.size()) / count;
      // Takes options_ and not the parameter, which has been moved from and ends with the
      // constructor.
      chatters.emplace_back(port, from, phase, options_, tally_);
    }
  }
  // Counted from here, so the time spent connecting takes nothing from it.
  const Clock::time_point end = Clock::now() + options_.lasting;
  // The thread owns the chatters from here on. Moving the list leaves each one where it is in
  // memory.
  thread_ = std::jthread([chatters = std::move(chatters), end](const std::stop_token& stop) mutable {
    while (!stop.stop_requested() && Clock::now() < end) {
      for (Chatter& chatter : chatters) chatter.Update(Clock::now());
      std::this_thread::sleep_for(kPass);
    }
  });
}

}  // namespace support
