// The chat over real sockets: who is heard beside strangers on many addresses.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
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

// Two connections of one address are in eight channels and take nothing in for a while, as on a line that
// stalls, while speakers on addresses of their own say seven of the largest lines into each channel. What
// waits for the connections of an address is two whole histories at most, however many channels they are in:
// of what was said while they stalled they hear no more than that, and then what is said after. A reader on
// another address, which takes everything in, hears every line.
TEST(ChatService, AnAddressThatTakesNothingInHasAtMostTwoHistoriesWaiting) {
  constexpr int kChannels = 8, kLines = 7;
  const RoomServer server("127.0.0.1", 0);
  std::vector<std::string> channels(kChannels);
  for (int n = 0; n < kChannels; ++n) channels[n] = fmt::format("channel {}", n);
  Chatter reader(server.Port(), "127.0.0.2", channels);
  std::vector<std::unique_ptr<Chatter>> stalled, speakers;
  for (int n = 0; n < 2; ++n)
    stalled.push_back(std::make_unique<Chatter>(server.Port(), "127.0.0.3", channels));
  for (int n = 0; n <= kChannels; ++n) {
    speakers.push_back(std::make_unique<Chatter>(server.Port(), fmt::format("127.0.1.{}", 1 + n),
                                                 std::vector<std::string>{}));
  }
  bool stalling = false;
  const auto serve = [&](const std::function<void()>& step, const std::function<bool()>& holds) {
    const auto deadline = Time::now() + support::Patience();
    while (!holds() && Time::now() < deadline) {
      step();
      reader.Update();
      for (const auto& speaker : speakers) speaker->Update();
      for (const auto& chatter : stalled) {
        if (!stalling) chatter->Update();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return holds();
  };
  // Of the largest lines, and whether a word came on every channel.
  const auto large = [](const Chatter& chatter) {
    return std::ranges::count_if(
        chatter.heard, [](const auto& entry) { return entry.second.size() == protocol::kMaxChatLine; });
  };
  const auto onEach = [&](const Chatter& chatter) {
    return std::ranges::all_of(channels, [&](const std::string& channel) {
      return std::ranges::any_of(chatter.heard, [&](const auto& entry) { return entry.first == channel; });
    });
  };
  ASSERT_TRUE(serve([] {},
                    [&] {
                      return reader.greeted &&
                             std::ranges::all_of(stalled, [](const auto& c) { return c->greeted; }) &&
                             std::ranges::all_of(speakers, [](const auto& c) { return c->greeted; });
                    }));
  // Once each has heard a word on every channel, its subscriptions are in. A word said before one came is
  // said again.
  auto next = Time::now();
  ASSERT_TRUE(serve(
      [&] {
        if (Time::now() < next) return;
        next += std::chrono::milliseconds(200);
        for (int n = 0; n < kChannels; ++n) speakers[n]->Publish(channels[n], "hello");
      },
      [&] {
        return onEach(reader) && std::ranges::all_of(stalled, [&](const auto& c) { return onEach(*c); });
      }));

  stalling = true;
  for (int n = 0; n < kChannels; ++n) {
    for (int line = 0; line < kLines; ++line) {
      std::string text = fmt::format("{} {} ", n, line);
      text.resize(protocol::kMaxChatLine, '.');
      speakers[n]->Publish(channels[n], text);
    }
  }
  ASSERT_TRUE(serve([] {}, [&] { return large(reader) == kChannels * kLines; }));
  stalling = false;
  // A word said once they take things in again comes after all that waited for them. Some of its sayings may
  // find their address's part of the wait still full.
  const std::pair<std::string, std::string> over(channels[0], "over");
  ASSERT_TRUE(serve(
      [&] {
        if (Time::now() < next) return;
        next += std::chrono::milliseconds(100);
        speakers[kChannels]->Publish(over.first, over.second);
      },
      [&] {
        return std::ranges::all_of(
            stalled, [&](const auto& chatter) { return std::ranges::count(chatter->heard, over) > 0; });
      }));
  std::size_t bytes = 0;
  for (const auto& chatter : stalled) {
    EXPECT_FALSE(chatter->closed);
    for (auto line = chatter->heard.begin(); *line != over; ++line) {
      if (line->second.size() == protocol::kMaxChatLine) bytes += line->second.size();
    }
  }
  EXPECT_LE(bytes, 2 * protocol::kChatHistory * protocol::kMaxChatLine + protocol::kMaxChatLine);
  EXPECT_GT(bytes, 0);
}

}  // namespace
}  // namespace server
