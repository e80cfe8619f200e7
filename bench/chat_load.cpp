// Fills a real server's lobby chat on loopback with chatters who say as much as the service takes from each,
// and measures what its one relay thread does with that and how soon a chatter within its share is heard.
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <thread>

#include "online/chat/chat_client.h"
#include "support/chat_flood.h"
#include "support/server.h"

namespace {

using protocol::SteadySeconds;

constexpr char kChannel[] = "Dunmere";
constexpr std::size_t kLineBytes = 115;  // of a line of the game's chat, the measured chatter's

struct Options {
  int addresses = 64;
  int perAddress = 16;  // connections
  double seconds = 30;
  double every = 2;                    // seconds between the measured chatter's lines
  int subscriptions = 1;               // of each chatter, the first the measured chatter's channel
  std::size_t lineBytes = kLineBytes;  // of the chatters' lines
};

// Reads the CPU clock of the whole process, all its threads together, counted since it began; so
// the caller takes two readings and subtracts. If the clock cannot be had, `used` stays zero and
// the result is 0.
double CpuSeconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Loads a room server of its own with chatters in one channel or more.");
  app.option_defaults()->always_capture_default();
  app.add_option("--addresses", options.addresses, "Of the chatters")->check(CLI::Range(1, 200));
  app.add_option("--per-address", options.perAddress, "Connections")->check(CLI::Range(1, 32));
  app.add_option("--seconds", options.seconds)->check(CLI::Range(5, 600));
  app.add_option("--every", options.every, "Seconds between the measured chatter's lines")
      ->check(CLI::Range(0.5, 60.0));
  app.add_option("--subscriptions", options.subscriptions,
                 "Channels of each chatter, the measured one's first")
      ->check(CLI::Range(1, 8));
  app.add_option("--line-bytes", options.lineBytes, "Of the chatters' lines")
      ->check(CLI::Range(std::size_t{1}, protocol::kMaxChatLine));
  CLI11_PARSE(app, argc, argv);

  // Raises the soft limit on open files to the hard one, which needs no privilege: at the largest
  // options the flood alone makes 200 * 32 = 6400 connections. A failure is ignored.
  if (rlimit files; getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  // Declared before the chatter and the flood, so it is destroyed after both.
  const support::Server server({"--only", "rooms"});
  support::ChatFloodOptions flood{.connectionsPerAddress = options.perAddress,
                                  .application = "game",
                                  .version = "load",
                                  .channel = kChannel,
                                  .line = std::string(options.lineBytes, 'f'),
                                  .subscriptions = options.subscriptions,
                                  .burst = 0,
                                  .lasting = std::chrono::seconds(static_cast<int>(options.seconds) + 60)};
  flood.from.clear();
  // The last byte runs from 2 to at most 201, as `--addresses` stops at 200.
  for (int n = 0; n < options.addresses; ++n) flood.from.push_back(fmt::format("127.0.2.{}", 2 + n));

  online::ChatClient chatter;
  std::vector<double> delays;  // milliseconds, of the chatter's own lines
  std::uint64_t bytesIn = 0;
  chatter.onConnected = [&] { chatter.Subscribe(kChannel, 0); };
  // Bytes count for whatever is heard, but only lines that start with "at " and a number are
  // timed. The flood's lines are all 'f', so they never match. Sender and listener share one
  // process and clock: a line stamped 12.500 and heard at 12.540 gives 40 ms.
  chatter.onLines = [&](const std::string&, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      bytesIn += line.size();
      double sent = 0;
      if (line.starts_with("at ") && std::sscanf(line.c_str(), "at %lf", &sent) == 1)
        delays.push_back(static_cast<float>((SteadySeconds() - sent) * 1000));
    }
  };
  chatter.Connect({"127.0.0.1", server.roomPort}, "game", "load");
  // The chatter is serviced nowhere else, so each wait in `main` goes through here instead of a
  // plain sleep. The pause between passes can add some 2 ms to a measured delay.
  const auto serve = [&](double seconds, const std::function<void()>& step) {
    for (const double end = SteadySeconds() + seconds; SteadySeconds() < end;) {
      step();
      chatter.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  serve(2, [] {});
  const support::ChatFlood chatters(server.roomPort, flood);
  const int all = options.addresses * options.perAddress;
  // Goes on after 60 s even if some were never greeted; the report shows how many were.
  for (const double end = SteadySeconds() + 60; chatters.Counts().greeted < all && SteadySeconds() < end;)
    serve(0.1, [] {});
  // Each address that comes takes its part from what is kept for newcomers, which takes seconds to come back.
  serve(10, [] {});

  // The baselines are taken after the flood has settled, so the cost of connecting stays out of
  // the figures.
  const double cpuBefore = CpuSeconds(server.ProcessId());
  const long publishedBefore = chatters.Counts().published;
  bytesIn = 0;
  int said = 0;
  double next = SteadySeconds();
  serve(options.seconds, [&] {
    if (SteadySeconds() < next) return;
    // Steps from the planned time, not from now, so late passes do not add up: 30 s at 2 s apart
    // gives lines at 0, 2, and so on to 28.
    next += options.every;
    std::string line = fmt::format("at {:.6f} ", SteadySeconds());
    // Pads to the fixed size whatever `--line-bytes` says; the space before the dots ends the
    // number for `sscanf`.
    line.resize(kLineBytes, '.');
    chatter.Publish(kChannel, line);
    ++said;
  });
  // Read before the last wait, which is there only so that lines still under way can be heard.
  const double cpu = CpuSeconds(server.ProcessId()) - cpuBefore;
  const long published = chatters.Counts().published - publishedBefore;
  serve(2, [] {});

  std::ranges::sort(delays);
  // Needs the sorted list. Of 15 delays the median is index 7, and 99 % gives 1485 / 100 = 14, the
  // slowest. With nothing heard it gives 0.
  const auto delay = [&](std::size_t percent) {
    return delays.empty() ? 0.0 : delays[std::min(delays.size() - 1, delays.size() * percent / 100)];
  };
  fmt::print("chatters               {} greeted of {}, {} ended\n", chatters.Counts().greeted.load(), all,
             chatters.Counts().ended.load());
  fmt::print("lines said             {:.0f} a second by the chatters\n", published / options.seconds);
  fmt::print("own lines heard        {} of {}\n", delays.size(), said);
  fmt::print("delay                  {:.1f} ms median, {:.1f} ms at 99 %\n", delay(50), delay(99));
  // `VmHWM` is the peak of resident memory, so it covers the whole run, connecting included.
  fmt::print("server                 {:.0f} % of a core, {:.0f} MB\n", 100 * cpu / options.seconds,
             support::Megabytes(server.ProcessId(), "VmHWM"));
  fmt::print("to the chatter         {:.1f} kB/s of lines\n",
             static_cast<double>(bytesIn) / options.seconds / 1000);
  // Delay, CPU and memory are only printed; a lost line of its own or an ended chatter fails the
  // run.
  return chatters.Counts().ended == 0 && delays.size() == static_cast<std::size_t>(said) ? 0 : 1;
}
