// Each operation that the service performs, tried where answers go astray: through a relay that keeps its
// connections alive, as a proxy does, and loses or delays the service's answer after the service has acted.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "protocol/scramble.h"
#include "support/server_files.h"
#include "support/web_client.h"
#include "support/web_relay.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kEnergy = 3;       // to start from, so that a refill has something to fill
constexpr int kRefillGold = 15;  // as the energy tab asks

// As the service refuses: its scrambled reply with an `error`.
const support::ScriptedWebServer::Reply kRefusal{
    200, protocol::Scramble(R"({"error":"not now"})", protocol::kDefaultScrambleKey)};

// How late a refusal comes that is to meet the quit: once the scene, and with it whatever gives a refund
// back, has gone, and within the two seconds that quitting waits for the posts.
constexpr std::chrono::milliseconds kWhileQuitting{1000};

enum class Fault {
  AnswerLost,
  AnswerLate,
  QuitAfterTheTap,
  Refused,
  RefusedAfterARelaunch,
  RefusedWhileQuitting,
  RefusedWhileEndedBySignal,
  RefusedAsItQuits,  // the refusal and the quit at once, in whichever order the game meets them
};

void PrintTo(Fault fault, std::ostream* out) {
  constexpr const char* kNames[] = {"AnswerLost",
                                    "AnswerLate",
                                    "QuitAfterTheTap",
                                    "Refused",
                                    "RefusedAfterARelaunch",
                                    "RefusedWhileQuitting",
                                    "RefusedWhileEndedBySignal",
                                    "RefusedAsItQuits"};
  *out << kNames[static_cast<int>(fault)];
}

// What the service holds that an operation may change.
struct Holdings {
  int gold = 0, cash = 0, energy = 0;
  bool hasPack = false;
  int packHours = 0;  // left, begun ones counted whole
  int mission = 0;    // the id of the first
  size_t feedback = 0;

  bool operator==(const Holdings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "gold " << h.gold << ", cash " << h.cash << ", energy " << h.energy << ", pack "
               << h.hasPack << ", mission " << h.mission << ", feedback " << h.feedback;
  }
};

struct Operation;
void PrintTo(const Operation& operation, std::ostream* out);

struct Operation {
  const char* name;
  const char* path;  // below /api/v1/
  std::function<void(Client&)> tap;
  // From what the service held before, what it holds after the operation has been done once, given the
  // first mission. A mission's new id cannot be foretold, so 0 stands for any other.
  std::function<void(Holdings&, const json& mission)> once;
};

const Operation kOperations[] = {
    {"QuickMatch", "player/energy/spent",
     [](Client& client) {
       client.Tap("quick-match");
       client.Tap("quick-play");
     },
     [](Holdings& h, const json&) { h.energy -= 1; }},
    {"Refill", "player/energy/add",
     [](Client& client) {
       client.Tap("tab-energy");
       client.Tap("energy-refill");
     },
     [](Holdings& h, const json&) {
       h.energy = 10;
       h.gold -= kRefillGold;
     }},
    {"EnergyPack", "player/energy/pack",
     [](Client& client) {
       client.Tap("tab-energy");
       client.Tap("energy-pack-buy");
     },
     [](Holdings& h, const json&) {
       h.hasPack = true;
       h.packHours = 1;
       h.energy = 10;
       h.gold -= 25;
     }},
    {"MissionSkip", "mission/skip/",
     [](Client& client) {
       client.Tap("tab-profile");
       client.Tap("profile-missions");
       client.Tap("mission-skip");
     },
     [](Holdings& h, const json& mission) {
       h.mission = 0;
       (mission["SkipByType"] == 1 ? h.cash : h.gold) -= mission["SkipByAmount"].get<int>();
     }},
    {"Feedback", "player/feedback",
     [](Client& client) {
       client.Tap("help");
       client.Fill("feedback-text", "More maps, please");
       client.Tap("feedback-send");
     },
     [](Holdings& h, const json&) { h.feedback += 1; }},
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

class Operations : public testing::TestWithParam<std::tuple<Operation, Fault>> {
 protected:
  Operations() {
    web.Post("player/energy/spent", {{"email", account}, {"energy", std::to_string(10 - kEnergy)}});
    client.Restart();
    WaitForHome(client);
    client.WaitForText("energy", std::to_string(kEnergy) + "/10");
  }

  Holdings Held() {
    const json profile = web.Profile(account);
    const json energy = web.Post("player/energy/get", {{"email", account}})["data"];
    return {.gold = profile["gold"],
            .cash = profile["cash"],
            .energy = energy["energy"],
            .hasPack = energy["energy_pack"] >= 0,
            .packHours = static_cast<int>(std::ceil(energy["energy_pack_finish_after"].get<double>() / 3600)),
            .mission = web.Post("mission/get", {{"email", account}})["data"][0]["MissionId"],
            .feedback = support::StoredFeedback(server.data.Path()).size()};
  }
  bool Matches(const Holdings& held, Holdings expected, const Holdings& before) {
    if (expected.mission == 0 && held.mission != before.mission) expected.mission = held.mission;
    return held == expected;
  }

  // After a relaunch the device shows what the service holds.
  void ExpectTheDeviceToAgree(const Holdings& held) {
    client.Restart();
    WaitForHome(client);
    client.WaitForText("gold", std::to_string(held.gold));
    client.WaitForText("cash", std::to_string(held.cash));
    if (!held.hasPack) client.WaitForText("energy", std::to_string(held.energy) + "/10");
  }

  const Operation& operation = std::get<0>(GetParam());
  const Fault fault = std::get<1>(GetParam());
  const support::ChangedAssets assets;
  support::Server server{ServerOptions()};
  const support::WebClient web{server.WebBase()};
  support::WebRelay relay{server.WebBase(), {.keepsAlive = true}};
  Client client{{.arguments = {"--web-base", relay.Base(), "--rooms", server.RoomAddress()}}};
  const std::string account = ReachHome(client);

 private:
  std::vector<std::string> ServerOptions() const {
    assets.Edit("service.json", [](json& service) { service["ad"]["android"]["showInterstialAds"] = false; });
    return {"--assets", assets.Path()};
  }
};

TEST_P(Operations, AreDoneOnceAndPaidOnceWhateverBecomesOfTheAnswer) {
  const Holdings before = Held();
  Holdings expected = before;
  const bool isRefused =
      fault != Fault::AnswerLost && fault != Fault::AnswerLate && fault != Fault::QuitAfterTheTap;
  if (!isRefused) operation.once(expected, web.Post("mission/get", {{"email", account}})["data"][0]);
  const std::string path = operation.path;

  switch (fault) {
    case Fault::AnswerLost:
      relay.LoseNext(path);
      operation.tap(client);
      break;
    case Fault::AnswerLate:
      relay.Hold(path);
      operation.tap(client);
      client.WaitUntil("the service to act", [&] { return relay.Holds(path) == 1; });
      relay.Admit(path);  // the game has still to give up on the first answer
      break;
    case Fault::QuitAfterTheTap:
      relay.Hold(path);
      operation.tap(client);
      client.Quit();
      relay.Admit(path);
      client.Start();
      break;
    case Fault::Refused:
      relay.Refuse(path, kRefusal);
      operation.tap(client);
      client.WaitUntil("the refusal", [&] { return relay.Refusals(path) == 1; });
      break;
    case Fault::RefusedAfterARelaunch:
      relay.Refuse(path);  // busy, so that the game keeps it for the next launch
      operation.tap(client);
      client.WaitUntil("an attempt", [&] { return relay.Refusals(path) > 0; });
      client.Quit();
      relay.Refuse(path, kRefusal);
      client.Start();
      client.WaitUntil("the refusal",
                       [&, busy = relay.Refusals(path)] { return relay.Refusals(path) > busy; });
      break;
    case Fault::RefusedWhileQuitting:
    case Fault::RefusedWhileEndedBySignal:
      relay.Refuse(path, kRefusal);
      relay.Delay(path, kWhileQuitting);
      operation.tap(client);
      if (fault == Fault::RefusedWhileQuitting) {
        client.Quit();
      } else {
        EXPECT_EQ(client.Stop(SIGTERM), 0);
      }
      relay.Delay(path, {});
      client.Start();
      WaitForHome(client);  // once the account, and the charge, are the service's
      break;
    case Fault::RefusedAsItQuits:
      relay.Refuse(path, kRefusal);
      operation.tap(client);
      client.WaitUntil("the refusal", [&] { return relay.Refusals(path) == 1; });
      client.Quit();
      client.Start();
      WaitForHome(client);
      break;
  }
  client.WaitUntil("the service to hold the outcome", [&] { return Matches(Held(), expected, before); });
  if (!isRefused) client.WaitUntil("the outcome to reach the game", [&] { return relay.Relayed(path) >= 2; });
  if (operation.path == std::string("player/energy/spent") && !isRefused && fault != Fault::QuitAfterTheTap) {
    WaitForMap(client);
  }
  const Holdings held = Held();
  EXPECT_TRUE(Matches(held, expected, before)) << held << "\nwhere this was due: " << expected;
  ExpectTheDeviceToAgree(held);
  EXPECT_TRUE(Matches(Held(), expected, before)) << "after the relaunch";
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Operation, Fault>>& info) {
  std::ostringstream name;
  name << std::get<0>(info.param).name;
  PrintTo(std::get<1>(info.param), &name);
  return name.str();
}

INSTANTIATE_TEST_SUITE_P(Each, Operations,
                         testing::Combine(testing::ValuesIn(kOperations),
                                          testing::Values(Fault::AnswerLost, Fault::AnswerLate,
                                                          Fault::QuitAfterTheTap, Fault::Refused,
                                                          Fault::RefusedAfterARelaunch)),
                         NameOf);

// What pays for them is given back once, in the run that hears of the refusal or in the next.
INSTANTIATE_TEST_SUITE_P(Paid, Operations,
                         testing::Combine(testing::Values(kOperations[2], kOperations[3]),
                                          testing::Values(Fault::RefusedWhileQuitting,
                                                          Fault::RefusedWhileEndedBySignal,
                                                          Fault::RefusedAsItQuits)),
                         NameOf);

}  // namespace
}  // namespace playtest
