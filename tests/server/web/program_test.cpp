// The web service as dunmere-server runs it, over real sockets.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "server/web/test_database.h"
#include "support/server.h"
#include "support/server_files.h"
#include "support/stalled_connections.h"
#include "support/web_client.h"

namespace server {
namespace {

using nlohmann::json;
using support::WebClient;
using testing::HasSubstr;
using testing::Not;

json Status(const support::Server& server, int gameVersion) {
  return WebClient(server.WebBase())
      .Post("gamedata/status", {{"gameVersion", std::to_string(gameVersion)}, {"email", ""}});
}

std::string Contents(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// How many of fifty spends of one energy succeed, when they are made at once and shared among the servers.
int SpendAtOnce(const std::vector<WebClient>& servers) {
  EXPECT_EQ(servers[0].Energy("ann"), 10);
  std::atomic<int> succeeded = 0;
  std::latch ready(50);
  std::vector<std::jthread> spenders;
  spenders.reserve(50);
  for (int spender = 0; spender < 50; ++spender) {
    spenders.emplace_back([&, spender] {
      ready.arrive_and_wait();
      const WebClient& web = servers[spender % servers.size()];
      // NOLINTNEXTLINE(readability-container-size-empty): a JSON "" is not empty(), and a null is not "".
      if (web.Post("player/energy/spent", {{"email", "ann"}, {"energy", "1"}})["error"] == "") ++succeeded;
    });
  }
  spenders.clear();
  return succeeded;
}

// Sends one spend, under one operation id, 20 times at once, and returns the energy left and the answers.
std::pair<int, std::set<std::string>> RepeatAtOnce(const std::vector<WebClient>& servers) {
  servers[0].Energy("ann");
  std::mutex mutex;
  std::set<std::string> answers;
  std::latch ready(20);
  std::vector<std::jthread> senders;
  senders.reserve(20);
  for (int sender = 0; sender < 20; ++sender) {
    senders.emplace_back([&, sender] {
      ready.arrive_and_wait();
      const json answer = servers[sender % servers.size()].Post(
          "player/energy/spent", {{"email", "ann"}, {"energy", "3"}, {"operation", "a1b2c3"}});
      const std::lock_guard lock(mutex);
      answers.insert(answer.dump());
    });
  }
  senders.clear();
  return {servers[0].Energy("ann"), answers};
}

// Guesses 300 account ids from six threads at once, and counts the answers that tell whether an id is known:
// all but those that turn the sender away. Meanwhile `player` asks after a known account; its statuses are
// returned after the count.
std::pair<int, std::set<int>> GuessAccounts(const support::Server& server, const std::string& path,
                                            const support::Sender& guesser, const support::Sender& player) {
  const WebClient web(server.WebBase(), player);
  web.Energy("ann");
  constexpr int kThreads = 6;
  std::atomic<int> telling = 0, guessing = kThreads;
  std::set<int> statuses;
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int guess = thread; guess < 300; guess += kThreads) {
        const auto form = support::ScrambledForm({{"email", fmt::format("guess{}", guess)}});
        if (support::Fetch(server.WebBase() + "/api/v1/" + path, form, guesser).status != 429) ++telling;
      }
      --guessing;
    });
  }
  const auto ask = [&] {
    const auto form = support::ScrambledForm({{"email", "ann"}});
    statuses.insert(support::Fetch(server.WebBase() + "/api/v1/player/energy/get", form, player).status);
  };
  while (guessing > 0) ask();
  ask();
  return {telling, statuses};
}

// Connections from one address to a port on loopback, each of which has sent `first`, while this lives.
class HeldConnections {
 public:
  HeldConnections(const std::string& from, int port, int count, std::string_view first) {
    rlimit files;
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    const bool six = from.find(':') != std::string::npos;
    sockaddr_storage source{}, destination{};
    if (six) {
      auto& in = reinterpret_cast<sockaddr_in6&>(source);
      in.sin6_family = AF_INET6;
      inet_pton(AF_INET6, from.c_str(), &in.sin6_addr);
      auto& to = reinterpret_cast<sockaddr_in6&>(destination);
      to = {.sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_addr = in6addr_loopback};
    } else {
      auto& in = reinterpret_cast<sockaddr_in&>(source);
      in.sin_family = AF_INET;
      inet_pton(AF_INET, from.c_str(), &in.sin_addr);
      auto& to = reinterpret_cast<sockaddr_in&>(destination);
      to = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }
    const socklen_t size = six ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    for (int made = 0; made < count; ++made) {
      const int connection =
          sockets_.emplace_back(socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
      if (bind(connection, reinterpret_cast<const sockaddr*>(&source), size) != 0 ||
          connect(connection, reinterpret_cast<const sockaddr*>(&destination), size) != 0)
        throw std::system_error(errno, std::generic_category(), "held connection from " + from);
      send(connection, first.data(), first.size(), MSG_NOSIGNAL);
    }
  }
  ~HeldConnections() {
    for (const int connection : sockets_) close(connection);
  }
  HeldConnections(const HeldConnections&) = delete;
  HeldConnections& operator=(const HeldConnections&) = delete;

  // Sends one more byte on each.
  void Trickle() const {
    for (const int connection : sockets_) send(connection, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  // Those that the server has not ended.
  int Open() const {
    int open = 0;
    for (const int connection : sockets_) {
      char byte;
      const ssize_t read = recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
      open += read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return open;
  }

 private:
  std::vector<int> sockets_;
};

class ServerProgram : public testing::TestWithParam<DatabaseKind> {
 protected:
  TestDatabase database{GetParam()};
  support::Server server{database.ServerOptions()};
  WebClient web{server.WebBase()};
};

INSTANTIATE_TEST_SUITE_P(On, ServerProgram, testing::Values(DatabaseKind::Sqlite, DatabaseKind::Postgres),
                         testing::PrintToStringParamName());

TEST_P(ServerProgram, SpendsEachEnergyOnce) { EXPECT_EQ(SpendAtOnce({web}), 10); }

TEST_P(ServerProgram, DoesAnOperationThatArrivesManyTimesAtOnceOnce) {
  const auto [energy, answers] = RepeatAtOnce({web});
  EXPECT_EQ(energy, 7);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_P(ServerProgram, KeepsEveryAcknowledgedWriteWhenKilledOrStoppedUnderLoad) {
  std::array<int, 16> acknowledged{};
  for (const bool kill : {true, false}) {
    std::latch underLoad(acknowledged.size());
    std::vector<std::jthread> writers;
    for (std::size_t writer = 0; writer < acknowledged.size(); ++writer) {
      web.Profile(std::to_string(writer));
      writers.emplace_back([&, writer] {
        for (int posts = 1;; ++posts) {
          const json profile = {{"gold", acknowledged[writer] + 1}};
          const auto form =
              support::ScrambledForm({{"email", std::to_string(writer)}, {"data", profile.dump()}});
          // Each from an address of its own, as players are, so that none meets its address's share.
          const support::Sender from{fmt::format("127.0.3.{}", writer + 1)};
          const bool stored =
              support::Fetch(server.WebBase() + "/api/v1/player/profile/set", form, from).status == 200;
          if (posts == 20 || (posts < 20 && !stored)) underLoad.count_down();
          if (!stored) return;
          ++acknowledged[writer];
        }
      });
    }
    underLoad.wait();
    if (kill) {
      server.Kill();
    } else {
      EXPECT_EQ(server.Stop(), 0);
    }
    writers.clear();

    server.Start();
    for (std::size_t writer = 0; writer < acknowledged.size(); ++writer) {
      const int last = acknowledged[writer];
      EXPECT_GE(last, 20);
      EXPECT_THAT(web.Profile(std::to_string(writer))["gold"].get<int>(), testing::AnyOf(last, last + 1));
    }
  }
}

TEST(SharedPostgres, SpendsEachEnergyOnceAcrossTwoServers) {
  const TestDatabase database(DatabaseKind::Postgres);
  const support::Server one(database.ServerOptions()), other(database.ServerOptions());
  EXPECT_EQ(SpendAtOnce({WebClient(one.WebBase()), WebClient(other.WebBase())}), 10);
}

TEST(SharedPostgres, DoesAnOperationOnceAcrossTwoServers) {
  const TestDatabase database(DatabaseKind::Postgres);
  const support::Server one(database.ServerOptions()), other(database.ServerOptions());
  const auto [energy, answers] = RepeatAtOnce({WebClient(one.WebBase()), WebClient(other.WebBase())});
  EXPECT_EQ(energy, 7);
  EXPECT_EQ(answers.size(), 1u);
}

TEST(SharedPostgres, IsAnErrorWhileItIsDownAndUsedAgainOnceItIsBack) {
  TestDatabase database(DatabaseKind::Postgres);
  const support::Server server(database.ServerOptions());
  const WebClient web(server.WebBase());
  web.ChangeProfile("ann", {{"gold", 7}});
  database.StopPostgres();
  EXPECT_THROW(web.ChangeProfile("ann", {{"gold", 8}}), std::runtime_error);
  EXPECT_EQ(Status(server, 104)["error"], "");
  database.StartPostgres();
  EXPECT_EQ(web.Profile("ann")["gold"], 7);
}

TEST(WebProgram, ServesTheTablesAndSettingsThatItIsGiven) {
  const support::ChangedAssets assets;
  assets.Edit("store/guns.json", [](json& guns) { guns[0]["Description"] = "Café"; });
  assets.Edit("service.json", [](json& table) {
    table["update"].update({{"oldestVersion", 104}, {"latestVersion", 105}});
  });
  const auto config = assets.Path() / "server.conf";
  std::ofstream(config)
      << "all-room-lists = true\nreporter = 203.0.113.9\ntrusted-proxy = 127.0.0.1\nassets = "
      << assets.Path();
  const support::Server server({"--config", config});
  const WebClient web(server.WebBase());

  json guns = web.Get("gamedata/store/gun/get"), status = Status(server, 104);
  EXPECT_EQ(json::parse(guns["data"].get<std::string>())[0]["Description"], "Café");
  EXPECT_EQ(status["data"]["store_gun_version"], guns["version"]);
  EXPECT_EQ(status["data"].size(), 17u);
  EXPECT_EQ(json::parse(status["other"].get<std::string>())["AllRoomListTogether"], true);
  EXPECT_EQ(web.Post("roomlist/set", {{"region", "eu"}, {"data", "[]"}})["error"], "not a reporter");
  const WebClient reporter(server.WebBase(), {.headers = {"X-Forwarded-For: 203.0.113.9"}});
  EXPECT_EQ(reporter.Post("roomlist/set", {{"region", "eu"}, {"data", "[]"}})["error"], "");
  for (const int version : {103, 104, 105}) {
    json notice = Status(server, version)["gameVersionSettings"];
    EXPECT_EQ(notice["newVersionAvailable"], version < 105);
    EXPECT_EQ(notice["updateForceFully"], version < 104);
  }
}

TEST(WebProgram, StoresFeedbackButNoAccountId) {
  support::Server server;
  const WebClient web(server.WebBase());
  const std::string account = "0123456789abcdef@example.test";
  web.ChangeProfile(account, {{"PlayerId", account}});
  web.Post("player/feedback",
           {{"email", account}, {"message", std::string("It's\0fun", 8)}, {"type", "feedback"}});
  EXPECT_THAT(support::StoredFeedback(server.data.Path()), testing::ElementsAre("It's fun"));
  server.Stop();
  EXPECT_EQ(Contents(server.data.Path() / "dunmere.sqlite").find(account), std::string::npos);
}

TEST(WebProgram, AnswersDespiteStalledConnectionsAndHugeBodies) {
  support::Server server;
  const support::StalledConnections stalled(server.webPort, 1000);
  EXPECT_EQ(support::Fetch(server.WebBase() + "/api/v1/player/data/set", std::string(4 << 20, 'a')).status,
            413);
  EXPECT_EQ(WebClient(server.WebBase()).Energy("ann"), 10);
  EXPECT_EQ(server.Stop(), 0);
}

TEST(WebProgram, AnswersAGuesserOfAccountIdsAFewTimesAndOthersThroughout) {
  const std::vector<std::string> behindProxy = {"--trusted-proxy", "127.0.0.1"};
  const auto fromProxy = [](const char* player) {
    // A client may send a hop of its own, which the proxy keeps on the left.
    return support::Sender{"127.0.0.1", {fmt::format("X-Forwarded-For: 198.51.100.1, {}", player)}};
  };
  const struct {
    std::vector<std::string> options;
    std::string path;
    support::Sender guesser, player;
    int playerStatus;
  } cases[] = {
      {{}, "player/energy/get", {"127.0.0.2"}, {"127.0.0.3"}, 200},
      {{}, "player/register", {"127.0.0.2"}, {"127.0.0.3"}, 200},
      {behindProxy, "player/energy/get", fromProxy("203.0.113.5"), fromProxy("203.0.113.6"), 200},
      {behindProxy, "player/register", fromProxy("2001:db8::5"), fromProxy("2001:db8:0:1::5"), 200},
      // With no proxy trusted, both are 127.0.0.1 whatever their headers say, so the guesses pause the
      // player.
      {{}, "player/energy/get", fromProxy("203.0.113.5"), fromProxy("203.0.113.6"), 429},
  };
  for (const auto& [options, path, guesser, player, playerStatus] : cases) {
    const support::Server server(options);
    const auto [telling, statuses] = GuessAccounts(server, path, guesser, player);
    const std::string name = fmt::format("{} {} from {}", fmt::join(options, " "), path, guesser.headers);
    EXPECT_GE(telling, 10) << name;
    EXPECT_LE(telling, 40) << name;
    EXPECT_TRUE(statuses.contains(playerStatus)) << name;
    EXPECT_TRUE(playerStatus != 200 || statuses.size() == 1) << name << " was turned away";
  }
}

TEST(WebProgram, ReadsAProxysHopWithItsPortAndCountsAnUnreadableOneAsNobody) {
  // Named as mapped into IPv6, as the connection's address may be written too.
  const support::Server server({"--trusted-proxy", "::ffff:127.0.0.1", "--reporter", "::ffff:203.0.113.9",
                                "--reporter", "2001:db8::9", "--reporter", "127.0.0.1"});
  const std::pair<std::string, bool> cases[] = {
      {"203.0.113.9:50001", true}, {"[2001:db8::9]:443", true}, {"203.0.113.8:50001", false},
      {"[2001:db8::8]", false},    {"unknown", false},          {"127.0.0.1:http", false},
  };
  for (const auto& [hop, isReporter] : cases) {
    const WebClient proxied(server.WebBase(), {"127.0.0.1", {"X-Forwarded-For: " + hop}});
    EXPECT_EQ(proxied.Post("roomlist/set", {{"region", "eu"}, {"data", "[]"}})["error"],
              std::string(isReporter ? "" : "not a reporter"))
        << hop;
  }
}

TEST(WebProgram, KeepsOneAccountsLargeWritesFromHoldingUpAnotherAddress) {
  const support::Server server;
  const WebClient flooder(server.WebBase(), {"127.0.0.2"}), player(server.WebBase(), {"127.0.0.3"});
  flooder.Profile("flood");
  player.Energy("ann");
  json profile = {{"gold", 1}, {"Notes", ""}};
  std::string body;
  for (std::size_t notes = 300'000; body.empty() || body.size() > 500'000; notes -= 20'000) {
    profile["Notes"] = std::string(notes, 'n');
    body = support::ScrambledForm({{"email", "flood"}, {"data", profile.dump()}});
  }
  std::atomic<int> stored = 0;
  std::atomic<bool> flooding = true;
  std::vector<std::jthread> flood;
  flood.reserve(32);
  for (int connection = 0; connection < 32; ++connection) {
    flood.emplace_back([&] {
      while (flooding) {
        const auto reply =
            support::Fetch(server.WebBase() + "/api/v1/player/profile/set", body, {"127.0.0.2"});
        if (reply.status == 200) ++stored;
        if (reply.status == 0) flooding = false;
      }
    });
  }
  // Past what the flood's address may use at once.
  const auto deadline = std::chrono::steady_clock::now() + support::Patience();
  while (stored < 40 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GE(stored, 40);
  int most = 0;
  for (int call = 0; call < 20; ++call) {
    const int before = stored;
    EXPECT_EQ(player.Energy("ann"), 10);
    most = std::max(most, stored - before);
  }
  flooding = false;
  flood.clear();
  // Before, a call went in with all of the flood's posts that waited, and after those that were being
  // written.
  EXPECT_LT(most, 16) << "of the flood's posts were stored while one call waited";
}

TEST(WebProgram, EndsARequestThatTricklesInAndServesOthersMeanwhile) {
  const support::Server server;
  const std::string header = "POST /api/v1/player/energy/get HTTP/1.1\r\nHost: somewhere\r\n";
  const HeldConnections slowHeaders("127.0.0.2", server.webPort, 64, header);
  const HeldConnections slowBodies("127.0.0.4", server.webPort, 64,
                                   header + "Content-Length: 90000\r\n\r\nem");
  const WebClient player(server.WebBase(), {"127.0.0.3"});
  const auto deadline = std::chrono::steady_clock::now() + support::Patience();
  // Well within the idle limit, which each byte starts again.
  while (slowHeaders.Open() + slowBodies.Open() > 0 && std::chrono::steady_clock::now() < deadline) {
    slowHeaders.Trickle();
    slowBodies.Trickle();
    ASSERT_EQ(player.Energy("ann"), 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_EQ(slowHeaders.Open(), 0);
  EXPECT_EQ(slowBodies.Open(), 0);
}

// Runs in a network namespace of its own, whose loopback has addresses of two IPv6 /64s.
TEST(WebProgram, CountsAWhole64AsOneAddressForItsConnections) {
  if (!std::getenv("DUNMERE_OWN_NETWORK")) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string script = "set -e; ip link set lo up; ";
    for (int host = 1; host <= 9; ++host)
      script += fmt::format("ip -6 addr add fd00:0:0:2::{}/64 dev lo nodad; ", host);
    script += fmt::format(
        "ip -6 addr add fd00:0:0:3::1/64 dev lo nodad; DUNMERE_OWN_NETWORK=1 exec {} --gtest_filter={}.{}",
        std::filesystem::read_symlink("/proc/self/exe").string(), test->test_suite_name(), test->name());
    support::Process inside({"unshare", "--map-root-user", "--net", "sh", "-c", script});
    EXPECT_EQ(inside.Wait(), 0) << "in its own network";
    return;
  }
  const support::Server server({"--only", "web", "--bind", "::"});
  // Together more than the port takes from all addresses, and each less than it takes from one.
  std::vector<std::unique_ptr<HeldConnections>> household;
  for (int host = 1; host <= 9; ++host) {
    household.push_back(std::make_unique<HeldConnections>(fmt::format("fd00:0:0:2::{}", host), server.webPort,
                                                          1900, "POST /api/v1/player/register HTTP/1.1\r\n"));
  }
  // Each trickles, so that no idle limit ends it.
  const auto held = [&] {
    int open = 0;
    for (const auto& connections : household) {
      connections->Trickle();
      open += connections->Open();
    }
    return open;
  };
  const auto deadline = std::chrono::steady_clock::now() + support::Patience();
  while (held() > 2048 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_LE(held(), 2048);
  const WebClient neighbour(fmt::format("http://[::1]:{}", server.webPort), {"fd00:0:0:3::1"});
  EXPECT_EQ(neighbour.Energy("ann"), 10);
}

TEST(WebProgram, SaysInOneLineWhyItCannotStart) {
  const support::Server running;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--scramble-key", "256"}, "--scramble-key"},
      {{"--connections-per-address", "0"}, "--connections-per-address"},
      {{"--reporter", "somebody"}, "somebody"},
      {{"--trusted-proxy", "nearby"}, "nearby"},
      {{"--web-port", std::to_string(running.webPort)}, "in use"},
      {{"--assets", "/nowhere"}, "/nowhere"},
      {{"--database", "postgresql://me:hunter2@127.0.0.1:1/none"}, "refused"},
      {{"--database", "postgresql://me:hunter2@[broken/none"}, "database"},
  };
  for (const auto& [options, expected] : cases) {
    const support::ScratchDirectory scratch;
    std::vector<std::string> command{support::Program("dunmere-server"), "--only", "web", "--data-dir",
                                     scratch.Path()};
    command.insert(command.end(), options.begin(), options.end());
    EXPECT_NE(support::Process(command, {.errorFile = scratch.Path() / "errors"}).Wait(), 0);
    const std::string said = Contents(scratch.Path() / "errors");
    EXPECT_THAT(said, testing::AllOf(HasSubstr(expected), Not(HasSubstr("hunter2"))));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace server
