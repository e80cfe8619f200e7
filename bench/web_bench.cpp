// Loads the web service with wrk at 64 connections, beside nginx serving a file of the same size.
// Usage: web_bench [seconds for each measurement]. Needs the packages wrk and nginx-light. The accounts go to
// TMPDIR, which must be on a real disk for the posts to mean anything.

#include <fmt/core.h>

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

// wrk's script: posts the lines of a file in turn.
constexpr const char* kPostEachLine = R"(
local requests, turn = {}, 0
function init(arguments)
  for body in io.lines(arguments[1]) do table.insert(requests, wrk.format("POST", nil, nil, body)) end
end
function request()
  turn = turn % #requests + 1
  return requests[turn]
end
)";

// Prints the rate and the 99th percentile, and returns the rate.
double Measure(std::string_view what, const std::string& seconds, const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"wrk", "-t1", "-c64", "--latency", "-d", seconds};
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
    if (first == "Non-2xx" || first == "Socket") throw std::runtime_error(fmt::format("{}:{}", what, *line));
  }
  if (wrk.Wait() != 0) throw std::runtime_error("wrk failed: is it installed?");
  fmt::print("{:<44}{:>8.0f} a second, 99 % within {}\n", what, rate, latency);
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

// Every post differs from the stored profile, so none can be skipped as unchanged.
void WriteProfilePosts(const std::string& base, const fs::path& file) {
  nlohmann::json profile = support::WebClient(base).Profile("0");
  while (profile.dump().size() < kProfileBytes) profile[fmt::format("SomeStatistic{}", profile.size())] = 100;
  std::ofstream posts(file);
  for (int post = 0; post < kAccounts * kPostsPerAccount; ++post) {
    const std::string account = std::to_string(post % kAccounts);
    // One address may make only a few accounts at once.
    if (post < kAccounts)
      support::WebClient(base, {fmt::format("127.0.1.{}", 1 + post / 20)}).Profile(account);
    profile["TotalScore"] = post * 7919 % 30000;
    posts << support::ScrambledForm({{"email", account}, {"data", profile.dump()}}) << '\n';
  }
}

// Spends of accounts whose packs keep them full, so that each is taken and written: without ids, or each
// with an id of its own, which the service must look up and remember.
void WriteSpends(const std::string& base, const fs::path& plain, const fs::path& operations) {
  constexpr int kSpendsPerAccount = 60;
  std::ofstream without(plain), with(operations);
  for (int account = 0; account < kAccounts; ++account) {
    const std::string id = fmt::format("spender{}", account);
    support::WebClient web(base, {fmt::format("127.0.2.{}", 1 + account / 20)});
    web.Post("player/register", {{"email", id}});
    web.Post("player/energy/pack", {{"email", id}, {"pack", "3"}});
  }
  for (int spend = 0; spend < kAccounts * kSpendsPerAccount; ++spend) {
    const std::string id = fmt::format("spender{}", spend % kAccounts);
    without << support::ScrambledForm({{"email", id}, {"energy", "1"}}) << '\n';
    with << support::ScrambledForm(
                {{"email", id}, {"energy", "1"}, {"operation", fmt::format("{:032x}", spend)}})
         << '\n';
  }
}

void MeasureOperations(const std::string& seconds) {
  const server::TestDatabase database(server::DatabaseKind::Postgres);
  const support::Server server({"--only", "web", "--database", database.Location()});
  const fs::path script = server.data.Path() / "post.lua", plain = server.data.Path() / "spends",
                 operations = server.data.Path() / "operations";
  std::ofstream(script) << kPostEachLine;
  WriteSpends(server.WebBase(), plain, operations);
  const std::string url = server.WebBase() + "/api/v1/player/energy/spent";
  const double without = Measure("spends, PostgreSQL", seconds, {"-s", script, url, "--", plain});
  const double with =
      Measure("spends as operations, PostgreSQL", seconds, {"-s", script, url, "--", operations});
  fmt::print("  {:.2f} of the plain spends' rate (target: 0.8 or more)\n", with / without);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string seconds = argc > 1 ? argv[1] : "5";
  const support::Server server({"--only", "web"});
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
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "web_bench: {}\n", error.what());
  return 1;
}
