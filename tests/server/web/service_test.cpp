#include "server/web/service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

#include "protocol/assets.h"
#include "server/storage/commit_queue.h"
#include "server/storage/schema.h"
#include "server/web/address.h"
#include "server/web/test_database.h"
#include "support/web_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FormFields;
using testing::HasSubstr;
using testing::Not;

const std::string kAnn = "ann@example.test";
const std::string kBob = "bob@example.test";

json Parsed(const json& text) { return json::parse(text.get<std::string>()); }

class Service : public testing::TestWithParam<DatabaseKind> {
 protected:
  Service() { Call("player/register", {{"email", kAnn}}); }

  // The reply, with the HTTP status as a further member.
  json Send(const WebRequest& request) {
    const WebReply reply = service.HandleAndWait(request);
    json body = json::parse(protocol::Unscramble(*reply.body, protocol::kDefaultScrambleKey).value());
    body["status"] = reply.status;
    return body;
  }

  json Call(const std::string& path, const FormFields& fields = {}, const std::string& peer = "127.0.0.1") {
    return Send({fields.empty() ? "GET" : "POST", "/api/v1/" + path, support::ScrambledForm(fields), peer,
                 "http://host"});
  }

  json AsAnn(const std::string& path, FormFields fields = {}) {
    fields.insert(fields.begin(), {"email", kAnn});
    return Call(path, fields);
  }

  void SetProfile(const std::string& account, const json& profile) {
    Call("player/register", {{"email", account}});
    ASSERT_EQ(
        Call("player/profile/set", {{"email", account}, {"data", profile.dump(-1, ' ', true)}})["error"], "");
  }

  json Profile(const std::string& account) {
    return Parsed(Call("player/register", {{"email", account}})["data"]["player_profile"]);
  }

  json Energy() { return AsAnn("player/energy/get")["data"]; }

  TestDatabase database{GetParam()};
  Instant now = std::chrono::sys_days(2030y / 1 / 1) + 6h;
  std::chrono::steady_clock::time_point steadyNow;
  WebService service{{.assets = protocol::AssetsDirectory(),
                      .database = database.Location(),
                      .clock = [this] { return now; },
                      .steadyClock = [this] { return steadyNow; }}};
};

INSTANTIATE_TEST_SUITE_P(On, Service, testing::Values(DatabaseKind::Sqlite, DatabaseKind::Postgres),
                         testing::PrintToStringParamName());

TEST_P(Service, StartsAnAccountWithStarterRecordsAndKeepsWhatItPosts) {
  json reply = AsAnn("player/register");
  EXPECT_EQ(reply["isExists"], false);
  json settings = Parsed(reply["data"]["player_data"])["playerSettings"];
  EXPECT_EQ(settings["selectedLanguage"], settings["languages"].at(0));
  EXPECT_GT(Profile(kAnn)["gold"], 0);

  const json data = {{"note", std::string("'; DROP TABLE accounts; -- :x \0 é", 34)}};
  AsAnn("player/data/set", {{"data", data.dump(-1, ' ', true)}});
  reply = AsAnn("player/register");
  EXPECT_EQ(reply["isExists"], true);
  EXPECT_EQ(Parsed(reply["data"]["player_data"]), data);

  SetProfile(kAnn, {{"gold", 7}, {"PlayerId", kAnn}, {"PlayerFBID", "ann"}});
  EXPECT_EQ(Profile(kAnn), json({{"gold", 7}})) << "credentials are not stored";
}

TEST_P(Service, RefusesBadInputAndChangesNothing) {
  SetProfile(kAnn, {{"gold", 7}});
  AsAnn("player/energy/spent", {{"energy", "4"}});
  const auto state = [&] {
    return json{AsAnn("player/register"), Energy(), AsAnn("mission/get"), Call("region/get")};
  };
  const json before = state();

  const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const std::pair<std::string, FormFields> refused[] = {
      {"player/profile/set", {}},
      {"player/profile/set", {{"data", "[]"}}},
      {"player/profile/set", {{"data", "{\"gold\":"}}},
      {"player/profile/set", {{"data", "{\"TotalScore\":\"many\"}"}}},
      {"player/profile/set", {{"data", "{\"gold\":\"lots\"}"}}},
      {"player/profile/set", {{"data", "{\"Title\":{\"id\":1.5}}"}}},
      {"player/data/set", {{"data", "{\"purchasedGunList\":\"all of them\"}"}}},
      {"player/data/set", {{"data", "{\"purchasedGunList\":[{\"gunID\":\"AK47\"},{\"gunID\":47}]}"}}},
      {"mission/set/", {{"data", "[{\"MissionId\":1,\"Claimed\":\"yes\"}]"}}},
      {"player/data/set", {{"data", "null"}}},
      {"player/data/set", {{"data", deep}}},
      {"player/energy/spent", {{"energy", "0"}}},
      {"player/energy/spent", {{"energy", "-1"}}},
      {"player/energy/spent", {{"energy", "1.5"}}},
      {"player/energy/add", {{"energy", "99999999999"}}},
      {"player/energy/pack", {{"pack", "77"}}},
      {"mission/set/", {{"data", "[1]"}}},
      {"mission/skip/", {{"missionId", "9999999"}}},
      {"blackmarket/set", {{"data", "{\"ItemID\":\"Knife\"}"}}},
      {"region/connected", {{"region", "8"}}},
      {"player/feedback", {{"message", " "}, {"type", "feedback"}}},
      {"player/top/get", {}},
      {"nowhere", {}},
  };
  for (const auto& [path, fields] : refused) {
    json reply = AsAnn(path, fields);
    EXPECT_NE(reply["error"], "") << path;
    EXPECT_EQ(reply["status"].get<int>() / 100, 4) << path;
  }
  for (const char* body : {"", "email=", "email", "email=%4", "email=plain@text"}) {
    EXPECT_EQ(Send({"POST", "/api/v1/player/register", body})["status"], 400) << body;
  }
  for (const char* path : {"player/profile/set", "player/data/set", "player/energy/get", "player/energy/add",
                           "mission/get", "daily_activity", "blackmarket/get", "region/disconnected"}) {
    EXPECT_EQ(Call(path, {{"email", kBob}, {"data", "{}"}, {"energy", "1"}})["error"], "unknown account")
        << path;
  }
  EXPECT_EQ(state(), before);
}

TEST_P(Service, MovesAGuestOnlyToAnAccountWithoutProgress) {
  SetProfile(kAnn, {{"gold", 7}});
  AsAnn("player/energy/spent", {{"energy", "3"}});
  const json missions = AsAnn("mission/get")["data"];
  SetProfile("veteran", {{"gold", 900}});
  EXPECT_EQ(Call("player/email/replace", {{"to", kAnn}, {"from", "veteran"}})["status"], 409);
  EXPECT_EQ(Profile("veteran")["gold"], 900);
  Call("player/email/replace", {{"to", kAnn}, {"from", kAnn}});

  Call("player/register", {{"email", kBob}});
  EXPECT_EQ(Call("player/email/replace", {{"to", kAnn}, {"from", kBob}})["error"], "");
  EXPECT_EQ(Profile(kBob)["gold"], 7);
  EXPECT_EQ(Call("player/energy/get", {{"email", kBob}})["data"]["energy"], 7);
  EXPECT_EQ(Call("mission/get", {{"email", kBob}})["data"], missions);
  EXPECT_EQ(AsAnn("player/energy/get")["error"], "unknown account");
}

TEST_P(Service, RefillsEnergyEveryFiveMinutesFromTheFirstSpend) {
  const auto state = [&] {
    return std::pair<int, double>(Energy()["energy"], Energy()["energy_refill_after"]);
  };
  now += 3min;
  AsAnn("player/energy/spent", {{"energy", "8"}});
  now += 4min;
  AsAnn("player/energy/spent", {{"energy", "1"}});
  EXPECT_EQ(state(), std::pair(1, 60.0));

  json refused = AsAnn("player/energy/spent", {{"energy", "2"}});
  EXPECT_NE(refused["error"], "");
  EXPECT_EQ(refused["status"], 200);

  now += 6min;
  EXPECT_EQ(state(), std::pair(3, 300.0)) << "never 0 at the moment of a refill";
  AsAnn("player/energy/add", {{"energy", "2147483647"}});
  EXPECT_EQ(state(), std::pair(10, 0.0));
  AsAnn("player/energy/spent", {{"energy", "10"}});
  now -= 1h;
  EXPECT_EQ(state(), std::pair(0, 300.0)) << "a clock that is set back takes nothing";
  now += 1000h;
  EXPECT_EQ(state(), std::pair(10, 0.0));
}

TEST_P(Service, KeepsEnergyFullWhilePacksRun) {
  AsAnn("player/energy/spent", {{"energy", "9"}});
  AsAnn("player/energy/pack", {{"pack", "1"}});
  now += 30min;
  EXPECT_EQ(AsAnn("player/energy/spent", {{"energy", "1"}})["data"]["energy"], 10);
  EXPECT_EQ(AsAnn("player/energy/pack", {{"pack", "1"}})["data"]["energy_pack_finish_after"], 90 * 60);
  now += 90min;
  EXPECT_LT(Energy()["energy_pack"], 0);
  EXPECT_EQ(AsAnn("player/energy/spent", {{"energy", "1"}})["data"]["energy"], 9);
}

TEST_P(Service, KeepsMissionProgressForADayWhateverOrderPostsComeIn) {
  const auto post = [&](const json& missions) {
    return AsAnn("mission/set/", {{"data", missions.dump()}})["data"];
  };
  json reply = AsAnn("mission/get");
  EXPECT_EQ(reply["refresh_after"], 18 * 3600);
  const json fresh = reply["data"];
  ASSERT_EQ(fresh.size(), 3u);

  json claimed = fresh;
  claimed[0].update(
      {{"CurrentCompleted", fresh[0]["TotalToComplete"]}, {"Completed", true}, {"Claimed", true}});
  json greedy = claimed;
  greedy[0]["RewardAmount"] = 1'000'000;
  greedy[1]["Claimed"] = true;
  EXPECT_EQ(post(greedy), claimed);
  EXPECT_EQ(post(fresh), claimed);

  json skipped = AsAnn("mission/skip/", {{"missionId", fresh[1]["MissionId"].dump()}})["data"];
  for (const json& earlier : fresh) EXPECT_NE(skipped[1]["MissionName"], earlier["MissionName"]);
  EXPECT_EQ(skipped[0], claimed[0]);
  EXPECT_EQ(AsAnn("mission/get")["data"], skipped);

  now += 18h;
  EXPECT_EQ(AsAnn("mission/set/", {{"data", claimed.dump()}})["status"], 409) << "not kept, so not taken";
  for (const json& mission : AsAnn("mission/get")["data"]) EXPECT_EQ(mission["CurrentCompleted"], 0);
}

TEST_P(Service, DoesEachOperationOnceAndAnswersARepeatAsAtFirst) {
  AsAnn("player/energy/spent", {{"energy", "4"}});
  const json missions = AsAnn("mission/get")["data"];
  const json offer = AsAnn("blackmarket/get")["data"].at(1);
  Call("player/register", {{"email", kBob}});
  Call("player/energy/pack", {{"email", kBob}, {"pack", "3"}});
  Database connection(database.Location());
  const auto state = [&] {
    int feedback = 0;
    connection.Transact([&] { feedback = connection.Query("SELECT COUNT(*) FROM feedback", 1)[0][0].Int(); });
    return json{Energy(), AsAnn("mission/get"), AsAnn("blackmarket/get"), feedback,
                Call("player/energy/get", {{"email", kBob}})};
  };
  const std::pair<std::string, FormFields> operations[] = {
      {"player/energy/spent", {{"energy", "1"}}},
      {"player/energy/spent",
       {{"energy", "7"}}},  // refused: a refill meanwhile must not let its repeat through
      {"player/energy/add", {{"energy", "2"}}},
      {"player/energy/pack", {{"pack", "1"}}},
      {"player/energy/pack", {{"pack", "77"}}},
      {"player/energy/move", {{"guest", kBob}}},
      {"mission/skip/", {{"missionId", missions[0]["MissionId"].dump()}}},
      {"blackmarket/set", {{"data", offer.dump()}}},
      {"player/feedback", {{"message", "more maps"}, {"type", "feedback"}}},
  };
  int number = 0;
  for (const auto& [path, fields] : operations) {
    FormFields once = fields;
    once.push_back({"operation", fmt::format("{:032x}", ++number)});
    const json first = AsAnn(path, once);
    const json after = state();
    now += 10min;
    EXPECT_EQ(AsAnn(path, once), first) << path;
    now -= 10min;
    EXPECT_EQ(state(), after) << path;
  }
  EXPECT_EQ(Energy()["energy_pack"], 3) << "moved from the other account";
  EXPECT_LT(Call("player/energy/get", {{"email", kBob}})["data"]["energy_pack"], 0);
  EXPECT_EQ(AsAnn("player/energy/spent", {{"energy", "1"}, {"operation", "0000-bad id"}})["status"], 400);
  EXPECT_EQ(AsAnn("player/energy/get")["data"]["energy"], Energy()["energy"]);
}

TEST_P(Service, RefusesAnOperationIdSentAgainWithAnotherRequest) {
  const json first = AsAnn("player/energy/spent", {{"energy", "1"}, {"operation", "a1"}});
  ASSERT_EQ(first["error"], "");
  const std::pair<std::string, FormFields> others[] = {
      {"player/energy/pack", {{"pack", "1"}, {"operation", "a1"}}},
      {"player/energy/spent", {{"energy", "2"}, {"operation", "a1"}}},
      {"player/energy/spent", {{"energy", "1"}, {"operation", "a1"}, {"extra", "1"}}},
  };
  for (const auto& [path, fields] : others) {
    const json refused = AsAnn(path, fields);
    EXPECT_EQ(refused["status"], 409) << path;
    EXPECT_NE(refused["error"], "") << path;
  }
  EXPECT_EQ(Energy()["energy"], 9);
  EXPECT_LT(Energy()["energy_pack"], 0);
  EXPECT_EQ(AsAnn("player/energy/spent", {{"operation", "a1"}, {"energy", "1"}}), first)
      << "the same, repeated";
  Call("player/register", {{"email", kBob}});
  EXPECT_EQ(Call("player/energy/pack", {{"email", kBob}, {"pack", "1"}, {"operation", "a1"}})["error"], "")
      << "another account's";
}

TEST_P(Service, RemembersEveryOperationForAMonthAndThenForgetsItWhoseverItIs) {
  Database connection(database.Location());
  const auto count = [&](const std::string& table) {
    int rows = 0;
    connection.Transact([&] { rows = connection.Query("SELECT COUNT(*) FROM " + table, 1)[0][0].Int(); });
    return rows;
  };
  // How many energies the operation spent, from a full count.
  const auto send = [&](const std::string& account, int number) {
    Call("player/energy/add", {{"email", account}, {"energy", "10"}});
    Call("player/energy/spent",
         {{"email", account}, {"energy", "1"}, {"operation", fmt::format("{:x}", number)}});
    return 10 - Call("player/energy/get", {{"email", account}})["data"]["energy"].get<int>();
  };
  Call("player/register", {{"email", kBob}});
  EXPECT_EQ(send(kBob, 1), 1);
  EXPECT_EQ(send(kAnn, 1), 1);
  constexpr int kMany = 300;  // more than a second device could have sent meanwhile
  for (int number = 2; number <= kMany; ++number) {
    now += 1ms;
    send(kAnn, number);
  }
  now += std::chrono::days(Store::kOperationDays) - 1min;
  EXPECT_EQ(send(kAnn, 1), 0) << "the oldest, after many newer ones";
  EXPECT_EQ(send(kBob, 1), 0);
  now += 2min;
  EXPECT_EQ(send(kAnn, kMany + 1), 1);
  EXPECT_EQ(count("operations"), 1) << "the month-old ones of both accounts are gone";
  EXPECT_EQ(send(kBob, 1), 1) << "a month old";
  EXPECT_EQ(send(kAnn, 1), 1);
}

TEST_P(Service, MovesEnergyWithoutTakingAPaidPackAway) {
  const auto pack = [&](const std::string& account) {
    const json energy = Call("player/energy/get", {{"email", account}})["data"];
    return std::pair<int, double>(energy["energy_pack"], energy["energy_pack_finish_after"]);
  };
  const auto move = [&](const std::string& guest, const std::string& number) {
    return Call("player/energy/move", {{"email", kAnn}, {"guest", guest}, {"operation", number}});
  };
  AsAnn("player/energy/pack", {{"pack", "3"}});
  Call("player/register", {{"email", kBob}});
  Call("player/energy/spent", {{"email", kBob}, {"energy", "4"}});
  EXPECT_EQ(move(kBob, "1")["data"]["energy_pack"], 3);
  EXPECT_EQ(pack(kAnn), std::pair(3, 24 * 3600.0)) << "a guest without a pack";

  Call("player/energy/pack", {{"email", kBob}, {"pack", "1"}});
  move(kBob, "2");
  EXPECT_EQ(pack(kAnn), std::pair(3, 24 * 3600.0)) << "a guest's pack that ends sooner";
  EXPECT_EQ(pack(kBob), std::pair(-1, 0.0));
  Call("player/energy/pack", {{"email", kBob}, {"pack", "1"}});
  EXPECT_EQ(pack(kBob), std::pair(1, 3600.0)) << "the moved pack's time went with it";

  now += 23h;
  Call("player/energy/pack", {{"email", kBob}, {"pack", "2"}});
  move(kBob, "3");
  EXPECT_EQ(pack(kBob), std::pair(-1, 0.0));
  EXPECT_EQ(pack(kAnn), std::pair(2, 6 * 3600.0)) << "a guest's pack that ends later";
}

TEST_P(Service, KeepsTheNewestCopyOfARecordFromEachDevice) {
  const auto post = [&](const std::string& path, int gold, const std::optional<std::string>& order) {
    FormFields fields{{"data", json{{"gold", gold}, {"cash", 0}}.dump()}};
    if (order) fields.push_back({"order", *order});
    return AsAnn(path, fields);
  };
  const auto stored = [&](const std::string& path) {
    const json records = AsAnn("player/register")["data"];
    return Parsed(records[path == "player/profile/set" ? "player_profile" : "player_data"])["gold"];
  };
  for (const std::string path : {"player/profile/set", "player/data/set"}) {
    EXPECT_EQ(post(path, 2, "d1:20")["error"], "") << path;
    EXPECT_EQ(post(path, 1, "d1:10")["error"], "") << path << ": an older copy is left out, unrefused";
    EXPECT_EQ(stored(path), 2) << path;
    post(path, 3, "d2:5");
    EXPECT_EQ(stored(path), 3) << path << ": another device's";
    post(path, 4, "d1:15");
    EXPECT_EQ(stored(path), 4) << path << ": the first device's, after the other's";
    post(path, 5, std::nullopt);
    EXPECT_EQ(stored(path), 5) << path << ": an older build's";
    post(path, 6, "d1:1");
    EXPECT_EQ(stored(path), 6) << path;
    for (const std::string bad : {"d1", ":4", "d1:", "d1:-3", "d1:x", "d 1:4", "d1:4x"})
      EXPECT_EQ(post(path, 7, bad)["status"], 400) << path << ' ' << bad;
    EXPECT_EQ(stored(path), 6) << path;
  }
}

TEST_P(Service, SkipsOnlyAMissionThatIsNeitherCompletedNorClaimed) {
  json missions = AsAnn("mission/get")["data"];
  missions[0].update({{"CurrentCompleted", missions[0]["TotalToComplete"]}, {"Completed", true}});
  missions[1].update(
      {{"CurrentCompleted", missions[1]["TotalToComplete"]}, {"Completed", true}, {"Claimed", true}});
  const json done = AsAnn("mission/set/", {{"data", missions.dump()}})["data"];
  for (int index : {0, 1}) {
    const json reply = AsAnn("mission/skip/", {{"missionId", missions[index]["MissionId"].dump()}});
    EXPECT_EQ(reply["status"], 409);
    EXPECT_NE(reply["error"], "");
  }
  EXPECT_EQ(AsAnn("mission/get")["data"], done);
  EXPECT_NE(AsAnn("mission/skip/", {{"missionId", missions[2]["MissionId"].dump()}})["data"][2], done[2]);
}

TEST_P(Service, ChangesOffersAndBannersDaily) {
  json offers = AsAnn("blackmarket/get")["data"];
  EXPECT_EQ(AsAnn("blackmarket/set", {{"data", offers.at(1).dump()}})["status"], 200);
  EXPECT_EQ(AsAnn("blackmarket/set", {{"data", offers.at(1).dump()}})["status"], 409) << "bought once a day";
  offers[1]["Purchased"] = true;
  EXPECT_EQ(AsAnn("blackmarket/get")["data"], offers);

  std::set<json> gunsOffered, pictures;
  for (int day = 0; day < 3; ++day) {
    now += 24h;
    const json today = AsAnn("blackmarket/get")["data"], banners = AsAnn("daily_activity")["dailyActivity"];
    gunsOffered.insert(today[0]["ItemID"]);
    EXPECT_EQ(today[1]["Purchased"], false);
    EXPECT_EQ(AsAnn("blackmarket/set", {{"data", today[1].dump()}})["status"], 200);
    for (const json& banner : banners) pictures.insert({banner["thumbImageUrl"], banner["mainImageUrl"]});
  }
  EXPECT_EQ(gunsOffered.size(), 3u);
  EXPECT_GT(pictures.size(), 4u);
  for (const std::string url : pictures) {
    EXPECT_EQ(service.HandleAndWait({"GET", url.substr(std::strlen("http://host"))}).body->substr(1, 3),
              "PNG")
        << url;
  }
}

TEST_P(Service, RanksTheTopHundredWithoutTheirAccountIds) {
  for (int player = 0; player < 102; ++player) {
    steadyNow += 1s;  // as players sign up, not as somebody who guesses ids
    SetProfile(fmt::format("secret{}", player), {{"PlayerName", fmt::format("P{}", player)},
                                                 {"TotalScore", player * 37 % 102},
                                                 {"CurrentRank", 1},
                                                 {"TotalKills", 2},
                                                 {"TotalDeath", 3}});
  }
  json top = Call("player/top/get")["data"];
  ASSERT_EQ(top.size(), 100u);
  for (int row = 0; row < 100; ++row) EXPECT_EQ(top[row]["score"], 101 - row);
  EXPECT_THAT(top.dump(), Not(HasSubstr("secret")));
  top[0].erase("player_id");
  EXPECT_EQ(top[0],
            json({{"place", 1}, {"name", "P11"}, {"score", 101}, {"rank", 1}, {"kills", 2}, {"deaths", 3}}));
}

TEST_P(Service, TellsOneAddressAboutAFewUnknownIdsAndThenNothingForAWhile) {
  const auto guess = [&](const std::string& path, int id, const std::string& from) {
    return Call(path, {{"email", fmt::format("{} {}", from, id)}}, from);
  };
  const std::string paths[] = {"player/energy/get", "player/register"};
  const struct {
    std::string guesser, sameSubscriber, neighbour;
  } cases[] = {
      {"203.0.113.7", "203.0.113.7", "203.0.113.8"},
      {"2001:db8::1", "2001:db8::ffff:2", "2001:db8:0:1::1"},
      // Hops that a proxy passed on and that name no address: a guesser among them pauses them alone.
      {std::string(kUnreadableAddress), std::string(kUnreadableAddress), "198.51.100.7"}};
  for (const auto& [guesser, sameSubscriber, neighbour] : cases) {
    SCOPED_TRACE(guesser);
    for (int call = 0; call < 100; ++call) {
      ASSERT_EQ(Call(paths[call % 2], {{"email", kAnn}}, guesser)["status"], 200)
          << "a known account is free";
    }
    int told = 0;
    for (int id = 0; id < 300; ++id) told += guess(paths[id % 2], id, guesser)["status"] != 429;
    EXPECT_GE(told, 20) << "a LAN party signs up";
    EXPECT_LE(told, 40);

    // The pause tells no id from another.
    for (const std::string& path : paths) {
      EXPECT_EQ(Call(path, {{"email", kAnn}}, sameSubscriber), guess(path, 1000, guesser)) << path;
      EXPECT_EQ(Call(path, {{"email", kAnn}}, neighbour)["status"], 200) << path;
    }
    const WebReply paused = service.HandleAndWait(
        {"POST", "/api/v1/player/energy/get", support::ScrambledForm({{"email", kAnn}}), guesser});
    EXPECT_EQ(paused.status, 429);
    EXPECT_GT(paused.retryAfter, 0);

    // The pause ends by the steady clock, whatever the wall clock does meanwhile.
    now -= 1h;
    steadyNow += std::chrono::seconds(paused.retryAfter);
    EXPECT_EQ(guess(paths[0], 1001, sameSubscriber)["status"], 404);
  }
}

TEST_P(Service, CountsAPlayerInOneRegionUntilTheyLeaveOrFallSilent) {
  // Counted at most once every few seconds.
  const auto count = [&](int region) {
    steadyNow += 5s;
    return Call("region/get")["data"]["regionsList"][region]["noOfPlayer"];
  };
  Call("player/register", {{"email", kBob}});
  Call("region/connected", {{"email", kBob}, {"region", "6"}});
  AsAnn("region/connected", {{"region", "0"}});
  AsAnn("region/connected", {{"region", "6"}});
  EXPECT_EQ(count(0), 0);
  EXPECT_EQ(count(6), 2);
  now += 2h;
  Energy();
  now += 2h;
  EXPECT_EQ(count(6), 1);
  AsAnn("region/disconnected");
  EXPECT_EQ(count(6), 0);
}

TEST_P(Service, AnswersOpenReadsFromOneReadEveryFewSeconds) {
  // Whether a call came back at once, without waiting for the database, and what it said.
  const auto ask = [&](const std::string& path, const std::string& from = "203.0.113.7") {
    std::promise<WebReply> later;
    auto answer = later.get_future();
    auto reply = service.Handle({"GET", "/api/v1/" + path, "", from, "http://host"},
                                [&later](WebReply given) { later.set_value(std::move(given)); });
    const bool atOnce = reply.has_value();
    if (!reply) reply = answer.get();
    return std::pair(atOnce,
                     json::parse(protocol::Unscramble(*reply->body, protocol::kDefaultScrambleKey).value()));
  };
  EXPECT_FALSE(ask("region/get").first);
  AsAnn("region/connected", {{"region", "2"}});
  for (int call = 0; call < 60; ++call) {
    const auto [atOnce, reply] = ask(call % 2 ? "region/get" : "roomlist/get");
    ASSERT_TRUE(atOnce) << call;
    ASSERT_EQ(reply["error"], "");
  }
  // Past its burst an address waits its turn, and others do not.
  int waited = 0;
  for (int call = 0; call < 60; ++call) waited += !ask("region/get").first;
  EXPECT_GT(waited, 0);
  EXPECT_EQ(ask("region/get", "203.0.113.8").second["data"]["regionsList"][2]["noOfPlayer"], 0);
  steadyNow += 5s;
  const auto [atOnce, reply] = ask("region/get", "203.0.113.8");
  EXPECT_FALSE(atOnce);
  EXPECT_EQ(reply["data"]["regionsList"][2]["noOfPlayer"], 1);
  EXPECT_TRUE(ask("roomlist/get", "203.0.113.8").first) << "read with the counts";
}

TEST_P(Service, BoundsTheFeedbackOfAnAccountAndOfAnAddressAndForgetsItWhenOld) {
  Database connection(database.Location());
  const auto stored = [&] {
    int rows = 0;
    connection.Transact([&] { rows = connection.Query("SELECT COUNT(*) FROM feedback", 1)[0][0].Int(); });
    return rows;
  };
  const auto send = [&](const std::string& account, const std::string& message, const std::string& from) {
    Call("player/register", {{"email", account}}, from);
    return Call("player/feedback", {{"email", account}, {"message", message}, {"type", "feedback"}}, from);
  };
  // An account: a handful a day, or fewer long ones.
  std::vector<int> statuses;
  statuses.reserve(7);
  for (int sent = 0; sent < 7; ++sent) statuses.push_back(send(kAnn, "more maps", "203.0.113.1")["status"]);
  EXPECT_THAT(statuses, testing::ElementsAre(200, 200, 200, 200, 200, 429, 429));
  const WebReply refused = service.HandleAndWait(
      {"POST", "/api/v1/player/feedback",
       support::ScrambledForm({{"email", kAnn}, {"message", "again"}, {"type", "feedback"}}), "203.0.113.1"});
  EXPECT_EQ(refused.retryAfter, 18 * 3600) << "until the day turns";
  int long_ones = 0;
  for (int sent = 0; sent < 5; ++sent)
    long_ones += send(kBob, std::string(4000, 'x'), "203.0.113.2")["status"] == 200;
  EXPECT_EQ(long_ones, 2);
  EXPECT_EQ(stored(), 7);

  // An address, whichever accounts it names: the whole /64 of IPv6.
  int fromOne = 0;
  for (int account = 0; account < 15; ++account) {
    for (int sent = 0; sent < 5; ++sent) {
      fromOne += send(fmt::format("player{}", account), "hi",
                      fmt::format("2001:db8::{:x}", account + 1))["status"] == 200;
    }
  }
  EXPECT_EQ(fromOne, 50);
  EXPECT_EQ(send("neighbour", "hi", "2001:db8:0:1::1")["status"], 200);

  now += 24h;
  EXPECT_EQ(send(kAnn, "still more maps", "203.0.113.1")["status"], 200) << "a new day";
  now += std::chrono::days(Store::kFeedbackDays) + 1h;
  EXPECT_EQ(send(kAnn, "thanks", "203.0.113.1")["status"], 200);
  EXPECT_EQ(stored(), 1) << "the old ones are gone";
}

TEST_P(Service, ServesEachPayerInTurnAndTurnsAwayOneThatOwesTooMuch) {
  Database connection(database.Location());
  std::mutex mutex;
  int transactions = 0;
  std::vector<std::pair<std::string, int>> order;  // each job's payer, and the transaction that ended it
  std::promise<void> release;
  const auto released = release.get_future().share();
  const auto job = [&](const std::string& payer, std::chrono::milliseconds takes) {
    return CommitQueue::Job{payer, payer, 0,
                            [released, takes] {
                              released.wait();
                              std::this_thread::sleep_for(takes);
                            },
                            [&mutex, &order, &transactions, payer](bool) {
                              const std::lock_guard lock(mutex);
                              order.emplace_back(payer, transactions);
                            }};
  };
  std::optional<std::chrono::seconds> turnedAway;
  {
    CommitQueue queue(connection, {.perSecond = 0.1, .burst = 0.05, .longestWait = 2, .transaction = 0.01},
                      {.opened = [&] {
                        const std::lock_guard lock(mutex);
                        ++transactions;
                      }});
    // The flood's first job holds the thread until all are in; each of the rest takes 5 ms, and the whole
    // flood more than its burst.
    for (int flood = 0; flood < 30; ++flood) ASSERT_FALSE(queue.Submit(job("flood", 5ms)));
    ASSERT_FALSE(queue.Submit(job("player", 0ms)));
    release.set_value();
    // Once the flood owes more than its share pays in two seconds, it is turned away.
    for (int flood = 0; flood < 200 && !turnedAway; ++flood) {
      std::this_thread::sleep_for(5ms);
      turnedAway = queue.Submit(job("flood", 5ms));
    }
  }
  const auto player = std::ranges::find(order, std::string("player"), &std::pair<std::string, int>::first);
  ASSERT_NE(player, order.end());
  // However many of the flood's the first transaction took before the player's arrived, the next one has it.
  EXPECT_LE(player->second, 2) << "behind one transaction of the flood's, not all of them";
  EXPECT_GT(std::ranges::count(order, std::string("flood"), &std::pair<std::string, int>::first), 10);
  ASSERT_TRUE(turnedAway);
  EXPECT_GE(*turnedAway, 2s);
}

TEST(Store, CountsARegionFromItsPlayersHeardFromLately) {
  const TestDatabase database(DatabaseKind::Sqlite);
  Database connection(database.Location());
  connection.Transact([&] {
    const auto plan = connection.Query(
        "EXPLAIN QUERY PLAN SELECT COUNT(*) FROM accounts WHERE region >= 0 AND region = 3 AND seen >= 5", 4);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_THAT(plan[0][3].text,
                HasSubstr("USING COVERING INDEX accounts_in_regions_lately (region=? AND seen>?)"));
  });
}

TEST_P(Service, GivesAccountsThatShareANumberInAnOlderDatabaseEachOneOfItsOwn) {
  const auto& steps = SchemaSteps();
  const auto unique = std::ranges::find_if(steps, [](const auto& step) {
    return std::ranges::count(
        step, std::string_view("CREATE UNIQUE INDEX accounts_by_number ON accounts (number)"));
  });
  ASSERT_NE(unique, steps.end());
  const std::int64_t version = unique - steps.begin();
  for (const char* account : {"one", "two", "three", "four"}) Call("player/register", {{"email", account}});
  {
    // Back to the schema from before that step, with three accounts of one number.
    Database connection(database.Location());
    connection.Transact([&] {
      for (const char* undo :
           {"DROP INDEX accounts_by_number", "DROP INDEX accounts_in_regions_lately",
            "DROP INDEX feedback_by_player", "DROP INDEX feedback_by_sender", "DROP INDEX feedback_by_age",
            "ALTER TABLE feedback DROP COLUMN sender",
            "CREATE INDEX accounts_in_regions ON accounts (region) WHERE region >= 0",
            "UPDATE accounts SET number = 77 WHERE number <> (SELECT MAX(number) FROM accounts)"})
        connection.Execute(undo);
      connection.Execute("DELETE FROM schema_versions WHERE version > :version", {version});
    });
  }
  Database connection(database.Location());
  connection.Transact([&] {
    EXPECT_EQ(connection.Query("SELECT COUNT(DISTINCT number) FROM accounts", 1)[0][0].Int(), 5);
    EXPECT_EQ(connection.Query("SELECT COUNT(*) FROM accounts WHERE number = 77", 1)[0][0].Int(), 1);
  });
  EXPECT_THROW(connection.Transact([&] { connection.Execute("UPDATE accounts SET number = 77"); }),
               DatabaseError);
  EXPECT_EQ(Call("player/top/get")["error"], "");
}

TEST_P(Service, TakesRoomListsOnlyFromAReporter) {
  const std::string rooms = R"([{"name": "Dock"}])";
  Call("roomlist/set", {{"region", "eu"}, {"data", "[]"}});
  Call("roomlist/set", {{"region", "eu"}, {"data", rooms}});
  EXPECT_EQ(Call("roomlist/set", {{"region", "eu"}, {"data", "[]"}}, "203.0.113.9")["status"], 403);
  EXPECT_EQ(Call("roomlist/set", {{"region", "moon"}, {"data", "[]"}})["status"], 400);
  json lists = Call("roomlist/get")["data"];
  EXPECT_EQ(lists["eu"], rooms);
  EXPECT_EQ(lists["usw"], "");
}

TEST_P(Service, LetsOneFailingJobSpoilNoOtherOfItsTransaction) {
  Database connection(database.Location());
  std::promise<void> allSubmitted;
  std::map<std::string, bool> committed;
  {
    CommitQueue queue(connection);
    const auto submitted = allSubmitted.get_future().share();
    for (const std::string region : {"a", "b", "c"}) {
      const auto work = [&connection, submitted, region] {
        submitted.wait();
        for (int times = region == "b" ? 2 : 1; times > 0; --times) {
          connection.Execute("INSERT INTO room_lists VALUES (:region, '[]')", {region});
        }
      };
      queue.Submit(
          {region, "one address", 0, work, [&committed, region](bool done) { committed[region] = done; }});
    }
    allSubmitted.set_value();
  }
  EXPECT_THAT(committed,
              testing::ElementsAre(std::pair("a", true), std::pair("b", false), std::pair("c", true)));
  connection.Transact([&] { EXPECT_EQ(Store(connection).RoomLists().size(), 2u); });
}

TEST_P(Service, RefusesTheDatabaseOfANewerServer) {
  Database connection(database.Location());
  connection.Transact([&] { connection.Execute("INSERT INTO schema_versions VALUES (1000)"); });
  EXPECT_THROW(Database{database.Location()}, DatabaseError);
}

}  // namespace
}  // namespace server
