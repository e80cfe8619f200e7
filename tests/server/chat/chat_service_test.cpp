// The chat over real sockets: who is heard beside strangers on many addresses.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <optional>
#include <thread>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "server/rooms/room_server.h"
#include "support/chat_flood.h"
#include "support/process.h"

namespace server {
namespace {

using protocol::Transport;
namespace wire = protocol::wire;
using Time = std::chrono::steady_clock;

// A chat connection of the game's application, without a thread of its own.
class Chatter final : private Transport::Receiver {
 public:
  Chatter(int port, const std::string& from, std::vector<std::string> channels)
      : line_(Transport::Connect({"127.0.0.1", port}, from)), channels_(std::move(channels)) {}

  void Update() {
    line_->Receive(*this);
    line_->Flush();
  }
  void Publish(const std::string& channel, const std::string& text) {
    wire::ClientMessage message;
    message.mutable_publish()->set_channel(channel);
    message.mutable_publish()->add_lines(text);
    Send(message);
  }

  bool greeted = false;
  bool closed = false;
  std::vector<std::pair<std::string, std::string>> heard;  // channel and line

 private:
  void OnOpened(int) override {
    wire::ClientMessage hello;
    hello.mutable_hello()->set_protocol_version(protocol::kRoomProtocolVersion);
    hello.mutable_hello()->set_chat_application("game");
    hello.mutable_hello()->set_version("1");
    Send(hello);
  }
  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (message.has_welcome_time_ms()) {
        greeted = true;
        for (const std::string& channel : channels_) {
          wire::ClientMessage subscribe;
          subscribe.mutable_subscribe()->set_channel(channel);
          Send(subscribe);
        }
      }
      for (const std::string& line : message.lines().lines())
        heard.emplace_back(message.lines().channel(), line);
    }
  }
  void OnClosed(int) override { closed = true; }
  void Send(const wire::ClientMessage& message) {
    line_->Send(0, protocol::Pack(message), protocol::Delivery::Reliable);
  }

  std::unique_ptr<Transport> line_;
  std::vector<std::string> channels_;
};

// Strangers on 200 addresses, a connection each, say small lines twice a second, spread over the second. A
// chatter on an address of its own says a line of 115 bytes every 4 s, within an even share of the channel
// (8 kB/s over 201 addresses, 40 B/s), and a reader on yet another hears it nine times in ten.
TEST(ChatService, HearsAnAddressWithinAnEvenShareBesideStrangersOnTwoHundredAddresses) {
  constexpr int kLines = 10;
  const RoomServer server("127.0.0.1", 0);
  Chatter reader(server.Port(), "127.0.0.2", {"Dunmere", "over"});
  Chatter honest(server.Port(), "127.0.0.1", {});
  const auto serve = [&](const std::function<void()>& step, const std::function<bool()>& holds) {
    const auto deadline = Time::now() + support::Patience();
    while (!holds() && Time::now() < deadline && !reader.closed && !honest.closed) {
      step();
      reader.Update();
      honest.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return holds();
  };
  ASSERT_TRUE(serve([] {}, [&] { return reader.greeted && honest.greeted; }));
  support::ChatFloodOptions options{.connectionsPerAddress = 1,
                                    .application = "game",
                                    .version = "1",
                                    .channel = "Dunmere",
                                    .line = std::string(40, 's'),
                                    .burst = 0,
                                    .lasting = std::chrono::minutes(3)};
  options.from.clear();
  for (int n = 0; n < 200; ++n) options.from.push_back(fmt::format("127.0.3.{}", 2 + n));
  const support::ChatFlood strangers(server.Port(), options);
  ASSERT_TRUE(serve([] {}, [&] { return strangers.Counts().greeted == 200; }));

  // The reader's line is ordered, so once the word on a quiet channel is in, so is every line said before it.
  // The strangers' first lines each take a part of what is kept for newcomers, which takes seconds to come
  // back.
  int said = 0;
  auto next = Time::now() + std::chrono::seconds(8);
  const auto over = [&] {
    return std::ranges::count(reader.heard, std::pair<std::string, std::string>("over", "over"));
  };
  ASSERT_TRUE(serve(
      [&] {
        if (said == kLines || Time::now() < next) return;
        next += std::chrono::seconds(4);
        std::string line = fmt::format("honest {} ", ++said);
        line.resize(115, '.');
        honest.Publish("Dunmere", line);
        if (said == kLines) honest.Publish("over", "over");
      },
      [&] { return over() > 0; }));
  const auto heard = std::ranges::count_if(
      reader.heard, [](const auto& entry) { return entry.second.starts_with("honest"); });
  EXPECT_GE(heard * 10, kLines * 9) << heard << " of " << kLines;
  EXPECT_EQ(strangers.Counts().ended, 0);
}

// Sixty-four connections from two addresses subscribe to eight channels each, as many channels as the server
// holds in all. An address is in no more channels than one connection may be, so a newcomer's channel still
// opens, and what is said on it is heard.
TEST(ChatService, TwoAddressesHoldNoMoreThanTheirShareOfTheChannels) {
  const RoomServer server("127.0.0.1", 0);
  std::list<Chatter> strangers;
  for (int n = 0; n < 64; ++n) {
    std::vector<std::string> channels(8);
    for (int channel = 0; channel < 8; ++channel) channels[channel] = fmt::format("held {}", n * 8 + channel);
    strangers.emplace_back(server.Port(), fmt::format("127.0.4.{}", 1 + n / 32), std::move(channels));
  }
  std::optional<Chatter> newcomer;
  const auto serve = [&](const std::function<bool()>& holds) {
    const auto deadline = Time::now() + support::Patience();
    while (!holds() && Time::now() < deadline) {
      for (Chatter& stranger : strangers) stranger.Update();
      if (newcomer) newcomer->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return holds();
  };
  // Once greeted, each has sent its subscriptions, before the newcomer connects.
  ASSERT_TRUE(serve([&] { return std::ranges::all_of(strangers, &Chatter::greeted); }));
  newcomer.emplace(server.Port(), "127.0.0.2", std::vector<std::string>{"Dunmere"});
  ASSERT_TRUE(serve([&] { return newcomer->greeted; }));
  newcomer->Publish("Dunmere", "hello");
  EXPECT_TRUE(serve([&] { return !newcomer->heard.empty(); }));
  EXPECT_FALSE(newcomer->closed);
  EXPECT_FALSE(std::ranges::any_of(strangers, &Chatter::closed));
}

}  // namespace
}  // namespace server
