// Fills a real server on loopback with full rooms, and measures how well its one relay thread copes.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <barrier>
#include <cstring>
#include <list>
#include <random>
#include <thread>

#include "online/rooms/session.h"
#include "support/lobby_visits.h"
#include "support/server.h"

namespace {

using namespace online;
using protocol::SteadySeconds;

// Twenty players to an address of this machine, under what the server takes from one.
constexpr int kPlayersPerAddress = 20;
constexpr std::size_t kStateBytes = 27;  // of a running player
constexpr double kSecondsToJoin = 60;
constexpr double kSecondsToDrain = 2;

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
void Generate(const Options& options, int share, int port, std::barrier<>& together, Tally& tally) {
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
  for (const Player& player : players) tally.bytesIn += player.BytesIn();
  run(kSecondsToDrain, false);
  tally.players = static_cast<int>(std::ranges::count_if(players, &Player::IsInFullRoom));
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
bool Report(const Options& options, const Tally& all, pid_t server) {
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
  CLI11_PARSE(app, argc, argv);

  // Each player has a socket.
  if (rlimit files; getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  const support::Server server({"--only", "rooms"});
  std::list<support::LobbyVisits> visitors;
  for (int n = 0; n < options.visitors; ++n)
    visitors.emplace_back(server.roomPort,
                          support::VisitOptions{.from = fmt::format("127.0.9.{}", 1 + n), .version = "load"});
  std::vector<Tally> shares(options.threads);
  std::barrier together(options.threads);
  std::vector<std::jthread> threads;
  threads.reserve(options.threads);
  for (int share = 0; share < options.threads; ++share) {
    threads.emplace_back([&, share] { Generate(options, share, server.roomPort, together, shares[share]); });
  }
  threads.clear();
  return Report(options, Sum(shares), server.ProcessId()) ? 0 : 1;
}
