/*
 * Runs the web service, the room service or both in one process until SIGINT or SIGTERM arrives.
 * Describe binds the command line to Options, PrepareProcess sets limits and defaults for the
 * whole process, and Serve builds the services and waits. PrepareProcess has to come before Serve,
 * since the files and connections made there depend on it. An exception on the way ends the
 * program with a message and code 1.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "protocol/assets.h"
#include "server/rooms/room_server.h"
#include "server/web/address.h"
#include "server/web/http_server.h"
#include "server/web/service.h"

namespace {

struct Options {
  std::string bind = "127.0.0.1";
  int webPort = 8750;
  int roomPort = 8751;
  int connectionsPerAddress = server::kDefaultConnectionsPerAddress;
  std::string only;
  std::filesystem::path dataDirectory;
  int scrambleKey = protocol::kDefaultScrambleKey;
  std::vector<std::string> trustedProxies;
  server::WebServiceOptions web;
};

// Rewrites an address in the form in which a peer's is compared with it.
std::string NormaliseAddress(std::string& address) {
  // As a CLI11 transform, this changes the text in place and returns an empty string for success,
  // or else the error message.
  std::string numeric = server::NumericAddress(address);
  if (numeric.empty()) return address + " is not a numeric address";
  address = std::move(numeric);
  return {};
}

void Describe(CLI::App& app, Options& options) {
  app.set_config("--config", "", "A file of these options, one `name = value` a line");
  app.allow_config_extras(CLI::config_extras_mode::error);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("dunmere-server: {}\n", error.what());
  });
  // The empty description keeps the range out of the help text.
  const auto port = CLI::Range(1, 65535).description("");
  app.add_option("--bind", options.bind, "The address to listen on")->capture_default_str();
  app.add_option("--web-port", options.webPort, "TCP port of the web service")
      ->check(port)
      ->capture_default_str();
  app.add_option("--room-port", options.roomPort, "UDP port of rooms and chat")
      ->check(port)
      ->capture_default_str();
  app.add_option("--connections-per-address", options.connectionsPerAddress,
                 "Connections that the room port takes from one IP address")
      ->check(CLI::Range(1, server::kMaxConnections))
      ->capture_default_str();
  app.add_option("--only", options.only, "Run just one service")->check(CLI::IsMember({"web", "rooms"}));
  app.add_option("--data-dir", options.dataDirectory,
                 "Where SQLite keeps the accounts [under the XDG data directory]");
  app.add_option("--database", options.web.database, "A postgresql:// URL to use instead of SQLite")
      ->check(
          [](const std::string& url) { return server::IsPostgresUrl(url) ? "" : "not a postgresql:// URL"; });
  app.add_option("--assets", options.web.assets, "A folder of tables to serve instead of assets/");
  app.add_option("--scramble-key", options.scrambleKey, "The game must use the same")
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  app.add_flag("--all-room-lists", options.web.allRoomLists,
               "Show players the rooms of all regions together");
  app.add_option("--reporter", options.web.reporters,
                 "An address that may post room lists; repeatable [loopback]")
      ->transform(CLI::Validator(NormaliseAddress, ""));
  app.add_option("--trusted-proxy", options.trustedProxies,
                 "A proxy in front of the web port, whose X-Forwarded-For gives the player's address; "
                 "repeatable [none]")
      ->transform(CLI::Validator(NormaliseAddress, ""));
}

// Throws when neither variable gives a place, rather than putting the accounts in the working
// directory. WebOptions calls this only when neither a database nor a data folder was given.
std::filesystem::path DefaultDataDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::filesystem::path(data) / "dunmere-server";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("there is no home directory: give --data-dir");
  return std::filesystem::path(home) / ".local/share/dunmere-server";
}

server::WebServiceOptions WebOptions(const Options& options) {
  server::WebServiceOptions web = options.web;
  // The option's range of 0 to 255 means that the cast loses nothing.
  web.scrambleKey = static_cast<std::uint8_t>(options.scrambleKey);
  if (web.assets.empty()) web.assets = protocol::AssetsDirectory();
  // With a PostgreSQL URL, --data-dir is not used and no folder is created.
  if (web.database.empty()) {
    const auto directory = options.dataDirectory.empty() ? DefaultDataDirectory() : options.dataDirectory;
    std::filesystem::create_directories(directory);
    web.database = directory / "dunmere.sqlite";
  }
  return web;
}

void PrepareProcess() {
  // New files and folders are for this user alone: a file asked for with mode 0666 gets 0600. It
  // must be set before WebOptions makes the data folder.
  umask(0077);
  // A write to a connection that the other side has closed then fails with an error, where the
  // signal would end the whole server.
  std::signal(SIGPIPE, SIG_IGN);
  // The last argument, 0, leaves a value already in the environment as it is. libpq reads this as
  // seconds.
  setenv("PGCONNECT_TIMEOUT", "10", 0);
  // Each connection is an open file.
  if (rlimit files; getrlimit(RLIMIT_NOFILE, &files) == 0) {
    // A process may raise its soft limit as far as the hard one without privileges. If that fails,
    // the server goes on with the limit it has.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

void Serve(const Options& options) {
  // Blocked before any thread starts, so that they all inherit it and only sigwait sees these.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int signal : {SIGINT, SIGTERM}) sigaddset(&endings, signal);
  // Unblocked, either signal would by default end the process at once, without the destructors at
  // the end of Serve.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  std::string ready = "ready on " + options.bind;
  // Declared outside the ifs so that the services live until Serve returns. They are destroyed in
  // reverse order: rooms, then `http`, then the `web` it was given.
  std::optional<server::WebService> web;
  std::optional<server::HttpServer> http;
  if (options.only != "rooms") {
    // The inner emplace builds the web service and returns a reference to it, which goes straight
    // to the HTTP server.
    http.emplace(web.emplace(WebOptions(options)), options.bind, options.webPort, options.trustedProxies);
    ready += fmt::format(", web port {}", options.webPort);
  }
  std::optional<server::RoomServer> rooms;
  if (options.only != "web") {
    rooms.emplace(options.bind, options.roomPort, options.connectionsPerAddress);
    ready += fmt::format(", room port {}", options.roomPort);
  }
  // Printed only after the chosen services have been constructed, so a failure there never reports
  // ready.
  fmt::print("{}\n", ready);
  // Output to a pipe is buffered in blocks, so without the flush a program waiting for this line
  // might not see it.
  std::fflush(stdout);

  int signal = 0;
  // Sleeps until one of the two signals is pending, even one that came during start-up. Returning
  // then stops the services through their destructors.
  sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Accounts, rooms and chat for Dunmere.", "dunmere-server");
  Options options;
  Describe(app, options);
  // The macro returns from main itself after --help or a bad option, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  PrepareProcess();
  Serve(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "dunmere-server: {}\n", error.what());
  return 1;
}
