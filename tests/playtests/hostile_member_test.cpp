#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "online/room_client.h"
#include "online/rooms/room_view.h"
#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "playtests/library/skirmish.h"
#include "support/bad_line.h"
#include "support/room_churn.h"

namespace playtest {
namespace {

using online::Value;
using online::Values;

// Every remote call with its arguments: text, vector, quaternion, float, int, bool, byte (y), double.
const std::pair<const char*, std::string_view> kCalls[] = {{"OnHit", "tvtfi"},
                                                           {"OnPlayerDieRPC", "ftviti"},
                                                           {"OnGrenadeThrow", "ivqvi"},
                                                           {"ChangeWeapon", "i"},
                                                           {"PlaySound", "tb"},
                                                           {"OnPickup", "i"},
                                                           {"OnDrop", "v"},
                                                           {"OnReturn", ""},
                                                           {"OnCapture", ""},
                                                           {"OnFire", ""},
                                                           {"ShowMuzzleEffect", ""},
                                                           {"ShowBulletRay", ""},
                                                           {"PlayDryFireClip", ""},
                                                           {"Reload", ""},
                                                           {"EnableCrouch", ""},
                                                           {"DisableCrouch", ""},
                                                           {"OnGameOverRPC", ""},
                                                           {"OnSuicideRPC", ""},
                                                           {"OnRespawnRPC", ""},
                                                           {"OnRespawnMasterClient", ""},
                                                           {"RestartAllClients", ""},
                                                           {"OnRoundOver", "d"}};
constexpr std::string_view kTypes = "tvqfibyd";
// Every key of a room, with its type.
constexpr std::array<std::pair<const char*, char>, 11> kRoomKeys = {{{"GS", 'y'},
                                                                     {"RS", 'd'},
                                                                     {"GT", 'y'},
                                                                     {"GTS", 'i'},
                                                                     {"BTS", 'i'},
                                                                     {"MI", 't'},
                                                                     {"MN", 't'},
                                                                     {"MIN", 'i'},
                                                                     {"MAX", 'i'},
                                                                     {"GR", 't'},
                                                                     {"RR", 't'}}};
constexpr std::size_t kWrittenByGame = 7;
constexpr char kPlayerTemplate[] = "Prefabs/PlayerPrefab/Liuetenant";

// A member of the room who sends all that the protocol lets through: mostly of the right types, so that it
// reaches the rules, but with any values, on any object.
class Vandal : public online::RoomClient {
 public:
  using RoomClient::RoomClient;

  void Until(const std::string& report) {
    ASSERT_TRUE(online::RepeatUntil([&] { Update(); }, [&] { return Heard(report); })) << report;
  }

  void Misbehave() {
    const int choice = Pick({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4});
    if (choice == 0) SendCall();
    if (choice == 1) SendState();
    if (choice == 2) SetPlayerProperty();
    if (choice == 3) SetRoomProperty();
    if (choice == 4) ReplaceObject();
    Update();
  }

 private:
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[random_() % choices.size()];
  }
  int AnyPlayer() { return session.Players()[random_() % session.Players().size()].id; }
  int AnyInt() {
    return Pick({0, 1, 2, 3, 4, 14, -1, 27, 255, INT32_MIN, INT32_MAX, AnyPlayer(), Id(), AnyView()});
  }
  float AnyFloat() { return Pick({0.f, 1.f, 3.f, -5.f, 30.f, 1e-30f, 1e9f, 3e38f, -3e38f}); }
  Vec3 AnyPoint() {
    return Pick({Vec3(0, 1, 2), Vec3(AnyFloat()), Vec3(AnyFloat(), AnyFloat(), AnyFloat())});
  }
  engine::Quat AnyTurn() { return {AnyFloat(), AnyFloat(), 0, AnyFloat()}; }
  int AnyView() {
    return Pick({1, 2, 3, OwnView(), OwnView(), OwnView(1), AnyPlayer() * int(protocol::kViewsPerPlayer)});
  }
  std::string AnyText() {
    return Pick<std::string>({"", "Head", "Torso", "Cement", "M4A1", "AWP", "Knife", "DigiGrenade",
                              "SmokeGrenade", "<b><color=", "%n{}", "../../etc/passwd", kPlayerTemplate,
                              "Registration", "Prefabs/FullBodyWeaponPrefabs/Gun_FullBody/AK47",
                              "Prefabs/FullBodyWeaponPrefabs/Knife_FullBody/Knife", std::string(100, 'W')});
  }

  Value AnyOf(char type) {
    if (random_() % 12 == 0) type = kTypes[random_() % kTypes.size()];
    switch (type) {
      case 't':
        return AnyText();
      case 'v':
        return AnyPoint();
      case 'q':
        return AnyTurn();
      case 'f':
        return AnyFloat();
      case 'i':
        return AnyInt();
      case 'b':
        return random_() % 2 == 0;
      case 'y':
        return static_cast<uint8_t>(AnyInt());
      default:
        return Pick({0.0, -1e300, 1e300, session.Time()});
    }
  }

  std::string AnyLoadout() {
    std::string weapons;
    for (int left = Pick({0, 1, 4, 4, 4, 6}); left > 0; --left) {
      weapons +=
          fmt::format(R"({{"WeaponPath":"{}","WeaponCategory":{},"WeaponType":{},"WeaponTexturePath":"{}",)"
                      R"("ScopePath":"{}","IsScopeAvailable":true,"IsSilencerAvailable":true}}{})",
                      AnyText(), AnyInt(), AnyInt(), AnyText(), AnyText(), left > 1 ? "," : "");
    }
    return fmt::format(
        R"({{"RPCWeapon":[{}],"Health":{},"ArmorHealth":{},"GrenadeCount":{},"CharacterType":{},)"
        R"("MaskType":{},"JacketType":{},"HeadDamageResistancePercentage":{}}})",
        weapons, AnyInt(), AnyInt(), AnyInt(), AnyInt(), AnyInt(), AnyInt(), AnyFloat());
  }

  std::string AnyInfo() {
    return fmt::format(R"({{"name":"{}","level":{},"score":{},"kills":{},"deaths":{},"team":{},"isAlive":{},)"
                       R"("killSignId":{},"playerId":{},"rankId":{}}})",
                       AnyText(), AnyInt(), AnyInt(), AnyInt(), AnyInt(), random_() % 5, random_() % 3 > 0,
                       AnyInt(), AnyInt(), AnyInt());
  }

  void SendCall() {
    const auto& [name, types] = kCalls[random_() % std::size(kCalls)];
    Values arguments;
    for (const char type : types) arguments.push_back(AnyOf(type));
    if (random_() % 12 == 0) arguments.resize(random_() % 9, AnyInt());
    session.SendCall(
        AnyView(), online::RoomView::NameId(name), arguments,
        Pick({online::Target::All, online::Target::AllThroughServer, online::Target::AllBuffered}));
  }

  void SendState() {
    std::string bytes(random_() % 60, 0);
    for (char& byte : bytes) byte = static_cast<char>(Pick({0u, 1u, 255u, unsigned(random_())}));
    session.SendState(OwnView(Pick({0, 1})), bytes, random_() % 2);
  }

  void SetPlayerProperty() {
    const auto [key, value] = Pick<std::pair<const char*, Value>>(
        {{"PW", AnyLoadout()}, {"PLI", AnyInfo()}, {"PT", AnyOf('y')}, {"PCH", AnyOf('i')}});
    session.SetPlayerProperties({{key, random_() % 6 ? value : AnyOf('t')}});
    if (random_() % 8 == 0) session.SetPlayerName(AnyText());
  }

  // A master may write whatever it likes: as one, the vandal keeps to the first few keys and plain writes.
  // Any other member tries every key in every way.
  void SetRoomProperty() {
    const auto& [key, type] = kRoomKeys[random_() % (session.IsMaster() ? kWrittenByGame : kRoomKeys.size())];
    const Value value = AnyOf(type);
    if (session.IsMaster()) return session.SetRoomProperties({{key, value}});
    const int way = Pick({0, 0, 1, 2});
    if (way == 0) session.SetRoomProperties({{key, value}});
    if (way == 1) session.SetRoomPropertiesIf({{key, value}}, {{key, session.Room().properties.At(key)}});
    if (way == 2) session.AddToRoomProperty(key, Pick({1, 1, -1, 2, INT32_MAX}));
  }

  void ReplaceObject() {
    const int number = Pick({0, 1});
    if (std::exchange(exists_[number], true)) session.RemoveObject(OwnView(number));
    session.CreateObject({OwnView(number), random_() % 5 ? kPlayerTemplate : AnyText(), AnyPoint(), AnyTurn(),
                          Values(random_() % 3, AnyOf('y'))});
  }

  std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};  // --gtest_random_seed varies it
  bool exists_[2] = {};
};

struct Setting {
  uint8_t mode;
  bool asMaster;
};

constexpr int kRunning = 1, kOver = 2;
constexpr double kRoundSeconds = 6;
// How far the clocks of two clients may differ, and how late a client may notice that its round is over.
constexpr double kClockError = 0.25, kLate = 1;

// What an honest player sees of the rounds: each keeps its start and runs its length on the shared clock.
class RoundWatch {
 public:
  // A vandal who is the master may start and end rounds as it likes; then the watch only looks.
  RoundWatch(const online::Session& clock, bool judges) : clock_(clock), judges_(judges) {}

  // One move; the world is seen between the two readings of the clock.
  driver::World Move(Soldier& soldier, const std::string& side) {
    const double before = clock_.Time();
    driver::World world = Skirmish(soldier, {side});
    Note(world, before, clock_.Time());
    return world;
  }

  std::set<double> ended;  // the rounds by their start

 private:
  void Note(const driver::World& world, double before, double after) {
    if (!judges_) return;
    if (world.state == kRunning) {
      EXPECT_GT(after - world.round, -kClockError) << "a round that has not begun";
      EXPECT_LT(before - world.round, kRoundSeconds + kLate) << "a round past its end";
      if (last_.state == kRunning && world.round != last_.round) {
        EXPECT_GE(world.round - last_.round, kRoundSeconds) << "a round that started again";
      }
    }
    if (world.state == kOver && last_.state != kOver) {
      EXPECT_GT(after - world.round, kRoundSeconds - kClockError) << "a round cut short";
      ended.insert(world.round);
    }
    last_ = world;
  }

  const online::Session& clock_;
  bool judges_;
  driver::World last_;
};

// The results that one player is shown of each round, by the round's start, as a line.
class ResultsWatch {
 public:
  void Note(const driver::World& world) {
    if (world.state == kRunning) playing_ = world.round;
    // They stay as they were shown until the next round, while the room's round start may have moved on.
    if (world.results && playing_) results.try_emplace(*playing_, Describe(*world.results));
  }
  // The rounds whose results both were shown alike.
  int AlikeIn(const ResultsWatch& other) const {
    return static_cast<int>(std::ranges::count_if(results, [&](const auto& round) {
      const auto found = other.results.find(round.first);
      return found != other.results.end() && found->second == round.second;
    }));
  }

  std::map<double, std::string> results;

 private:
  std::optional<double> playing_;
};

class HostileMember : public testing::TestWithParam<Setting> {};

TEST_P(HostileMember, CrashesAndStallsNobody) {
  const support::Server server;
  const ClientOptions options{
      .arguments = {"--round-seconds", fmt::format("{}", kRoundSeconds), "--restart-seconds", "3"}};
  Soldier ada(server, options), bob(server, options);
  ReachHome(ada, "Ada");
  ReachHome(bob, "Bob");

  Vandal vandal(server.roomPort);
  vandal.session.Connect("eu", "107");
  vandal.Until("lobby");
  if (!GetParam().asMaster) CreateRoom(ada, {.mode = GetParam().mode ? Mode::TeamFlag : Mode::DeathMatch});
  vandal.session.JoinOrCreateRoom(RoomChoice().name,
                                  {.properties = {{"MI", "Terminal"}, {"GT", GetParam().mode}}});
  vandal.Until("joined");
  if (GetParam().asMaster) JoinByName(ada);
  JoinByName(bob);

  // Each move of the others takes a few frames, which keeps the vandal below the rate at which it is dropped.
  // Unless the vandal is the master, the others play two whole rounds and are shown the same results of each.
  const bool judged = !GetParam().asMaster;
  RoundWatch adaSees(vandal.session, judged), bobSees(vandal.session, judged);
  ResultsWatch adaShown, bobShown;
  const auto deadline = std::chrono::steady_clock::now() + support::kPatience;
  for (int move = 0; move < 120 || (judged && adaShown.AlikeIn(bobShown) < 2); ++move) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline)
        << adaShown.AlikeIn(bobShown) << " rounds ended alike";
    adaShown.Note(adaSees.Move(ada, "team-good"));
    bobShown.Note(bobSees.Move(bob, "team-bad"));
    for (int deed = 0; deed < 12; ++deed) {
      ASSERT_TRUE(vandal.session.InRoom()) << "the server dropped it at move " << move;
      vandal.Misbehave();
    }
  }
  if (judged) {
    for (const auto& [round, shown] : adaShown.results) {
      const auto other = bobShown.results.find(round);
      if (other != bobShown.results.end()) {
        EXPECT_EQ(shown, other->second) << "the results differ";
      }
    }
  }
  vandal.session.Disconnect();
  FindTheWayHome(ada);
  FindTheWayHome(bob);
}

INSTANTIATE_TEST_SUITE_P(, HostileMember,
                         testing::Values(Setting{0, false}, Setting{1, false}, Setting{1, true}));

// Members who are not the master, from one other address. They join again and again, all at once; or they
// join once and then write their tables as often as their allowance of bytes lets them.
const support::ChurnOptions kMembers[] = {
    {.connections = 30, .joins = 40, .tableBytes = 3'500},
    {.connections = 30, .joins = 1, .tableBytes = 3'500, .writes = 100, .perSecond = 9},
};

class HostileMembers : public testing::TestWithParam<support::ChurnOptions> {};

TEST_P(HostileMembers, DropNobodyOnALine40MsAway) {
  using namespace std::chrono_literals;
  const support::Server server;
  const support::BadLine adaLine(server.roomPort, {.delay = 40ms}), bobLine(server.roomPort, {.delay = 40ms});
  const auto on = [](const support::BadLine& line) {
    return ClientOptions{
        .arguments = {"--rooms", line.Address(), "--round-seconds", "6", "--restart-seconds", "3"}};
  };
  FightThroughChurn(server, {on(adaLine), on(bobLine)}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, HostileMembers, testing::ValuesIn(kMembers));

}  // namespace
}  // namespace playtest
