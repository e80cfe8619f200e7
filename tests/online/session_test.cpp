/*
 * Tests Session and ChatClient against a real RoomServer over local sockets, without an engine or
 * scene. Clients are kept in one list, and Until updates them all in turn on the test's thread
 * until a condition holds. InLobby and InRoom bring a client to a known state, Settle proves that
 * all its earlier messages have arrived, and the clients' logs are then compared line by line.
 * Player ids follow the order of entry, so the order in which a test calls InRoom decides the ids
 * and the first master in its expected lines.
 */
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <list>
#include <set>

#include "online/chat/chat_client.h"
#include "online/room_client.h"
#include "server/rooms/room_server.h"
#include "support/bad_line.h"
#include "support/chat_flood.h"
#include "support/room_churn.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Below the first player's block of views, which starts at 64, so it belongs to the scene.
constexpr int kSceneView = 5;
// Names of calls in the tests stay far below this, so a mark from Settle cannot be mistaken for
// one of them.
constexpr int kFirstMark = 10'000;

class SessionTest : public testing::Test {
 protected:
  [[nodiscard]] bool Until(const std::function<bool()>& holds) {
    return RepeatUntil([&] { std::ranges::for_each(clients, &RoomClient::Update); }, holds);
  }

  // A line already in the log ends the wait at once, without an update. To wait for a second
  // occurrence, clear the log first or test its end.
  void Await(const RoomClient& client, std::string_view line) {
    if (!Until([&] { return client.Heard(line); })) {
      throw std::runtime_error(
          fmt::format("never heard \"{}\", only: {}", line, fmt::join(client.log, "; ")));
    }
  }

  RoomClient& InLobby(std::string_view region = "eu", std::string_view version = "1") {
    RoomClient& client = clients.emplace_back(port);
    client.session.Connect(region, version);
    Await(client, "lobby");
    // Drops "connected" and "lobby", so that a log begins with what the test itself brings about.
    client.log.clear();
    return client;
  }

  // The first to enter a room creates it, with these options, and is its master; for later ones
  // the options have no effect on the room that exists.
  RoomClient& InRoom(std::string_view name = "arena", const RoomOptions& options = {}) {
    RoomClient& client = InLobby();
    client.session.JoinOrCreateRoom(name, options);
    Await(client, "joined");
    return client;
  }

  // Returns once all that `sender` has sent so far has reached the rest of its room. It leaves nothing
  // behind, and any member may send it.
  void Settle(RoomClient& sender) {
    const int name = kFirstMark + ++marks;
    // Must match the line that RoomClient notes, letter for letter, such as "call 10001 on 5 from
    // 1 master".
    const std::string report = fmt::format("call {} on {} from {}{}", name, kSceneView, sender.Id(),
                                           sender.session.IsMaster() ? " master" : "");
    // Sent through the server so that the sender, too, hears it in its place among the other
    // messages.
    sender.session.SendCall(kSceneView, name, {}, Target::AllThroughServer);
    for (RoomClient& client : clients) {
      // Clients elsewhere, or in no room, would never hear the mark, and waiting for them would
      // fail the test.
      if (client.session.Room().name != sender.session.Room().name) continue;
      Await(client, report);
      // Taken out again so that the marks do not show in the logs that tests compare.
      std::erase(client.log, report);
    }
  }

  void ClearLogs() {
    // The newest client's mark comes after the news of its own entry, so that news is in all the
    // logs before they are emptied.
    Settle(clients.back());
    for (RoomClient& client : clients) client.log.clear();
  }

  // Optional so that a test can end the server and start another. The port is fixed up front,
  // which lets the second one take the same address. It must be declared before `port`, which
  // reads it.
  std::optional<server::RoomServer> server{std::in_place, "127.0.0.1", support::ReservePort()};
  int port = server->Port();
  // A list, since tests hold references to clients while others are added. Declared after the
  // server, the clients are destroyed before it.
  std::list<RoomClient> clients;
  int marks = 0;
};

TEST_F(SessionTest, ReportsEachStepOfAVisitInOrder) {
  RoomClient& client = clients.emplace_back(port);
  Session& session = client.session;
  // Not connected yet, so this yields the first line of the expected log.
  session.JoinRoom("too early");
  session.Connect("jp", "1");
  Await(client, "lobby");
  EXPECT_EQ(session.Region(), "jp");

  // Set outside a room, the property must go along into the next one; leaving that room then
  // clears it.
  session.SetPlayerProperties({{"before", 1}});
  session.JoinOrCreateRoom("arena", {});
  // The name changes while the join is under way, and must still be the one shown on entry.
  session.SetPlayerName("Named on the way");
  Await(client, "joined");
  EXPECT_EQ(session.Players().at(0).name, "Named on the way");
  EXPECT_EQ(session.Players().at(0).properties.Get<int>("before"), 1);

  session.LeaveRoom();
  EXPECT_TRUE(session.LocalPlayer().properties.Empty());
  // "lobby" is in the log from the first visit, so only the last line can tell of the return.
  ASSERT_TRUE(
      Until([&] { return session.State() == ConnectionState::InLobby && client.log.back() == "lobby"; }));
  EXPECT_THAT(session.RoomList(), IsEmpty());

  session.Disconnect();
  // The state changes at once, but the report waits for an update, which Await then gives.
  EXPECT_FALSE(session.IsConnected() || client.Heard("disconnected"));
  Await(client, "disconnected");
  EXPECT_THAT(client.log, ElementsAre("join failed: not connected", "connected", "lobby", "joined", "left",
                                      "connected", "lobby", "disconnected"));
}

TEST_F(SessionTest, ReportsAServerThatEndsAndOneThatIsNotThere) {
  RoomClient& client = InLobby();
  server.reset();
  Await(client, "disconnected");
  client.session.Connect("eu", "1");
  // Two lines come from the server's end and two from the attempt to reach it again, so four mean
  // that both are over.
  ASSERT_TRUE(Until([&] { return client.log.size() == 4; }));
  EXPECT_THAT(client.log, ElementsAre("lost", "disconnected", "failed to connect", "disconnected"));
}

TEST_F(SessionTest, TheBestRegionIsTheNearestAndOfEqualsTheFirst) {
  // The main address lies behind a delay of 3 s, while both regions lead straight to the server
  // and are equally near. The first listed must win.
  const support::BadLine far(port, {.delay = 3s});
  RoomClient& client = clients.emplace_back(far.Port());
  client.session.addresses.byRegion = {{"jp", {"127.0.0.1", port}}, {"sa", {"127.0.0.1", port}}};
  client.session.ConnectToBestRegion("1");
  Await(client, "lobby");
  EXPECT_EQ(client.session.Region(), "jp");
}

TEST_F(SessionTest, TheLobbyListsOnlyVisibleRoomsOfItsRegionAndVersion) {
  RoomClient& watcher = InLobby();
  InRoom("hidden", {.visible = false});
  // Of the two properties "map" alone is a lobby key, so "secret" must be missing from the
  // listing.
  RoomClient& host =
      InRoom("shown", {.maxPlayers = 4, .properties = {{"map", "a"}, {"secret", 1}}, .lobbyKeys = {"map"}});
  // A second player in the same room, which makes the listed count 2.
  InRoom("shown");
  host.session.SetRoomProperties({{"map", "b"}});

  const auto& list = watcher.session.RoomList();
  const Properties listed{{"map", "b"}};
  ASSERT_TRUE(Until([&] { return !list.empty() && list.back().properties == listed; }));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(std::tuple(list[0].name, list[0].playerCount, list[0].maxPlayers), std::tuple("shown", 2, 4));
  EXPECT_THAT(InLobby("us", "1").session.RoomList(), IsEmpty());
  EXPECT_THAT(InLobby("eu", "2").session.RoomList(), IsEmpty());

  // Removing every client that is in a room leaves the rooms empty, so they must vanish from the
  // list of the watcher, who stays in the lobby.
  clients.remove_if([](const RoomClient& client) { return client.session.InRoom(); });
  EXPECT_TRUE(Until([&] { return list.empty(); }));
}

// Sixty-four rooms from two other addresses rewrite a listing near the largest four times a second, some 180
// kB/s were it all sent to every watcher. A watcher takes in its share, and an honest room's news before a
// few seconds' worth of that share, however long they take to come.
TEST_F(SessionTest, AFloodOfListingsKeepsToAWatchersShareAndLetsAnHonestRoomThrough) {
  using Time = std::chrono::steady_clock;
  // The watcher enters before the flood starts, so it is sent listings from the beginning.
  RoomClient& watcher = InLobby();
  const auto flood = [](const char* from, const char* room) {
    // At four writes a second a million last for days, so the flood goes on throughout the test.
    return support::ChurnOptions{.from = from,
                                 .version = "1",
                                 .room = room,
                                 .orCreate = true,
                                 .joins = 1,
                                 .tableBytes = 680,
                                 .writes = 1'000'000,
                                 .perSecond = 4,
                                 .listed = true};
  };
  const support::RoomChurn first(port, flood("127.0.0.2", "a")), second(port, flood("127.0.0.3", "b"));
  const auto written = [&] { return first.Counts().written + second.Counts().written; };
  // 64 rooms times 4 writes is about one second of the full flood, so measuring starts when it is
  // under way.
  ASSERT_TRUE(Until([&] { return written() >= 64 * 4; }));
  const std::uint64_t bytesBefore = watcher.session.Traffic().bytesIn;
  const Time::time_point start = Time::now();
  const int writtenBefore = written();

  const auto& list = watcher.session.RoomList();
  const auto shows = [&](const char* map) {
    // `map` is captured by value because the returned predicate outlives this call.
    return [&list, map] {
      return std::ranges::any_of(list, [&](const RoomInfo& room) {
        return room.name == "honest" && room.properties == Properties{{"map", map}};
      });
    };
  };
  const auto secondsSince = [](Time::time_point moment) {
    return std::chrono::duration<double>(Time::now() - moment).count();
  };
  const auto bytesSince = [&](std::uint64_t before) {
    return static_cast<double>(watcher.session.Traffic().bytesIn - before);
  };
  // The bound is in bytes, five seconds' worth of the share, and so does not depend on how fast
  // the machine runs.
  constexpr double kFewSeconds = 5 * server::kListingBytesPerSecond;
  RoomClient& host = InRoom("honest", {.properties = {{"map", "a"}}, .lobbyKeys = {"map"}});
  // Read after the host has joined, so the count covers the time from then until the watcher sees
  // the room.
  const std::uint64_t made = watcher.session.Traffic().bytesIn;
  ASSERT_TRUE(Until(shows("a")));
  EXPECT_LT(bytesSince(made), kFewSeconds);
  const std::uint64_t changed = watcher.session.Traffic().bytesIn;
  host.session.SetRoomProperties({{"map", "b"}});
  ASSERT_TRUE(Until(shows("b")));
  EXPECT_LT(bytesSince(changed), kFewSeconds);

  // Some ten seconds of the flood, counted in its writes.
  ASSERT_TRUE(Until([&] { return written() >= writtenBefore + 64 * 4 * 10; }));
  // Averaged over the whole run since the flood got going, with the honest room's news included.
  const double rate =
      static_cast<double>(watcher.session.Traffic().bytesIn - bytesBefore) / secondsSince(start);
  // Half as much again as the share is allowed, which leaves room for traffic other than listings
  // and for bursts.
  EXPECT_LT(rate, 1.5 * server::kListingBytesPerSecond);
  EXPECT_TRUE(watcher.session.IsConnected());
}

TEST_F(SessionTest, JoinsFindOnlyRoomsThatFitAndHaveSpace) {
  const auto onMap = [](const char* map, RoomOptions options) {
    options.properties = {{"map", map}};
    options.lobbyKeys = {"map"};
    return options;
  };
  // Each of these clients stays in its room, so "full" is at 1 of 1 and none of the rooms is
  // empty.
  InRoom("full", onMap("a", {.maxPlayers = 1}));
  InRoom("closed", onMap("a", {.open = false}));
  InRoom("hidden", onMap("a", {.visible = false}));
  InRoom("free", onMap("b", {}));

  // `room` is left empty where the join must fail. Map "a" has three rooms, but one is full, one
  // closed and one hidden, so a random join finds none; without a filter "free" alone remains. A
  // hidden room can still be joined by its name, and names are sensitive to case.
  const struct {
    std::function<void(Session&)> join;
    std::string answer, room;
  } cases[] = {
      {[](Session& s) { s.JoinRoom("full"); }, "join failed: full"},
      {[](Session& s) { s.JoinOrCreateRoom("full", {}); }, "join failed: full"},
      {[](Session& s) { s.JoinRoom("closed"); }, "join failed: closed"},
      {[](Session& s) { s.JoinRoom("Free"); }, "join failed: not found"},
      {[](Session& s) { s.JoinOrCreateRoom(std::string(500, 'x'), {}); }, "join failed: refused"},
      {[](Session& s) {
         s.JoinRandomRoom({{"map", "a"}});
       },
       "no match"},
      {[](Session& s) {
         s.JoinRandomRoom({{"map", "b"}});
       },
       "joined", "free"},
      {[](Session& s) { s.JoinRandomRoom(); }, "joined", "free"},
      {[](Session& s) { s.JoinRoom("hidden"); }, "joined", "hidden"},
  };
  for (const auto& [join, answer, room] : cases) {
    RoomClient& client = InLobby();
    join(client.session);
    Await(client, answer);
    EXPECT_EQ(client.session.Room().name, room);
    EXPECT_EQ(client.session.State(), room.empty() ? ConnectionState::InLobby : ConnectionState::InRoom);
    // The log was cleared in InLobby, so "lobby" here would mean that a failed join had sent the
    // client out and in again.
    EXPECT_FALSE(client.Heard("lobby"));
  }
}

TEST_F(SessionTest, ALateJoinerGetsPropertiesThenObjectsThenBufferedCalls) {
  RoomClient& master = InRoom();
  RoomClient& leaver = InRoom();
  // One value of each type, so that a late joiner's copy shows whether each survives the way there
  // and back.
  const Properties everyType{{"bool", true},
                             {"byte", std::uint8_t{200}},
                             {"int", -7},
                             {"float", 0.5f},
                             {"double", 1e-9},
                             {"text", "é"},
                             {"vector", glm::vec3(1, 2, 3)},
                             {"rotation", glm::quat(0, 0, 1, 0)}};
  // Calls named 9 are those that must not reach the late joiner. This one is buffered and then
  // cleared along with its view.
  master.session.SendCall(kSceneView + 1, 9, {}, Target::AllBuffered);
  master.session.ClearBufferedCalls(kSceneView + 1);
  master.session.SendCall(kSceneView, 1, {}, Target::AllBuffered);
  // View 65 is created before 64, so the replay shows the order of creation and not of numbers.
  master.session.CreateObject({master.OwnView(1), "first"});
  master.session.CreateObject({master.OwnView(0), "second"});
  master.session.CreateObject({master.OwnView(2), "removed"});
  master.session.SendCall(master.OwnView(2), 9, {}, Target::AllBuffered);
  // The buffered call on this view must go with the object.
  master.session.RemoveObject(master.OwnView(2));
  master.session.SendCall(master.OwnView(0), 2, {}, Target::AllThroughServerBuffered);
  // Not buffered, so a late joiner must not get it.
  master.session.SendCall(master.OwnView(0), 9, {}, Target::All);
  master.session.SendState(master.OwnView(0), "at rest", true);
  master.session.SetPlayerProperties(everyType);
  // Makes sure that the master's calls 1 and 2 reach the server before the leaver's call 3, on
  // which the expected order rests.
  Settle(master);
  leaver.session.CreateObject({leaver.OwnView(), "goes with its owner"});
  leaver.session.SendCall(leaver.OwnView(), 9, {}, Target::AllBuffered);
  // A call on the scene's view outlives its sender, while the leaver's object and the call on it
  // go.
  leaver.session.SendCall(kSceneView, 3, {}, Target::AllBuffered);
  leaver.session.Disconnect();
  Await(master, "player 2 left");

  RoomClient& late = InRoom();
  EXPECT_EQ(late.session.FindPlayer(1)->properties, everyType);
  EXPECT_EQ(late.session.Room().properties, master.session.Room().properties);
  Settle(late);
  EXPECT_THAT(late.log, ElementsAre("joined", "created 65 first", "created 64 second",
                                    "call 1 on 5 from 1 master replayed",
                                    "call 2 on 64 from 1 master replayed", "call 3 on 5 from 2 replayed"));
  EXPECT_EQ(late.states[64], "at rest");
}

TEST_F(SessionTest, CallsThroughTheServerRunInOneOrderEverywhere) {
  for (int i = 0; i < 5; ++i) InRoom();
  ClearLogs();
  for (int round = 0; round < 40; ++round) {
    // Each client sends once per round and is updated straight away, so the calls of all five mix
    // on their way to the server.
    for (RoomClient& client : clients) {
      client.session.SendCall(kSceneView, round, {}, Target::AllThroughServer);
      client.Update();
    }
  }
  for (RoomClient& client : clients) Settle(client);
  // 5 clients times 40 rounds make 200 calls, the clients' own included.
  EXPECT_EQ(clients.front().log.size(), 200);
  for (const RoomClient& client : clients) EXPECT_EQ(client.log, clients.front().log);
}

TEST_F(SessionTest, AllAgreeOnTheNextMasterWhetherTheLastLeftOrWasKilled) {
  // The child must not inherit a server's thread.
  server.reset();
  const pid_t child = fork();
  if (child == 0) {
    // Has the system kill the child if the test's process dies first; its loop would otherwise run
    // for ever.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (RoomClient doomed(port);; std::this_thread::sleep_for(5ms)) {
      // Repeated each round because the server starts only after the fork, so a first attempt can
      // fail.
      doomed.session.Connect("eu", "1");
      if (doomed.session.State() == ConnectionState::InLobby) doomed.session.JoinOrCreateRoom("arena", {});
      doomed.Update();
    }
  }
  server.emplace("127.0.0.1", port);
  RoomClient& second = InLobby();
  // A listed room means that the child is in it as player 1, so the clients that follow become 2,
  // 3 and 4.
  ASSERT_TRUE(Until([&] { return !second.session.RoomList().empty(); }));
  second.session.JoinRoom("arena");
  Await(second, "joined");
  RoomClient& third = InRoom();
  RoomClient& fourth = InRoom();
  ClearLogs();

  // A killed process cannot take its leave, so the server has to notice its silence. Player 2 then
  // leaves properly, and the mastership must pass on the same way both times.
  kill(child, SIGKILL);
  // Collects the ended child, which would otherwise stay behind as a zombie.
  waitpid(child, nullptr, 0);
  Await(second, "master 2");
  EXPECT_TRUE(second.session.IsMaster());
  second.session.LeaveRoom();
  for (RoomClient* client : {&third, &fourth}) {
    Await(*client, "master 3");
    EXPECT_THAT(client->log, ElementsAre("player 1 left", "master 2", "player 2 left", "master 3"));
    EXPECT_EQ(client->session.IsMaster(), client == &third);
  }
}

TEST_F(SessionTest, AnOwnWriteShowsAtOnceAndIsNotUndoneByOlderEchoes) {
  RoomClient& client = InRoom();
  Session& session = client.session;
  const auto value = [&](const char* key) { return session.Room().properties.Get<double>(key); };
  session.SetRoomProperties({{"x", 1.0}});
  // Sends the 1 before the 2 is set, so that its echo comes back when the local value is already
  // newer.
  session.Flush();
  session.SetRoomProperties({{"x", 2.0}});
  // Value() stands for a key that must be absent. Both conditions hold, so this write is accepted;
  // the next one expects x to be 1 and is refused.
  session.SetRoomPropertiesIf({{"accepted", 1.0}}, {{"x", 2.0}, {"accepted", Value()}});
  session.SetRoomPropertiesIf({{"stale", 1.0}}, {{"x", 1.0}});
  session.SetRoomProperties({{"unsound", NAN}});
  // Too large to be accepted. It shows here at first, and its removal tells that the server's
  // answers to all the earlier writes are in.
  session.SetRoomProperties({{"huge", std::string(20'000, 'x')}});
  EXPECT_FALSE(value("accepted") || client.Heard("room set x"));

  ASSERT_TRUE(RepeatUntil(
      [&] {
        // Checked after every single delivery, which Until would not allow, as Update delivers
        // everything in one go.
        session.Receive();
        while (session.DeliverNext()) EXPECT_EQ(value("x"), 2.0);
        session.Flush();
      },
      [&] { return !session.Room().properties.Has("huge"); }));
  EXPECT_EQ(session.Room().properties, (Properties{{"x", 2.0}, {"accepted", 1.0}}));
  // The two writes of x and the accepted one are reported; those refused leave no line.
  EXPECT_THAT(client.log, ElementsAre("joined", "room set x", "room set x", "room set accepted"));
}

// Each of nine bad players dies twice at once in a running round of team elimination, and the master
// scores five of its own, so every raise but the first meets a copy that another has just made stale.
TEST_F(SessionTest, RaisesFromTenClientsAtOnceLoseNothing) {
  RoomClient& master = InRoom();
  master.session.SetRoomProperties(
      {{protocol::kMode, static_cast<std::uint8_t>(protocol::kTeamElimination)},
       {protocol::kRoundState, static_cast<std::uint8_t>(protocol::kRoundRuns)}});
  // The round's properties must be with the server before the others enter.
  Settle(master);
  for (int i = 0; i < 9; ++i) {
    InRoom().session.SetPlayerProperties({{protocol::kSide, static_cast<std::uint8_t>(protocol::kBadSide)}});
  }
  // Once each has settled, every client has seen all entries and sides, and the raises start from
  // the same copy of the room.
  for (RoomClient& client : clients) Settle(client);
  for (RoomClient& client : clients) {
    const int deaths = client.session.IsMaster() ? 5 : static_cast<int>(protocol::kRaisesInHand);
    for (int i = 0; i < deaths; ++i) client.session.AddToRoomProperty(protocol::kGoodSideScore, 1);
  }
  // With two raises from each of the nine bad players this is 5 + 9 * 2 = 23.
  constexpr int kRaises = 5 + 9 * static_cast<int>(protocol::kRaisesInHand);
  const std::string report = fmt::format("room set {}", protocol::kGoodSideScore);
  for (RoomClient& client : clients) {
    // Counts the reports and not just the score, so each raise must have been accepted and heard
    // on its own.
    ASSERT_TRUE(Until([&] { return std::ranges::count(client.log, report) >= kRaises; }));
    EXPECT_EQ(client.session.Room().properties.Get<int>(protocol::kGoodSideScore), kRaises);
  }
}

TEST_F(SessionTest, NobodyActsForAnotherPlayerOrForTheMaster) {
  RoomClient& master = InRoom();
  RoomClient& forger = InRoom();
  master.session.CreateObject({master.OwnView(), "real"});
  master.session.SendCall(kSceneView, 1, {}, Target::AllBuffered);
  Settle(master);

  // The forger is player 2 and tries, in turn, to create, remove, update and clear what belongs to
  // player 1 or to the scene.
  forger.session.CreateObject({master.OwnView(1), "forged"});
  forger.session.CreateObject({kSceneView, "forged"});
  forger.session.RemoveObject(master.OwnView());
  forger.session.SendState(master.OwnView(), "forged", true);
  forger.session.SendState(kSceneView, "forged", true);
  forger.session.ClearBufferedCalls(kSceneView);
  // An infinite argument must be refused, although the call itself would be allowed.
  forger.session.SendCall(kSceneView, 2, {INFINITY}, Target::AllBuffered);
  // The server does pass on a call to another player's view; whether it runs is for the receiving
  // view to decide by its declared sender.
  forger.session.SendCall(master.OwnView(), 3, {}, Target::AllBuffered);
  Settle(forger);

  RoomClient& witness = InRoom();
  Settle(witness);
  // Call 1 is still replayed, so the forger's clearing had no effect.
  EXPECT_THAT(witness.log, ElementsAre("joined", "created 64 real", "call 1 on 5 from 1 master replayed",
                                       "call 3 on 64 from 2 replayed"));
  // The master sent no state, so any state found here would be a forged one.
  EXPECT_THAT(witness.states, IsEmpty());
}

TEST_F(SessionTest, AFlooderIsDroppedAndTheOthersPlayOn) {
  RoomClient& player = InRoom();
  RoomClient& flooder = InRoom();
  ASSERT_TRUE(Until([&] {
    for (int i = 0; i < 200; ++i) flooder.session.SendCall(kSceneView, 1, {}, Target::All);
    return player.Heard("player 2 left");
  }));
  Await(flooder, "lost");
  // Shows that the room still carries calls; the flooder is no longer in it and is passed over.
  Settle(player);
}

TEST_F(SessionTest, OnABadLineEveryCallArrivesOnceInOrderAndTheClocksAgree) {
  RoomClient& near = InRoom();
  support::BadLine line(port, {.delay = 95ms, .jitter = 10ms});
  // Clients made from here on go through the bad line, while `near` keeps its direct connection
  // for comparison.
  port = line.Port();
  RoomClient& sender = InRoom();
  RoomClient& receiver = InRoom();
  // Loss starts after both have joined, so that it bears on the calls and not on the entry.
  line.SetLoss(0.2);
  ClearLogs();

  std::vector<std::string> expected;
  ASSERT_TRUE(Until([&] {
    const int name = static_cast<int>(expected.size());
    if (name < 400) {
      // Alternates between the two ways of sending, since the order must hold across both and not
      // just within each.
      sender.session.SendCall(kSceneView, name, {}, name % 2 ? Target::All : Target::AllThroughServer);
      expected.push_back(fmt::format("call {} on 5 from 2", name));
    }
    return receiver.log.size() >= 400;
  }));
  // The mark comes after all the calls, so a late duplicate would be in the log before the
  // comparison.
  Settle(sender);
  EXPECT_THAT(receiver.log, ElementsAreArray(expected));

  const auto agrees = [&](RoomClient& far) {
    // The bound of 25 ms is well below the 95 ms that a message takes one way, so the clock must
    // allow for the delay.
    return std::abs(far.session.Time() - near.session.Time()) < 0.025;
  };
  EXPECT_TRUE(Until([&] { return agrees(sender) && agrees(receiver); }));
  // Twice the delay of 95 ms, the least that a round trip can take.
  EXPECT_GE(receiver.session.PingMs(), 190);
}

// A second each way and one datagram in twenty lost: acknowledgements come late and some never, and what is
// sent again waits twice the round trip, yet the server does not take the player for one that acknowledges
// nothing.
TEST_F(SessionTest, OnASlowLossyLineAPlayerWhoIsSentCallsStays) {
  RoomClient& near = InRoom();
  support::BadLine line(port, {.loss = 0.05, .delay = 1000ms});
  port = line.Port();
  RoomClient& far = InRoom();
  ClearLogs();
  const auto heard = [&] {
    return std::ranges::count_if(far.log, [](const std::string& entry) { return entry.starts_with("call"); });
  };
  auto next = std::chrono::steady_clock::now();
  int sent = 0;
  ASSERT_TRUE(Until([&] {
    if (sent < 150 && std::chrono::steady_clock::now() >= next) {
      // Counts on from the planned moment and not from now, so a slow round is made up for: 150
      // calls take some 15 s.
      next += 100ms;
      near.session.SendCall(kSceneView, sent++, {}, Target::All);
    }
    // Stops on a lost connection too, so that the checks below name the cause instead of a
    // timeout.
    return heard() == 150 || far.Heard("lost");
  }));
  EXPECT_FALSE(far.Heard("lost"));
  EXPECT_FALSE(near.Heard("player 2 left"));
}

TEST_F(SessionTest, ABusyClientStaysConnectedButOneLongInTheBackgroundDoesNot) {
  RoomClient& watcher = InRoom();
  RoomClient& busy = InRoom();
  RoomClient& away = InRoom();
  busy.session.SetInBackground(true);
  away.session.backgroundTimeout = 11;  // longer than the server bears silence
  away.session.SetInBackground(true);

  // Updates the watcher alone, so neither of the other two gets a turn from the test, and what
  // keeps the busy one in the room does not depend on Update.
  ASSERT_TRUE(RepeatUntil([&] { watcher.Update(); }, [&] { return watcher.Heard("player 3 left"); }));
  away.session.SetInBackground(false);
  Await(away, "lost");
  Settle(busy);
  EXPECT_FALSE(watcher.Heard("player 2 left"));
}

TEST_F(SessionTest, ChatKeepsTheLastThirtyLinesForThoseOfTheSameVersion) {
  struct Chatter {
    ChatClient client;
    std::vector<std::string> lines;
  };
  // The callbacks hold references to their chatter, so it must not move when others are added.
  std::list<Chatter> chatters;
  const auto until = [&](const std::function<bool()>& holds) {
    EXPECT_TRUE(RepeatUntil(
        [&] {
          for (Chatter& chatter : chatters) chatter.client.Service();
        },
        holds));
  };
  const auto enter = [&](const char* version) -> Chatter& {
    Chatter& chatter = chatters.emplace_back();
    // Asks for up to 100 old lines, more than are kept, so the limit seen below is the server's.
    chatter.client.onConnected = [&chatter] { chatter.client.Subscribe("hall", 100); };
    chatter.client.onLines = [&chatter](const std::string&, const std::vector<std::string>& lines) {
      chatter.lines.insert(chatter.lines.end(), lines.begin(), lines.end());
    };
    chatter.client.Connect({"127.0.0.1", port}, "game", version);
    until([&] { return chatter.client.IsConnected(); });
    return chatter;
  };

  Chatter& stranger = enter("2");
  Chatter& talker = enter("1");
  talker.client.Publish("elsewhere", "unheard");
  // Longer than a line may be, so it must be dropped. The count of 33 holds just if neither this
  // nor the line on the other channel arrives.
  talker.client.Publish("hall", std::string(3000, 'x'));
  for (int i = 0; i < 33; ++i) talker.client.Publish("hall", std::to_string(i));
  until([&] { return talker.lines.size() == 33; });
  Chatter& late = enter("1");
  stranger.client.Publish("hall", "alone");
  until([&] { return !late.lines.empty() && !stranger.lines.empty(); });
  EXPECT_THAT(late.lines, ElementsAreArray(talker.lines.begin() + 3, talker.lines.end()));
  EXPECT_THAT(stranger.lines, ElementsAre("alone"));
}

// A stranger spends its burst of 40 lines of 2 kB, and then 64 connections from two other addresses say a
// line of 52 bytes twice a second, spread over the second. A chatter on an address of its own says a line of
// 115 bytes every 2 s, and is heard.
TEST_F(SessionTest, ChatHearsAnAddressWithinItsPartBesideAFloodFromOthers) {
  constexpr int kLines = 10;
  ChatClient reader, honest;
  std::set<std::string> heard;
  bool over = false;
  reader.onConnected = [&] {
    reader.Subscribe("Dunmere", 0);
    reader.Subscribe("over", 0);
  };
  reader.onLines = [&](const std::string& channel, const std::vector<std::string>& lines) {
    over |= channel == "over";
    for (const std::string& line : lines) {
      if (line.starts_with("honest")) heard.insert(line);
    }
  };
  reader.Connect({"127.0.0.1", port}, "game", "1");
  honest.Connect({"127.0.0.1", port}, "game", "1");
  const auto serve = [&] {
    reader.Service();
    honest.Service();
  };
  const auto cutOff = [&] { return !reader.IsConnected() || !honest.IsConnected(); };
  ASSERT_TRUE(RepeatUntil(serve, [&] { return reader.IsConnected() && honest.IsConnected(); }));

  const support::ChatFloodOptions hall{
      .application = "game", .version = "1", .channel = "Dunmere", .lasting = std::chrono::minutes(2)};
  // Both floods share application, version and channel with the honest chatter and differ in
  // address, size and pace.
  support::ChatFloodOptions burst = hall, small = hall;
  burst.from = {"127.0.0.2"};
  burst.connectionsPerAddress = 1;
  burst.line = std::string(protocol::kMaxChatLine, 's');
  small.from = {"127.0.0.3", "127.0.0.4"};
  small.line = std::string(52, 'f');
  small.burst = 0;
  const support::ChatFlood stranger(port, burst);
  ASSERT_TRUE(RepeatUntil(serve, [&] { return stranger.Counts().published >= 40; }));
  const support::ChatFlood flood(port, small);
  // Waits until all the flood's connections are in, so the honest lines meet it at full strength.
  ASSERT_TRUE(RepeatUntil(serve, [&] { return flood.Counts().greeted == 64; }));

  // The reader's line is ordered, so once the word on a quiet channel is in, so is every line said before it.
  int said = 0;
  auto next = std::chrono::steady_clock::now();
  ASSERT_TRUE(RepeatUntil(
      [&] {
        serve();
        if (said == kLines || std::chrono::steady_clock::now() < next) return;
        // Keeps to a fixed plan, so the ten lines are spread over some 18 s however long a round
        // takes.
        next += 2s;
        // The number makes each line different, as the set would count equal ones once.
        std::string line = fmt::format("honest {} ", ++said);
        line.resize(115, '.');
        honest.Publish("Dunmere", line);
        if (said == kLines) honest.Publish("over", "over");
      },
      [&] { return cutOff() || over; }));
  ASSERT_FALSE(cutOff());
  // No connection of the floods may have ended, or the honest lines would have had less to contend
  // with.
  EXPECT_EQ(flood.Counts().ended + stranger.Counts().ended, 0);
  // Compares in whole numbers: at least 9 of the 10 lines must be heard.
  EXPECT_GE(heard.size() * 10, kLines * 9) << heard.size() << " of " << kLines;
}

}  // namespace
}  // namespace online
