// Fills a real server on loopback with full rooms, and measures how well its one relay thread copes, alone or
// beside strangers in a process of their own: a lobby of large listings, a crowd that arrives in it at once,
// connections that acknowledge nothing, and chatters.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <barrier>
#include <cstring>
#include <iostream>
#include <list>
#include <random>
#include <thread>

#include "online/rooms/session.h"
#include "support/arrivals.h"
#include "support/chat_flood.h"
#include "support/lobby_visits.h"
#include "support/process.h"
#include "support/room_churn.h"
#include "support/server.h"

namespace {

using namespace online;
using protocol::SteadySeconds;

// Twenty players to an address of this machine, under what the server takes from one.
constexpr int kPlayersPerAddress = 20;
constexpr std::size_t kStateBytes = 27;  // of a running player
constexpr double kSecondsToJoin = 60;
constexpr double kSecondsToDrain = 2;
// Of the strangers, each address's: under what the server takes from one.
constexpr int kConnectionsPerAddress = 32;
// A listing as large as the lobby shows, with its room's name and counts.
constexpr std::size_t kListedTable = 600;

struct Options {
  int rooms = 100;
  int players = 10;  // in each room
  double seconds = 20;
  int threads = 4;
  double states = 15;
  double calls = 5;
  // Addresses of 32 connections each that enter the lobby again and again, as fast as the server lets them,
  // all the while.
  int visitors = 0;
  int listings = 0;      // rooms of the largest listings, from other addresses
  int arrivals = 0;      // addresses whose connections all enter the lobby as the measuring begins
  int deaf = 0;          // addresses whose connections acknowledge nothing while it is measured
  int chatters = 0;      // addresses whose connections chat as much as they may, from before the rooms fill
  int strangersFor = 0;  // the port that this process, as the strangers, is for
};

struct Tally {
  int players = 0;
  long callsSent = 0;
  long callsReceived = 0;
  long statesSent = 0;
  long statesReceived = 0;
  std::uint64_t bytesIn = 0;
  std::vector<float> delays;  // milliseconds from one client's sending to another's delivery
};

class Player final : private Session::Listener {
 public:
  Player(int port, int room, const Options& options, Tally& tally)
      : room_(std::to_string(room)), players_(options.players), tally_(tally) {
    session_.addresses.main.port = port;
    const int address = room / std::max(1, kPlayersPerAddress / options.players);
    session_.dial = [from = fmt::format("127.0.{}.{}", address / 250, 2 + address % 250)](const auto& to) {
      return DialWithoutThread(to, from);
    };
    session_.Connect("eu", "load");
  }

  bool IsInFullRoom() const { return std::cmp_equal(session_.Players().size(), players_); }
  std::uint64_t BytesIn() const { return session_.Traffic().bytesIn; }

  // Real players are not in step with each other.
  void Begin(double phase, const Options& options) {
    session_.CreateObject({View(), "player"});
    nextState_ = SteadySeconds() + phase / options.states;
    nextCall_ = SteadySeconds() + phase / options.calls;
  }

  void Act(const Options& options) {
    const double now = SteadySeconds();
    for (; nextState_ < now; nextState_ += 1 / options.states, ++tally_.statesSent) {
      std::string state(kStateBytes, 0);
      std::memcpy(state.data(), &now, sizeof now);
      session_.SendState(View(), state, false);
    }
    for (; nextCall_ < now; nextCall_ += 1 / options.calls, ++tally_.callsSent) {
      session_.SendCall(View(), 1000, {now}, Target::All);
    }
  }

  void Update() {
    session_.Flush();
    session_.Receive();
    while (session_.DeliverNext()) continue;
    if (session_.State() == ConnectionState::InLobby) {
      // Listed as the game's rooms are.
      session_.JoinOrCreateRoom(
          room_, {.maxPlayers = players_,
                  .properties = {{"GT", 0}, {"MN", "Terminal"}, {"MI", "Terminal"}, {"MIN", 0}, {"MAX", 100}},
                  .lobbyKeys = {"GT", "MN", "MI", "MIN", "MAX"}});
    }
  }

 private:
  int View() const { return session_.LocalPlayer().id * protocol::kViewsPerPlayer; }
  void NoteDelay(double sentAt) {
    tally_.delays.push_back(static_cast<float>(SteadySeconds() - sentAt) * 1000);
  }

  void OnReport(const Session::Report&) override {}
  void OnCall(int, int, const Values& arguments, const CallInfo&) override {
    ++tally_.callsReceived;
    NoteDelay(*arguments[0].As<double>());
  }
  void OnState(int, std::string_view values, const MessageInfo&) override {
    ++tally_.statesReceived;
    double sentAt = 0;
    std::memcpy(&sentAt, values.data(), sizeof sentAt);
    NoteDelay(sentAt);
  }

  Session session_{*this};
  std::string room_;
  int players_;
  Tally& tally_;
  double nextState_ = 0;
  double nextCall_ = 0;
};

// One thread's share of the rooms.
template <class Begin, class End>
void Generate(const Options& options, int share, int port, Begin& together, End& over, Tally& tally) {
  std::list<Player> players;
  for (int room = share; room < options.rooms; room += options.threads) {
    for (int i = 0; i < options.players; ++i) players.emplace_back(port, room, options, tally);
  }
  const auto run = [&](double seconds, bool acting, const std::function<bool()>& done = {}) {
    for (const double end = SteadySeconds() + seconds; SteadySeconds() < end && !(done && done());) {
      const auto nextPass = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
      for (Player& player : players) {
        if (acting) player.Act(options);
        player.Update();
      }
      std::this_thread::sleep_until(nextPass);
    }
  };

  run(kSecondsToJoin, false, [&] { return std::ranges::all_of(players, &Player::IsInFullRoom); });
  together.arrive_and_wait();
  std::mt19937 random(share);
  for (Player& player : players) {
    player.Begin(std::uniform_real_distribution()(random), options);
    tally.bytesIn -= player.BytesIn();
  }
  run(options.seconds, true);
  over.arrive_and_wait();
  for (const Player& player : players) tally.bytesIn += player.BytesIn();
  run(kSecondsToDrain, false);
  tally.players = static_cast<int>(std::ranges::count_if(players, &Player::IsInFullRoom));
}

std::string Address(int block, int number) { return fmt::format("127.0.{}.{}", block, 1 + number); }

// The strangers, in a process of their own so that their load does not show as the server's: they list their
// rooms and say "ready", and on "go" the crowd and the deaf connections come, until the input ends.
int BeStrangers(const Options& options) {
  const int port = options.strangersFor;
  // Chatters come first, and chat all the while, each in eight channels, as many as it may be, saying the
  // largest lines by turns into them.
  std::optional<support::ChatFlood> chat;
  if (options.chatters > 0) {
    support::ChatFloodOptions chatting{.connectionsPerAddress = kConnectionsPerAddress,
                                       .application = "game",
                                       .version = "load",
                                       .channel = "Dunmere",
                                       .line = std::string(protocol::kMaxChatLine, 'f'),
                                       .subscriptions = 8,
                                       .burst = 0,
                                       .lasting = std::chrono::seconds(600)};
    chatting.from.clear();
    for (int address = 0; address < options.chatters; ++address)
      chatting.from.push_back(Address(40 + address / 250, address % 250));
    chat.emplace(port, chatting);
    const int all = options.chatters * kConnectionsPerAddress;
    for (const double end = SteadySeconds() + kSecondsToJoin;
         chat->Counts().greeted < all && SteadySeconds() < end;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::list<support::RoomChurn> rooms;
  for (int made = 0, address = 0; made < options.listings; made += kConnectionsPerAddress, ++address) {
    rooms.emplace_back(
        port, support::ChurnOptions{.from = Address(10 + address / 250, address % 250),
                                    .connections = std::min(kConnectionsPerAddress, options.listings - made),
                                    .room = fmt::format("listed {}", address),
                                    .orCreate = true,
                                    .joins = 1,
                                    .tableBytes = kListedTable,
                                    .listed = true});
  }
  const auto joined = [&] {
    int all = 0;
    for (const auto& churn : rooms) all += churn.Counts().joined;
    return all;
  };
  for (const double end = SteadySeconds() + kSecondsToJoin;
       joined() < options.listings && SteadySeconds() < end;)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The lobby lists new rooms at once while nobody watches, at its next round of changes: a connection of its
  // own looks, and leaves again.
  std::uint64_t listed = 0;
  for (const double end = SteadySeconds() + kSecondsToJoin; SteadySeconds() < end;) {
    const support::Arrivals look(
        port, {.from = "127.0.9.1", .connections = 1, .rooms = static_cast<std::size_t>(options.listings)});
    // Watching, it holds back the rooms listed after it came, to its share of the changes.
    for (const double soon = SteadySeconds() + 2; look.WholeLists() == 0 && SteadySeconds() < soon;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    listed = look.WholeListBytes();
    if (listed >= options.listings * kListedTable) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  fmt::print("ready, {} rooms made, a whole list of {:.0f} kB\n", joined(), listed / 1e3);
  std::fflush(stdout);
  std::string line;
  if (!std::getline(std::cin, line)) return 1;
  const long publishedBefore = chat ? chat->Counts().published.load() : 0;
  const int endedBefore = chat ? chat->Counts().ended.load() : 0;
  std::list<support::Arrivals> crowd;
  std::list<support::Arrivals> deaf;
  for (int address = 0; address < options.arrivals; ++address)
    crowd.emplace_back(port, support::ArrivalOptions{.from = Address(20 + address / 250, address % 250),
                                                     .rooms = static_cast<std::size_t>(options.listings)});
  for (int address = 0; address < options.deaf; ++address) {
    deaf.emplace_back(port, support::ArrivalOptions{.from = Address(30 + address / 250, address % 250),
                                                    .acknowledge = false});
  }
  const double begun = SteadySeconds();
  double lastList = 0;
  int lists = 0;
  std::jthread watch([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      int now = 0;
      for (const auto& arrivals : crowd) now += arrivals.WholeLists();
      if (now > lists) lastList = SteadySeconds() - begun;
      lists = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  while (std::getline(std::cin, line)) continue;
  watch = {};
  if (chat) {
    fmt::print("chat {} greeted of {}, {} ended before and {} while measured, {:.0f} lines a second; ",
               chat->Counts().greeted.load(), options.chatters * kConnectionsPerAddress, endedBefore,
               chat->Counts().ended - endedBefore,
               static_cast<double>(chat->Counts().published - publishedBefore) / (SteadySeconds() - begun));
  }
  int ended = 0;
  std::uint64_t crowdBytes = 0;
  std::uint64_t deafBytes = 0;
  for (const auto& arrivals : crowd) ended += arrivals.Ended();
  for (const auto& arrivals : crowd) crowdBytes += arrivals.WholeListBytes();
  for (const auto& lines : deaf) deafBytes += lines.BytesIn();
  int deafEnded = 0;
  for (const auto& lines : deaf) deafEnded += lines.Ended();

  fmt::print(
      "crowd {} whole lists of {} ({:.0f} MB), the last after {:.1f} s, {} ended; deaf {:.1f} MB, {} ended\n",
      lists, options.arrivals * kConnectionsPerAddress, crowdBytes / 1e6, lastList, ended, deafBytes / 1e6,
      deafEnded);
  std::fflush(stdout);
  return 0;
}

double CpuSeconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

Tally Sum(const std::vector<Tally>& shares) {
  Tally all;
  for (const Tally& share : shares) {
    all.players += share.players;
    all.callsSent += share.callsSent;
    all.callsReceived += share.callsReceived;
    all.statesSent += share.statesSent;
    all.statesReceived += share.statesReceived;
    all.bytesIn += share.bytesIn;
    all.delays.insert(all.delays.end(), share.delays.begin(), share.delays.end());
  }
  std::ranges::sort(all.delays);
  return all;
}

// True when the targets are met.
bool Report(const Options& options, const Tally& all, pid_t server, double measuredCpu) {
  const int listeners = options.players - 1;
  const int players = options.rooms * options.players;
  const auto delay = [&](std::size_t percent) {
    return all.delays.empty() ? 0 : all.delays[all.delays.size() * percent / 100];
  };
  const long callsLost = all.callsSent * listeners - all.callsReceived;
  const double megabytes = support::Megabytes(server, "VmHWM");
  fmt::print("players in full rooms  {} of {}\n", all.players, players);
  fmt::print("calls lost             {} of {} (target 0)\n", callsLost, all.callsSent * listeners);
  fmt::print("states lost            {} of {}\n", all.statesSent * listeners - all.statesReceived,
             all.statesSent * listeners);
  fmt::print("delay                  {:.1f} ms median, {:.1f} ms at 99 % (target 20)\n", delay(50),
             delay(99));
  fmt::print("server                 {:.0f} % of a core, {:.0f} MB (target 100)\n",
             100 * CpuSeconds(server) / options.seconds, megabytes);
  fmt::print("server while measured  {:.0f} % of a core\n", 100 * measuredCpu / options.seconds);
  fmt::print("to each player         {:.1f} kB/s\n", all.bytesIn / options.seconds / players / 1000);
  fmt::print("server at the end      {:.0f} MB resident\n", support::Megabytes(server));
  return all.players == players && callsLost == 0 && delay(99) <= 20 && megabytes < 100;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Loads a room server of its own with rooms of ten players.");
  app.option_defaults()->always_capture_default();
  app.add_option("--rooms", options.rooms)->check(CLI::Range(1, 1000));
  app.add_option("--players", options.players, "In each room")->check(CLI::Range(2, 20));
  app.add_option("--seconds", options.seconds)->check(CLI::Range(1, 600));
  app.add_option("--threads", options.threads, "Of the generator")->check(CLI::Range(1, 64));
  app.add_option("--states", options.states, "Of each player, a second")->check(CLI::Range(1, 100));
  app.add_option("--calls", options.calls, "Of each player, a second")->check(CLI::Range(1, 100));
  app.add_option("--visitors", options.visitors, "Addresses that enter the lobby again and again")
      ->check(CLI::Range(0, 100));
  app.add_option("--listings", options.listings, "Rooms of the largest listings, from strangers")
      ->check(CLI::Range(0, 1000));
  app.add_option("--arrivals", options.arrivals, "Addresses of 32 connections that enter the lobby at once")
      ->check(CLI::Range(0, 120));
  app.add_option("--deaf", options.deaf, "Addresses of 32 connections that acknowledge nothing")
      ->check(CLI::Range(0, 120));
  app.add_option("--chatters", options.chatters, "Addresses of 32 connections that chat as much as they may")
      ->check(CLI::Range(0, 124));
  app.add_option("--strangers-for", options.strangersFor)->group("");
  CLI11_PARSE(app, argc, argv);

  // Each player has a socket.
  if (rlimit files; getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  if (options.strangersFor > 0) return BeStrangers(options);
  const support::Server server({"--only", "rooms"});
  std::list<support::LobbyVisits> visitors;
  for (int n = 0; n < options.visitors; ++n)
    visitors.emplace_back(server.roomPort,
                          support::VisitOptions{.from = fmt::format("127.0.9.{}", 1 + n), .version = "load"});
  std::optional<support::Process> strangers;
  if (options.listings + options.arrivals + options.deaf + options.chatters > 0) {
    strangers.emplace(std::vector<std::string>{
        argv[0], "--strangers-for", std::to_string(server.roomPort), "--listings",
        std::to_string(options.listings), "--arrivals", std::to_string(options.arrivals), "--deaf",
        std::to_string(options.deaf), "--chatters", std::to_string(options.chatters)});
    fmt::print("strangers              {}\n", strangers->ReadLine().value_or("never ready"));
  }
  std::vector<Tally> shares(options.threads);
  // Once every thread's players are in their rooms, and once they have played.
  double measuredCpu = 0;
  std::barrier begin(options.threads, [&]() noexcept {
    measuredCpu = -CpuSeconds(server.ProcessId());
    if (strangers) strangers->WriteLine("go");
  });
  std::barrier end(options.threads, [&]() noexcept { measuredCpu += CpuSeconds(server.ProcessId()); });
  std::vector<std::jthread> threads;
  threads.reserve(options.threads);
  for (int share = 0; share < options.threads; ++share) {
    threads.emplace_back(
        [&, share] { Generate(options, share, server.roomPort, begin, end, shares[share]); });
  }
  threads.clear();
  if (strangers) {
    strangers->CloseInput();
    fmt::print("strangers              {}\n", strangers->ReadLine().value_or("no report"));
  }
  return Report(options, Sum(shares), server.ProcessId(), measuredCpu) ? 0 : 1;
}
