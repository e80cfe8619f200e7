// Any request to the web service gets a readable reply, and a refusal says why.
// Build with: protocol/assets.cpp protocol/record_shapes.cpp protocol/scramble.cpp server/storage/*.cpp
// Build with: server/web/*.cpp
// Build with: -isystem/usr/include/postgresql -isystem/usr/include/stb -lfmt -lmicrohttpd -lsodium -lstb
// Build with: -lsoci_core -lsoci_postgresql -lsoci_sqlite3
#include <fmt/format.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "protocol/assets.h"
#include "server/log.h"
#include "server/web/service.h"

// The service logs only what went wrong on its own side, which no request may cause.
void server::Log(LogLevel, std::string_view line) {
  fmt::print(stderr, "{}\n", line);
  std::abort();
}

namespace {

constexpr std::uint8_t kKey = protocol::kDefaultScrambleKey;

struct Endpoint {
  const char* path;
  std::vector<const char*> fields;
};

const Endpoint kEndpoints[] = {
    {"gamedata/status", {"gameVersion"}},
    {"player/register", {"email"}},
    {"player/profile/set", {"email", "data"}},
    {"player/data/set", {"email", "data"}},
    {"player/email/replace", {"to", "from"}},
    {"player/energy/add", {"email", "energy"}},
    {"player/energy/spent", {"email", "energy"}},
    {"player/energy/pack", {"email", "pack"}},
    {"player/feedback", {"email", "message", "type"}},
    {"player/top/get"},
    {"mission/set/", {"email", "data"}},
    {"mission/skip/", {"email", "missionId"}},
    {"daily_activity", {"email"}},
    {"blackmarket/get", {"email"}},
    {"blackmarket/set", {"email", "data"}},
    {"region/connected", {"email", "region"}},
    {"region/get"},
    {"roomlist/set", {"region", "data"}},
    {"roomlist/get"},
};

// Chance alone would seldom get past the parser, so a value is a likely beginning and then anything.
constexpr const char* kBeginnings[] = {"",
                                       "a",
                                       "eu",
                                       "1",
                                       "{}",
                                       "[]",
                                       "{\"TotalScore\":",
                                       "{\"PlayerName\":\"",
                                       "{\"ItemID\":\"",
                                       "[{\"MissionId\":0,\"Completed\":"};

std::string MakeForm(const Endpoint& endpoint, FuzzedDataProvider& input) {
  std::string body;
  for (const char* field : endpoint.fields) {
    std::string value = input.PickValueInArray(kBeginnings);
    if (input.ConsumeBool()) value += input.ConsumeRandomLengthString();
    body += fmt::format("{}=", field);
    for (const char digit : protocol::Scramble(value, kKey)) body += fmt::format("%{:02x}", int{digit});
    body += '&';
  }
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static server::Instant now;
  static std::chrono::steady_clock::time_point steadyNow;
  static server::WebService service({.assets = protocol::AssetsDirectory(),
                                     .database = ":memory:",
                                     .clock = [] { return now; },
                                     .steadyClock = [] { return steadyNow; }});

  // As a fresh service has them: else the steady clock, never set back, would overflow after hours of
  // fuzzing.
  now = {};
  steadyNow = {};
  FuzzedDataProvider input(bytes, size);
  while (input.remaining_bytes() > 0) {
    const std::chrono::minutes step(input.ConsumeIntegral<std::uint8_t>());
    now += step;
    steadyNow += step;
    const Endpoint& endpoint =
        kEndpoints[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kEndpoints) - 1)];
    const server::WebReply reply = service.HandleAndWait(
        {.method = endpoint.fields.empty() ? "GET" : "POST",
         .path = fmt::format("/api/v1/{}", endpoint.path),
         .body = input.ConsumeBool() ? input.ConsumeRandomLengthString() : MakeForm(endpoint, input),
         .peer = "127.0.0.1",
         .origin = input.ConsumeRandomLengthString(8)});
    const std::string error =
        nlohmann::json::parse(protocol::Unscramble(*reply.body, kKey).value()).at("error");
    if (reply.status >= 500 || (reply.status >= 400 && error.empty())) std::abort();
  }
  return 0;
}
