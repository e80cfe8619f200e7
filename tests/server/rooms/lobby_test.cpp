// The lobby's listings, through the whole service over a transport in memory, on the test's own clock: what a
// watcher is sent however many rooms change, how soon it hears of each room, and who pays for it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "server/rooms/switchboard.h"
#include "server/rooms/wire_values.h"

namespace server {
namespace {

using test::Entries;
using test::Integer;
using test::Text;

using protocol::Delivery;

constexpr double kTick = 0.008;  // seconds, as the service ticks
constexpr std::size_t kLargeKey = 680;

// What the game's rooms list: mode, map, scene and levels.
const Entries kGameListing = {{"GT", Integer(0)},
                              {"MN", Text("Terminal")},
                              {"MI", Text("Terminal")},
                              {"MIN", Integer(0)},
                              {"MAX", Integer(100)}};

// One end of a connection, as the test sees it.
struct Line {
  std::uint32_t address = 0;
  bool closed = false;
  std::vector<std::string> packets;  // for the service
  // As a client keeps the lobby's list.
  std::map<std::string, wire::Room> list;
  double listBytes = 0;   // of the changes after the whole list
  std::string room;       // that the service last said this line is in
  bool awaiting = false;  // an answer to a join or a leave
  int refused = 0;        // writes
  int written = 0;        // writes taken, of any member
  double echoBytes = 0;   // of those writes, as they were packed
};

void Apply(Line& line, const wire::RoomList& list) {
  if (list.whole()) {
    line.list.clear();
  } else {
    line.listBytes += static_cast<double>(list.ByteSizeLong());
  }
  for (const std::string& name : list.removed()) line.list.erase(name);
  for (const wire::Room& room : list.rooms()) line.list[room.name()] = room;
}

void Hear(Line& line, std::string_view bytes) {
  wire::ServerPacket packet;
  ASSERT_TRUE(protocol::Parse(bytes, packet));
  for (const wire::ServerMessage& message : packet.messages()) {
    if (message.has_room_list()) Apply(line, message.room_list());
    if (message.has_joined()) line.room = message.joined().room().name();
    if (message.has_join_failed() || message.has_left()) line.room.clear();
    if (message.has_written() && message.written().refused()) ++line.refused;
    if (message.has_written() && !message.written().refused()) {
      ++line.written;
      line.echoBytes += static_cast<double>(protocol::Pack(message).size());
    }
    line.awaiting =
        line.awaiting && !message.has_joined() && !message.has_join_failed() && !message.has_left();
  }
}

// Peers are lines of the test, and whatever they send arrives at the next tick.
class Wires final : public protocol::Transport {
 public:
  int Open(std::uint32_t address) {
    lines.push_back({.address = address});
    opening_.push_back(static_cast<int>(lines.size()) - 1);
    return opening_.back();
  }
  // The test's end of the line goes.
  void HangUp(int peer) {
    lines.at(peer).closed = true;
    hangingUp_.push_back(peer);
  }

  void Receive(Receiver& receiver) override {
    for (const int peer : std::exchange(opening_, {})) receiver.OnOpened(peer);
    for (const int peer : std::exchange(hangingUp_, {})) receiver.OnClosed(peer);
    for (std::size_t peer = 0; peer < lines.size(); ++peer) {
      for (const std::string& bytes : std::exchange(lines[peer].packets, {})) {
        if (!lines[peer].closed) receiver.OnPacket(static_cast<int>(peer), bytes, Delivery::Reliable);
      }
    }
  }
  void Send(int peer, std::string_view bytes, Delivery) override { Hear(lines.at(peer), bytes); }
  void Flush() override {}
  void Close(int peer) override { lines.at(peer).closed = true; }
  std::size_t Unacknowledged(int) const override { return 0; }
  std::uint32_t AddressOf(int peer) const override { return lines.at(peer).address; }
  int Port() const override { return 0; }
  std::uint64_t BytesIn() const override { return 0; }
  std::uint64_t BytesOut() const override { return 0; }

  std::deque<Line> lines;  // by peer

 private:
  std::vector<int> opening_;
  std::vector<int> hangingUp_;
};

class Listings : public testing::Test {
 protected:
  // From 127.0.0.`address`; it is greeted at the next tick.
  int Connect(int address) {
    const int peer = wires.Open(0x7f000000u + static_cast<std::uint32_t>(address));
    wire::ClientMessage message;
    message.mutable_hello()->set_protocol_version(protocol::kRoomProtocolVersion);
    message.mutable_hello()->set_version("1");
    message.mutable_hello()->set_region("eu");
    Say(peer, message);
    return peer;
  }

  void Watch(int peer) {
    wire::ClientMessage message;
    message.mutable_join_lobby();
    Say(peer, message);
  }

  // Creates a visible room that lists all of `properties`, or joins it.
  void Join(int peer, const std::string& room, const Entries& properties) {
    wire::ClientMessage message;
    wire::Join& join = *message.mutable_join();
    join.set_way(wire::Join::OR_CREATE);
    join.mutable_room()->set_name(room);
    join.mutable_room()->set_max_players(10);
    join.mutable_room()->set_open(true);
    join.mutable_room()->set_visible(true);
    for (const auto& [key, value] : properties) {
      join.add_lobby_keys(key);
      wire::Property& property = *join.mutable_room()->add_properties();
      property.set_key(key);
      *property.mutable_value() = value;
    }
    Say(peer, message);
    At(peer).awaiting = true;
  }

  void Write(int peer, const std::string& key, const std::string& text) {
    wire::ClientMessage message;
    message.mutable_write()->set_of_room(true);
    wire::Property& change = *message.mutable_write()->add_changes();
    change.set_key(key);
    *change.mutable_value() = Text(text);
    Say(peer, message);
  }

  void Leave(int peer) {
    wire::ClientMessage message;
    message.mutable_leave();
    Say(peer, message);
    At(peer).awaiting = true;
  }

  void Say(int peer, const wire::ClientMessage& message) {
    wire::ClientPacket packet;
    *packet.add_messages() = message;
    At(peer).packets.push_back(packet.SerializeAsString());
  }

  Line& At(int peer) { return wires.lines.at(peer); }

  // Calls `step` before each tick of the service.
  void Run(double seconds, const std::function<void()>& step) {
    for (int ticks = static_cast<int>(seconds / kTick); ticks > 0; --ticks) {
      now += kTick;
      step();
      switchboard.Tick(now);
    }
  }

  // Seconds until `holds`, and more than `patience` if it never does.
  double Until(const std::function<bool()>& holds, const std::function<void()>& step, double patience = 60) {
    const double begun = now;
    while (!holds() && now - begun <= patience) Run(kTick, step);
    return now - begun;
  }

  Wires wires;
  Switchboard switchboard{wires};
  double now = 0;
};

std::string ListedKey(const Line& watcher, const std::string& room) {
  const auto listed = watcher.list.find(room);
  if (listed == watcher.list.end() || listed->second.properties().empty()) return "";
  return listed->second.properties(0).value().text();
}

// Sixty-four rooms from two addresses, each rewriting a listing near the largest four times a second, beside
// one honest room from an address of its own: some 180 kB/s, were it all sent to every watcher.
TEST_F(Listings, AFloodKeepsToEachWatchersShareAndHoldsNoHonestRoomBack) {
  const int watcher = Connect(4);
  Watch(watcher);
  std::vector<int> flooders;
  std::vector<int> writes;
  for (int n = 0; n < 64; ++n) {
    flooders.push_back(Connect(2 + n % 2));
    writes.push_back(0);
    Join(flooders.back(), fmt::format("flood {}", n), {{"K", Text(std::string(kLargeKey, 'f'))}});
  }
  const auto value = [](int write) { return fmt::format("{:f>{}}", write, kLargeKey); };
  bool flooding = true;
  const auto flood = [&] {
    for (std::size_t n = 0; flooding && n < flooders.size(); ++n) {
      // Each in a quarter of a second of its own.
      const int due = static_cast<int>(now * 4 + static_cast<double>(n) / 64);
      for (; writes[n] < due; ++writes[n]) Write(flooders[n], "K", value(writes[n] + 1));
    }
  };
  Run(3, flood);
  const Line& seen = At(watcher);
  const double start = now;
  const double bytesBefore = seen.listBytes;

  const int honest = Connect(1);
  Join(honest, "honest", {{"K", Text("first")}});
  EXPECT_LT(Until([&] { return ListedKey(seen, "honest") == "first"; }, flood), 2) << "to appear";
  Run(5, flood);
  Write(honest, "K", "second");
  EXPECT_LT(Until([&] { return ListedKey(seen, "honest") == "second"; }, flood), 2) << "to change";
  Run(5, flood);
  Leave(honest);
  EXPECT_LT(Until([&] { return !seen.list.contains("honest"); }, flood), 2) << "to end";
  Run(5, flood);

  const double seconds = now - start;
  EXPECT_LE(seen.listBytes - bytesBefore, kListingBytesPerSecond * (seconds + 1)) << "in " << seconds << " s";
  EXPECT_GT(seen.listBytes - bytesBefore, kListingBytesPerSecond * (seconds - 1))
      << "the flood fills the share";

  // Each flood room's newest listing comes in its turn: all 64 once in some 11 s.
  flooding = false;
  const auto allNewest = [&] {
    for (std::size_t n = 0; n < flooders.size(); ++n) {
      if (ListedKey(seen, fmt::format("flood {}", n)) != value(writes[n])) return false;
    }
    return true;
  };
  EXPECT_LT(Until(allNewest, [] {}), 20);
}

// Fifteen rooms of one address, with the game's listings, change together while three other addresses churn
// joins through rooms of their own with the largest listings, each connection as often as it may: the turns
// weigh bytes, so the fifteen reach every watcher within seconds.
TEST_F(Listings, ManyRoomsOfOneAddressReachEveryWatcherBesideTheLargestListings) {
  const std::vector<int> watchers = {Connect(30), Connect(31)};
  for (const int watcher : watchers) Watch(watcher);
  std::vector<int> hosts;
  for (int n = 0; n < 15; ++n) {
    hosts.push_back(Connect(1));
    Join(hosts.back(), fmt::format("honest {}", n), kGameListing);
  }
  struct Churner {
    int peer;
    std::string room;
    double next;  // seconds
  };
  std::vector<Churner> churners;
  for (int address = 0; address < 3; ++address) {
    for (int n = 0; n < 30; ++n)
      churners.push_back({Connect(5 + address), fmt::format("churn {} {}", address, n), 0.07 * n});
  }
  const auto churn = [&] {
    for (Churner& churner : churners) {
      const Line& line = At(churner.peer);
      if (line.awaiting || now < churner.next) continue;
      // A join every 2 s, the steady rate that a connection may join at.
      churner.next = now + 1;
      if (line.room.empty()) {
        Join(churner.peer, churner.room, {{"K", Text(std::string(kLargeKey, 'c'))}});
      } else {
        Leave(churner.peer);
      }
    }
  };
  Run(20, churn);
  for (int n = 0; n < 15; ++n) Join(Connect(1), fmt::format("honest {}", n), kGameListing);
  const auto allHaveTwo = [&] {
    return std::ranges::all_of(watchers, [&](int watcher) {
      for (int n = 0; n < 15; ++n) {
        const auto listed = At(watcher).list.find(fmt::format("honest {}", n));
        if (listed == At(watcher).list.end() || listed->second.player_count() != 2) return false;
      }
      return true;
    });
  };
  EXPECT_LT(Until(allHaveTwo, churn), 4);
  for (const Churner& churner : churners) EXPECT_FALSE(At(churner.peer).closed);
}

// A full lobby, a thousand rooms with the largest listings from forty addresses. A household of sixteen
// arrives behind one address: each takes the whole list from its address's burst, in pieces as fast as its
// line takes them, where the address's rate alone would bring one list a second, and then a room.
TEST_F(Listings, AHouseholdArrivingInAFullLobbyGetsEveryWholeListFromItsBurstAndItsRooms) {
  for (int n = 0; n < 1000; ++n)
    Join(Connect(10 + n / 25), fmt::format("room {}", n), {{"K", Text(std::string(kMaxListing - 40, 'k'))}});
  Run(1, [] {});
  std::vector<int> household;
  for (int n = 0; n < 16; ++n) {
    household.push_back(Connect(1));
    Watch(household.back());
  }
  Run(0.5, [] {});
  for (const int member : household) ASSERT_EQ(At(member).list.size(), 1000u);
  for (int n = 0; n < 16; ++n) Join(household[n], fmt::format("room {}", n), {});
  Run(2 * kTick, [] {});
  for (int n = 0; n < 16; ++n) EXPECT_EQ(At(household[n]).room, fmt::format("room {}", n));
}

// Eight rooms of eight listeners each. One address connects again and again, and each connection joins a room
// in turn (or connects again when the join is refused) and writes its own table near the largest to the room
// as fast as it may, until it is dropped:
// connecting again starts nothing afresh, so what the address has the rooms pass on keeps to its 1 MB/s
// beyond 8 MB, where its connections' own allowances alone would let through some 2 MB/s. The write that
// cannot be paid for goes to nobody.
TEST_F(Listings, ConnectingAgainLetsAnAddressPassOnNoMoreThanItMay) {
  std::vector<int> listeners;
  for (int n = 0; n < 64; ++n) {
    listeners.push_back(Connect(3 + n / 8));
    Join(listeners.back(), fmt::format("room {}", n % 8), kGameListing);
  }
  Run(1, [] {});
  wire::ClientMessage write;
  write.mutable_write()->set_of_room(false);
  wire::Property& table = *write.mutable_write()->add_changes();
  table.set_key("PW");
  *table.mutable_value() = Text(std::string(3'500, 'w'));
  int rejoins = 0, writer = -1;
  const auto flood = [&] {
    const auto refused = [&] { return !At(writer).awaiting && At(writer).room.empty(); };  // its join
    if (writer >= 0 && (At(writer).closed || At(writer).written >= 20 || refused())) {
      if (!At(writer).closed) wires.HangUp(writer);
      writer = -1;
    }
    if (writer < 0) {
      writer = Connect(2);
      Join(writer, fmt::format("room {}", rejoins++ % 8), kGameListing);
    } else if (!At(writer).room.empty()) {
      Say(writer, write);
    }
  };
  constexpr double kSeconds = 30;
  Run(kSeconds, flood);
  // What the receivers got: each write goes to the eight listeners and to the writer.
  double passedOn = 0;
  for (const Line& line : wires.lines) passedOn += line.echoBytes;
  EXPECT_LT(passedOn, kDefaultConnectionsPerAddress * (256 + 32 * kSeconds) * 1024)
      << rejoins << " connections";
  for (const int listener : listeners) EXPECT_FALSE(At(listener).closed);
}

struct Watching {
  int watchers;
  bool someRefused;  // of the writes
};

class ListingWriters : public Listings, public testing::WithParamInterface<Watching> {};

// A write of a listed key that has the room wait for its turn costs its writer's address the listing times
// the watchers, as it goes out once to each: four rewrites a second of a large listing are all taken while
// one or sixty-four watch, and while three thousand do, the first is, and the flood is refused once the
// address has spent its burst. Nobody is ended for writing. Ten players who come and go in a listed room pay
// nothing for the listings that they change.
TEST_P(ListingWriters, PayForTheirListingToEveryWatcher) {
  std::vector<int> watchers;
  for (int n = 0; n < GetParam().watchers; ++n) {
    watchers.push_back(Connect(20 + n % 100));
    Watch(watchers.back());
  }
  const int writer = Connect(2);
  Join(writer, "flood", {{"K", Text(std::string(kLargeKey, 'f'))}});
  std::vector<int> players(10);
  for (int n = 0; n < 10; ++n) players[n] = Connect(3 + n);

  Run(0.5, [] {});
  Write(writer, "K", "first");
  EXPECT_LT(Until([&] { return ListedKey(At(watchers.back()), "flood") == "first"; }, [] {}), 2);
  EXPECT_EQ(At(writer).refused, 0);
  int writes = 0;
  const auto play = [&] {
    for (; writes < static_cast<int>(now * 4); ++writes)
      Write(writer, "K", fmt::format("{:f>{}}", writes, kLargeKey));
    // Each in a room for three seconds of four, one after another.
    for (std::size_t n = 0; n < players.size(); ++n) {
      const Line& line = At(players[n]);
      const bool inside = std::fmod(now + static_cast<double>(n) * 0.4, 4) < 3;
      if (line.awaiting || inside == !line.room.empty()) continue;
      if (inside) {
        Join(players[n], "honest", kGameListing);
      } else {
        Leave(players[n]);
      }
    }
  };
  Run(12, play);
  EXPECT_FALSE(At(writer).closed);
  EXPECT_EQ(At(writer).refused > 0, GetParam().someRefused) << At(writer).refused << " of " << writes;
  for (const int player : players) EXPECT_FALSE(At(player).closed);
  for (const int watcher : watchers) EXPECT_TRUE(At(watcher).list.contains("honest"));
}

INSTANTIATE_TEST_SUITE_P(, ListingWriters,
                         testing::Values(Watching{1, false}, Watching{64, false}, Watching{3000, true}));

// Six hundred players from thirty addresses come and go among three hundred room names, so that rooms appear,
// change and end all the time; one watcher is there from the start and one comes later.
TEST_F(Listings, InABusyRegionEachWatcherHearsOfEveryChangeWithinSeconds) {
  std::mt19937 random(7);
  const auto between = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  struct Player {
    int peer;
    double next;  // seconds, when it enters or leaves
  };
  std::vector<Player> players(600);
  for (int n = 0; n < 600; ++n) players[n] = {Connect(2 + n / 20), between(0, 30)};
  const auto churn = [&] {
    for (Player& player : players) {
      if (At(player.peer).awaiting || now < player.next) continue;
      if (At(player.peer).room.empty()) {
        Join(player.peer, fmt::format("eu_Terminal_{}", random() % 300), kGameListing);
        player.next = now + between(20, 80);
      } else {
        Leave(player.peer);
        player.next = now + between(1, 5);
      }
    }
  };

  // A watcher's view of a room disagrees with the rooms as they are from some moment on, if at all.
  struct Watcher {
    int peer;
    std::map<std::string, double> since;
    double worst = 0;  // seconds of disagreement
  };
  const auto agree = [&](Watcher& watcher) {
    std::map<std::string, std::uint32_t> members;
    for (const Player& player : players) {
      if (!At(player.peer).room.empty()) ++members[At(player.peer).room];
    }
    const auto& list = At(watcher.peer).list;
    std::set<std::string> names;
    for (const auto& [name, count] : members) names.insert(name);
    for (const auto& [name, room] : list) names.insert(name);
    for (const auto& [name, moment] : watcher.since) names.insert(name);
    for (const std::string& name : names) {
      const auto listed = list.find(name);
      const auto present = members.find(name);
      const bool agrees = listed == list.end()
                              ? present == members.end()
                              : present != members.end() && listed->second.player_count() == present->second;
      if (agrees) {
        watcher.since.erase(name);
      } else {
        watcher.worst = std::max(watcher.worst, now - watcher.since.try_emplace(name, now).first->second);
      }
    }
    return watcher.since.empty();
  };

  std::vector<Watcher> watchers = {{Connect(40)}};
  Watch(watchers[0].peer);
  const auto watch = [&](double seconds) {
    for (const double end = now + seconds; now < end;) {
      Run(0.1, churn);
      for (Watcher& watcher : watchers) agree(watcher);
    }
  };
  watch(45);
  watchers.push_back({Connect(41)});
  Watch(watchers[1].peer);
  watch(45);

  std::size_t rooms = 0;
  for (const Watcher& watcher : watchers) {
    EXPECT_LT(watcher.worst, 3) << "watcher " << watcher.peer;
    rooms = std::max(rooms, At(watcher.peer).list.size());
  }
  EXPECT_GT(rooms, 200u);
  // Once nobody comes or goes, every watcher holds the rooms as they are.
  EXPECT_LT(Until([&] { return agree(watchers[0]) && agree(watchers[1]); }, [] {}), 3);
}

}  // namespace
}  // namespace server
