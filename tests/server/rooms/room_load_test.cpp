// What the room port's one thread bears beside strangers that take what it sends slowly or not at all, and
// beside a crowd arriving in a full lobby: an honest room plays on.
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
#include "support/arrivals.h"
#include "support/greeting.h"
#include "support/process.h"
#include "support/room_churn.h"

namespace server {
namespace {

using protocol::Transport;
namespace wire = protocol::wire;
using Time = std::chrono::steady_clock;

constexpr int kSceneView = 5;
constexpr std::size_t kListedTable = 600;
constexpr int kCrowd = 32;  // addresses

// A player in the room "honest" that makes a call to the others twenty times a second, and counts theirs.
class Member final : private Transport::Receiver {
 public:
  explicit Member(int port) : line_(Transport::Connect({"127.0.0.1", port}, "127.0.0.1")) {}

  void Update(bool calling) {
    line_->Receive(*this);
    const double now = protocol::SteadySeconds();
    if (inRoom && calling && now >= next_) {
      next_ = now + 0.05;
      wire::ClientMessage message;
      message.mutable_call()->set_view(kSceneView);
      message.mutable_call()->set_name(1);
      Send(message);
      ++callsSent;
    }
    line_->Flush();
  }

  bool inRoom = false;
  bool closed = false;
  long callsSent = 0;
  long callsHeard = 0;

 private:
  void OnOpened(int) override { Send(support::PlayerHello("107", "eu")); }
  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      if (message.has_welcome_time_ms()) Send(support::OpenRoomJoin("honest"));
      inRoom = inRoom || message.has_joined();
      if (message.has_call()) ++callsHeard;
    }
  }
  void OnClosed(int) override { closed = true; }
  void Send(const wire::ClientMessage& message) {
    line_->Send(0, protocol::Pack(message), protocol::Delivery::Reliable);
  }

  std::unique_ptr<Transport> line_;
  double next_ = 0;
};

class RoomLoad : public testing::Test {
 protected:
  // Rooms of 32 connections from each address, with listings nearly as large as a listing may be. The lobby
  // lists them at once while nobody watches, at its next round of changes: a connection of the test's own
  // looks, and leaves again.
  void FillTheLobby(int addresses) {
    for (int address = 1; address <= addresses; ++address) {
      rooms.emplace_back(server.Port(), support::ChurnOptions{.from = fmt::format("127.0.1.{}", address),
                                                              .room = fmt::format("room {}", address),
                                                              .orCreate = true,
                                                              .joins = 1,
                                                              .tableBytes = kListedTable,
                                                              .listed = true});
    }
    ASSERT_TRUE(Run([&] {
      return std::ranges::all_of(rooms, [](const auto& churn) { return churn.Counts().joined == 32; });
    }));
    // A connection that watches holds back the rooms listed after it came, to its share of the changes: one
    // looks for a while, and if the list is not whole, leaves for longer than the lobby takes to list at once
    // what nobody watches.
    ASSERT_TRUE(Run([&] {
      {
        const support::Arrivals look(
            server.Port(),
            {.from = "127.0.0.8", .connections = 1, .rooms = 32u * static_cast<std::size_t>(addresses)});
        const auto soon = Time::now() + std::chrono::seconds(2);
        (void)Run([&] { return look.WholeLists() == 1 || Time::now() > soon; });
        if (look.WholeLists() == 1) return true;
      }
      RunFor(0.5, false);
      return false;
    }));
  }

  // The honest room, ten players.
  void Play() {
    for (int i = 0; i < 10; ++i) members.emplace_back(server.Port());
    ASSERT_TRUE(Run([&] { return std::ranges::all_of(members, &Member::inRoom); }));
  }

  [[nodiscard]] bool Run(const std::function<bool()>& holds, bool calling = false) {
    const auto deadline = Time::now() + support::Patience();
    while (!holds()) {
      if (Time::now() > deadline) return false;
      for (Member& member : members) member.Update(calling);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  void RunFor(double seconds, bool calling) {
    const auto end = Time::now() + std::chrono::duration<double>(seconds);
    (void)Run([&] { return Time::now() >= end; }, calling);
  }

  long Sent() const {
    long sent = 0;
    for (const Member& member : members) sent += member.callsSent;
    return sent;
  }
  long Heard() const {
    long heard = 0;
    for (const Member& member : members) heard += member.callsHeard;
    return heard;
  }
  int Cut() const { return static_cast<int>(std::ranges::count_if(members, &Member::closed)); }

  const RoomServer server{"127.0.0.1", 0};
  std::list<support::RoomChurn> rooms;
  std::list<Member> members;
};

// Thirty-two connections from one address that acknowledge nothing, beside 320 listed rooms. What is sent to
// them again is drawn by their address, as the first sending was, and each is ended within seconds, whatever
// else it sends; connecting again starts nothing afresh.
TEST_F(RoomLoad, ConnectionsThatAcknowledgeNothingGetTheirAddressesShareAndAreEnded) {
  FillTheLobby(10);
  const Time::time_point begun = Time::now();
  std::optional<support::Arrivals> deaf(std::in_place, server.Port(),
                                        support::ArrivalOptions{.from = "127.0.0.9", .acknowledge = false});
  EXPECT_TRUE(Run([&] { return deaf->EachEnded() == 32; })) << deaf->Ended() << " ended";
  RunFor(std::max(0.0, 12 - std::chrono::duration<double>(Time::now() - begun).count()), false);
  const double seconds = std::chrono::duration<double>(Time::now() - begun).count();
  const auto bytes = static_cast<double>(deaf->BytesIn());
  // Beyond the purse, what a tenth of a second's resends and a whole list of each connection take.
  EXPECT_LT(bytes, kDrawnBurst + seconds * kDrawnBytesPerSecond + 12e6) << "in " << seconds << " s";
  // Each had its window on the way.
  EXPECT_GT(bytes, 32 * 64e3);
}

// Thirty-two addresses of 32 connections greet and enter a lobby of 992 large listings at once, as a region's
// players do after a restart, each drawing a whole list of some 630 kB: the honest room's calls still arrive
// and nobody in it is cut, while each has its list begun and the crowd draws some 100 lists' worth. The lists
// go at the rate that the crowd takes them in, each address's in turn, so the last of them come near the end.
TEST_F(RoomLoad, ACrowdArrivingInAFullLobbyHoldsNoRoomUp) {
  FillTheLobby(31);
  Play();
  RunFor(1, true);
  std::list<support::Arrivals> crowd;
  const long sentBefore = Sent();
  const long heardBefore = Heard();
  for (int address = 1; address <= kCrowd; ++address)
    crowd.emplace_back(server.Port(),
                       support::ArrivalOptions{.from = fmt::format("127.0.2.{}", address), .rooms = 31 * 32});
  int begun = 0;
  double drawn = 0;
  const auto served = [&] {
    begun = 0;
    drawn = 0;
    for (const auto& arrivals : crowd) {
      begun += arrivals.ListsBegun();
      drawn += static_cast<double>(arrivals.WholeListBytes());
    }
    return begun >= kCrowd * 32 && drawn >= 64e6;
  };
  EXPECT_TRUE(Run(served, true)) << begun << " lists begun, " << drawn / 1e6 << " MB drawn";
  RunFor(1, true);
  const long sent = Sent() - sentBefore;
  // Those on their way at the end.
  RunFor(1, false);
  EXPECT_GE(Heard() - heardBefore, 9 * sent * 9 / 10) << "of " << 9 * sent;
  EXPECT_EQ(Cut(), 0);
}

}  // namespace
}  // namespace server
