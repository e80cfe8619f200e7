// Loads the web service with wrk at 64 connections, beside nginx serving a file of the same size; then
// measures an honest player's call beside floods of open reads over many accounts, and of one account's
// largest posts. Usage: web_bench [seconds for each measurement] [operations], the last for the spends on
// PostgreSQL alone. Needs the packages wrk and nginx-light. The accounts go to TMPDIR, which must be on a
// real disk for the posts to mean anything.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/web/test_database.h"
#include "support/server.h"
#include "support/stalled_connections.h"
#include "support/web_client.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAccounts = 1000;
constexpr int kPostsPerAccount = 3;
constexpr std::size_t kProfileBytes = 1300;  // as the game posts it

// wrk's script: posts the lines of a file in turn, each an address for X-Forwarded-For and a body.
constexpr const char* kPostEachLine = R"(
local requests, turn = {}, 0
function init(arguments)
  for line in io.lines(arguments[1]) do
    local from, body = line:match("^(%S+) (.*)$")
    table.insert(requests, wrk.format("POST", nil, {["X-Forwarded-For"] = from}, body))
  end
end
function request()
  turn = turn % #requests + 1
  return requests[turn]
end
)";

// Prints the rate and the 99th percentile, unless not `shown`, and returns the rate. Refusals are an error
// unless `refusable`.
double Measure(std::string_view what, const std::string& seconds, const std::vector<std::string>& arguments,
               int connections = 64, bool refusable = false, bool shown = true) {
  std::vector<std::string> command{"wrk",       "-t1", fmt::format("-c{}", connections),
                                   "--latency", "-d",  seconds};
  command.insert(command.end(), arguments.begin(), arguments.end());
  support::Process wrk(command);
  double rate = 0;
  std::string latency;
  while (const auto line = wrk.ReadLine()) {
    std::istringstream words(*line);
    std::string first;
    words >> first;
    if (first == "Requests/sec:") words >> rate;
    if (first == "99%") words >> latency;
    if ((first == "Non-2xx" || first == "Socket") && !refusable)
      throw std::runtime_error(fmt::format("{}:{}", what, *line));
    if (first == "Non-2xx" || first == "Socket") fmt::print("  {}\n", *line);
  }
  if (wrk.Wait() != 0) throw std::runtime_error("wrk failed: is it installed?");
  if (shown) fmt::print("{:<44}{:>8.0f} a second, 99 % within {}\n", what, rate, latency);
  return rate;
}

double MeasureNginx(const std::string& seconds, const std::string& contents) {
  const support::ScratchDirectory root;
  const int port = support::ReservePort();
  std::ofstream(root.Path() / "set") << contents;
  std::ofstream config(root.Path() / "nginx.conf");
  config << "daemon off; master_process off; pid nginx.pid; error_log stderr; events {}\n"
         << "http { access_log off; sendfile on; tcp_nopush on; open_file_cache max=8; keepalive_requests "
            "100000000;\n";
  for (const char* use : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
    config << use << "_temp_path .;\n";
  config << "server { listen 127.0.0.1:" << port << "; root .; } }" << std::endl;

  const support::Process nginx({"/usr/sbin/nginx", "-p", root.Path(), "-c", "nginx.conf", "-e", "stderr"});
  const std::string url = fmt::format("http://127.0.0.1:{}/set", port);
  for (int tries = 0; support::Fetch(url).status != 200; ++tries) {
    if (tries == 200) throw std::runtime_error("nginx does not answer: is it installed?");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return Measure(fmt::format("nginx, one process, {} bytes", contents.size()), seconds, {url});
}

// An honest player's energy/get, every 50 ms from an address of its own, while `during` runs, or for
// `seconds`.
void MeasureHonest(std::string_view what, const std::string& base, const std::function<void()>& during,
                   double seconds = 0) {
  const support::WebClient player(base, {"127.0.0.3"});
  player.Energy("honest");
  const std::string url = base + "/api/v1/player/energy/get",
                    form = support::ScrambledForm({{"email", "honest"}});
  std::vector<double> waits;
  int refused = 0;
  std::atomic<bool> running = true;
  std::jthread calls([&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running && (during || std::chrono::steady_clock::now() < end)) {
      const auto start = std::chrono::steady_clock::now();
      refused += support::Fetch(url, form, {"127.0.0.3"}).status != 200;
      waits.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  if (during) {
    const std::unique_ptr<std::atomic<bool>, void (*)(std::atomic<bool>*)> stop(
        &running, [](std::atomic<bool>* flag) { *flag = false; });
    during();
  }
  calls.join();
  std::ranges::sort(waits);
  const auto at = [&](double share) {
    return waits.empty() ? 0 : waits[static_cast<std::size_t>(share * (waits.size() - 1))];
  };
  fmt::print("{:<44}median {:.1f} ms, 95 % within {:.1f} ms, {} calls, {} refused\n", what, at(0.5), at(0.95),
             waits.size(), refused);
}

// Accounts that entered a region a day ago and were not heard from since, as apps that were killed leave
// them. Written with the sqlite3 program, so that the schema stays as the server made it, for an older one
// too.
void AddSilentAccounts(const support::Server& server, int count) {
  const auto dayAgo = std::chrono::duration_cast<std::chrono::milliseconds>(
                          (std::chrono::system_clock::now() - std::chrono::hours(24)).time_since_epoch())
                          .count();
  const std::string sql = fmt::format(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < {}) "
      "INSERT INTO accounts (account, number, seen, region, energy) "
      "SELECT 'silent' || i, 2000000000 - i, {}, i % 8, 10 FROM n;",
      count, dayAgo);
  support::Process sqlite({"sqlite3", server.data.Path() / "dunmere.sqlite", sql});
  if (sqlite.Wait() != 0) throw std::runtime_error("sqlite3 failed: is it installed?");
}

void MeasureOpenReads(const std::string& seconds, int accounts) {
  support::Server server({"--only", "web"});
  server.Stop();
  AddSilentAccounts(server, accounts);
  server.Start();
  const std::string base = server.WebBase(), regions = base + "/api/v1/region/get";
  std::vector<double> reads;
  for (int read = 0; read < 20; ++read) {
    const auto start = std::chrono::steady_clock::now();
    support::Fetch(regions);
    reads.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(reads);
  fmt::print("region/get over {} silent accounts: median {:.1f} ms, slowest {:.1f} ms\n", accounts, reads[10],
             reads.back());
  MeasureHonest("  the honest call, quiet", base, {}, std::stod(seconds));
  MeasureHonest("  the same beside region/get on 64 connections", base,
                [&] { Measure("  region/get", seconds, {regions}, 64, true); });
}

void MeasureLargePosts(const std::string& seconds) {
  const support::Server server({"--only", "web"});
  const std::string base = server.WebBase();
  nlohmann::json profile = support::WebClient(base).Profile("large");
  std::string body;
  for (std::size_t notes = 500'000; body.empty() || body.size() > 512 * 1024; notes -= 10'000) {
    profile["Notes"] = std::string(notes, 'n');
    body = support::ScrambledForm({{"email", "large"}, {"data", profile.dump()}});
  }
  const fs::path script = server.data.Path() / "post.lua", posts = server.data.Path() / "posts";
  std::ofstream(script) << kPostEachLine;
  std::ofstream(posts) << "127.0.0.2 " << body << '\n';
  MeasureHonest("the honest call, quiet", base, {}, std::stod(seconds));
  MeasureHonest("  beside one account's 512 kB posts, 128 conn.", base, [&] {
    Measure("  512 kB posts of one account", seconds,
            {"-s", script, base + "/api/v1/player/profile/set", "--", posts}, 128, true);
  });
}

// Every post differs from the stored profile, so none can be skipped as unchanged.
void WriteProfilePosts(const std::string& base, const fs::path& file) {
  nlohmann::json profile = support::WebClient(base).Profile("0");
  while (profile.dump().size() < kProfileBytes) profile[fmt::format("SomeStatistic{}", profile.size())] = 100;
  std::ofstream posts(file);
  for (int post = 0; post < kAccounts * kPostsPerAccount; ++post) {
    const std::string account = std::to_string(post % kAccounts);
    // One address may make only a few accounts at once, and each posts from the address that made its own.
    const std::string address = fmt::format("127.0.1.{}", 1 + post % kAccounts / 20);
    if (post < kAccounts) support::WebClient(base, {address}).Profile(account);
    profile["TotalScore"] = post * 7919 % 30000;
    posts << address << ' ' << support::ScrambledForm({{"email", account}, {"data", profile.dump()}}) << '\n';
  }
}

// Spends of accounts whose packs keep them full, so that each is taken and written: without ids, or each
// with an id of its own, which the service must look up and remember. Each turn's operations are new.
void WriteSpends(const std::string& base, const fs::path& plain, const std::vector<fs::path>& turns) {
  constexpr int kSpendsPerTurn = 30;  // of each account, more than a turn of a second takes
  for (int account = 0; account < kAccounts; ++account) {
    const std::string id = fmt::format("spender{}", account);
    support::WebClient web(base, {fmt::format("127.0.2.{}", 1 + account / 20)});
    web.Post("player/register", {{"email", id}});
    web.Post("player/energy/pack", {{"email", id}, {"pack", "3"}});
  }
  std::ofstream without(plain);
  std::vector<std::ofstream> with(turns.begin(), turns.end());
  for (int spend = 0; spend < kAccounts * kSpendsPerTurn; ++spend) {
    const int account = spend % kAccounts;
    const std::string id = fmt::format("spender{}", account),
                      from = fmt::format("127.0.2.{} ", 1 + account / 20);
    without << from << support::ScrambledForm({{"email", id}, {"energy", "1"}}) << '\n';
    for (std::size_t turn = 0; turn < with.size(); ++turn) {
      with[turn] << from
                 << support::ScrambledForm({{"email", id},
                                            {"energy", "1"},
                                            {"operation", fmt::format("{:08x}{:024x}", turn, spend)}})
                 << '\n';
    }
  }
}

// By turns of a second, so that what else the machine does meanwhile, and what the tables have grown to, fall
// on both alike.
void MeasureOperations(const std::string& seconds) {
  const server::TestDatabase database(server::DatabaseKind::Postgres);
  // Each spend comes through a proxy from the address that made its account, as in the posts above.
  const support::Server server(
      {"--only", "web", "--database", database.Location(), "--trusted-proxy", "127.0.0.1"});
  const int turns = std::max(1, std::stoi(seconds));
  const fs::path script = server.data.Path() / "post.lua", plain = server.data.Path() / "spends";
  std::vector<fs::path> operations;
  operations.reserve(static_cast<std::size_t>(turns));
  for (int turn = 0; turn < turns; ++turn)
    operations.push_back(server.data.Path() / fmt::format("operations{}", turn));
  std::ofstream(script) << kPostEachLine;
  WriteSpends(server.WebBase(), plain, operations);
  const std::string url = server.WebBase() + "/api/v1/player/energy/spent";
  double without = 0, with = 0;
  std::vector<double> ratios;  // of each pair of turns, whose median a load that came in one turn moves less
  for (int turn = 0; turn < turns; ++turn) {
    // Which goes first changes each turn, so that neither always comes after the other's work.
    const auto measure = [&](const fs::path& spends) {
      return Measure("", "1", {"-s", script, url, "--", spends}, 64, false, false);
    };
    const bool plainFirst = turn % 2 == 0;
    const double first = measure(plainFirst ? plain : operations[turn]);
    const double second = measure(plainFirst ? operations[turn] : plain);
    const double plainRate = plainFirst ? first : second, rate = plainFirst ? second : first;
    without += plainRate / turns;
    with += rate / turns;
    ratios.push_back(rate / plainRate);
  }
  std::ranges::sort(ratios);
  const std::size_t middle = ratios.size() / 2;
  const double median = ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
  fmt::print("{:<44}{:>8.0f} a second\n", "spends, PostgreSQL", without);
  fmt::print("{:<44}{:>8.0f} a second\n", "spends as operations, PostgreSQL", with);
  fmt::print(
      "  {:.2f} of the plain spends' rate at the median of {} pairs of turns, {:.2f} to {:.2f} "
      "(target: 0.8 or more)\n",
      median, turns, ratios.front(), ratios.back());
}

}  // namespace

int main(int argc, char** argv) try {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string seconds = argc > 1 ? argv[1] : "5";
  if (argc > 2 && std::string_view(argv[2]) == "operations") {
    MeasureOperations(seconds);
    return 0;
  }
  // The posts come through a proxy, each from the address that made its account.
  const support::Server server({"--only", "web", "--trusted-proxy", "127.0.0.1"});
  const std::string guns = server.WebBase() + "/api/v1/gamedata/store/gun/get";

  const double nginx = MeasureNginx(seconds, support::Fetch(guns).body);
  const double reads = Measure("catalogue reads", seconds, {guns});
  fmt::print("  {:.2f} of nginx's rate (target: 0.5 or more)\n", reads / nginx);
  {
    const support::StalledConnections idle(server.webPort, 1000);
    Measure("the same beside 1,000 idle connections", seconds, {guns});
  }

  const fs::path script = server.data.Path() / "post.lua", posts = server.data.Path() / "posts";
  std::ofstream(script) << kPostEachLine;
  WriteProfilePosts(server.WebBase(), posts);
  Measure("durable profile posts, SQLite (target: 3000)", seconds,
          {"-s", script, server.WebBase() + "/api/v1/player/profile/set", "--", posts});
  MeasureOperations(seconds);

  for (const int accounts : {100'000, 300'000}) MeasureOpenReads(seconds, accounts);
  MeasureLargePosts(seconds);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "web_bench: {}\n", error.what());
  return 1;
}
