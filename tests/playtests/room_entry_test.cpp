/*
 * Brings players into rooms by each way the menu offers, and by the Welcome scene, and checks the
 * room reached and the energy spent. The web service and the rooms run as two servers, so a test
 * can freeze one while the other still answers. That opens the moments in which a player taps
 * twice, closes a popup or cancels before the reply is there. A new account has 10 energy, from
 * which the expected amounts are counted.
 */
#include "playtests/library/room_entry.h"

#include <gtest/gtest.h>

#include <csignal>

#include "online/room_client.h"
#include "playtests/library/home.h"
#include "support/web_client.h"

namespace playtest {
namespace {

// Holds a server's answers back for as long as it lives.
class Frozen {
 public:
  // A stopped process keeps its sockets open, so requests wait unanswered instead of being
  // refused, and are served once it continues.
  explicit Frozen(const support::Server& server) : process_(server.ProcessId()) { kill(process_, SIGSTOP); }
  ~Frozen() { kill(process_, SIGCONT); }

 private:
  pid_t process_;
};

class RoomEntry : public testing::Test {
 protected:
  void AskForPrivateRoom(const std::string& name) {
    ada.Tap("private-room");
    ada.Fill("private-name", name);
    ada.Tap("private-join");
  }

  support::Server service{{"--only", "web"}}, rooms{{"--only", "rooms"}};
  support::WebClient web{service.WebBase()};
  // Not const, because the Welcome tests add arguments to it. Ada is running by then, so these
  // reach only the clients made later.
  ClientOptions apart{.arguments = {"--rooms", rooms.RoomAddress()}};
  Client ada{service, apart};
  // Runs while the fixture is built, so each test begins with Ada at home.
  std::string account = ReachHome(ada);
};

TEST_F(RoomEntry, TwoFreshPlayersMeetByQuickMatchForOneEnergyEach) {
  Client bob(service, apart);
  const std::string bobsAccount = ReachHome(bob, "Bob");
  QuickMatch(ada);
  QuickMatch(bob);
  EXPECT_EQ(bob.World().room, ada.World().room);
  EXPECT_EQ(bob.Screen().scene, ada.Screen().scene);
  EXPECT_EQ(web.Energy(account), 9);
  EXPECT_EQ(web.Energy(bobsAccount), 9);
}

TEST_F(RoomEntry, QuickMatchFindsTheRoomOfItsFilter) {
  Client bob(service, apart), cy(service, apart);
  ReachHome(bob, "Bob");
  ReachHome(cy, "Cy");
  CreateRoom(bob, {.name = "Duel"});
  CreateRoom(cy, {.name = "Flags", .mode = Mode::TeamFlag});

  ada.Tap("quick-match");
  ada.Tap("quick-mode-previous");
  // Both rooms are on the default map, Terminal, so the mode alone decides that Ada lands in
  // "Flags" and not in "Duel".
  ada.Tap("quick-map-next");
  ada.WaitForText("quick-map", "Terminal");
  ada.Tap("quick-play");
  WaitForMap(ada);
  EXPECT_EQ(ada.World().room, "Flags");
}

TEST_F(RoomEntry, AHiddenRoomIsUnlistedAndEnteredFreeByItsName) {
  Client bob(service, apart);
  ReachHome(bob, "Bob");
  CreateRoom(bob, {.name = " Back room", .map = "Nuke", .hidden = true});

  ada.Tap("game-list");
  ada.WaitFor("no-rooms");
  ada.Press("Escape");
  // The room's name begins with a space that belongs to it: without the space nothing is found,
  // with it the join succeeds.
  AskForPrivateRoom("Back room");
  ada.WaitFor("join-failed-text");
  ada.Tap("popup-close");

  JoinByName(ada, " Back room");
  EXPECT_EQ(ada.Screen().scene, "Nuke");
  EXPECT_EQ(web.Energy(account), 10);
}

TEST_F(RoomEntry, ARoomThatNamesNoMapIsLeftThroughThePopup) {
  const std::pair<std::string, online::Properties> kRooms[] = {
      {"none", {}}, {"number", {{"MI", 7}}}, {"menu", {{"MI", std::string("Registration")}}}};
  for (const auto& [name, properties] : kRooms) {
    SCOPED_TRACE(name);
    online::RoomClient host(rooms.roomPort);
    // The host hears nothing unless it is updated, so each wait for a report has to keep calling
    // Update().
    const auto hostUntil = [&](const std::string& report) {
      return online::RepeatUntil([&] { host.Update(); }, [&] { return host.Heard(report); });
    };
    host.session.Connect("eu", "107");
    ASSERT_TRUE(hostUntil("lobby"));
    host.session.JoinOrCreateRoom(name, {.properties = properties});
    ASSERT_TRUE(hostUntil("joined"));

    AskForPrivateRoom(name);
    // Ada really enters before the game finds that there is no map to load, so closing the popup
    // must also take her out of the room.
    ASSERT_TRUE(hostUntil("player 2 entered"));
    ada.WaitFor("join-failed-text");
    ada.Tap("popup-close");
    ASSERT_TRUE(hostUntil("player 2 left"));
    WaitForHome(ada);
  }
}

TEST_F(RoomEntry, NothingIsSpentWithoutANameOrWithoutEnergy) {
  ada.Tap("create-room");
  ada.Fill("room-name", "   ");
  ada.Tap("room-create");
  ada.WaitFor("invalid-room-name-text");
  EXPECT_EQ(web.Energy(account), 10);

  // Spent behind the game's back, which is why it is restarted before it is expected to show 0/10.
  web.Post("player/energy/spent", {{"email", account}, {"energy", "10"}});
  ada.Restart();
  ada.WaitForText("energy", "0/10");
  ada.Tap("quick-match");
  ada.Tap("quick-play");
  ada.WaitFor("need-energy-text");
  EXPECT_EQ(ada.Screen().scene, "PlayerProfile");
  EXPECT_EQ(web.Energy(account), 0);
}

TEST_F(RoomEntry, ASpendIsMadeOnceAndLeadsToItsMatchEvenIfThePopupIsClosed) {
  ada.Tap("quick-match");
  {
    // With the service frozen, the first spend is still unanswered when the second tap and the
    // closing come. One energy gone, 10 to 9, shows that the second tap spent nothing.
    const Frozen slow(service);
    ada.Tap("quick-play");
    ada.Tap("quick-play");
    ada.Tap("popup-close");
  }
  WaitForMap(ada);
  EXPECT_EQ(web.Energy(account), 9);
}

TEST_F(RoomEntry, CancellingLeavesNoGhostAndTheMenuOpensAgain) {
  Client bob(service, apart);
  ReachHome(bob, "Bob");
  // With two places, an Ada left behind by the cancelled join would make the list read 2/2 instead
  // of 1/2.
  CreateRoom(bob, {.players = 2});
  {
    const Frozen slow(rooms);
    AskForPrivateRoom(RoomChoice().name);
    ada.Tap("loading-cancel");
    ada.WaitFor("connecting-text");
  }
  ada.Tap("game-list");
  ada.WaitForText("room-players", "1/2");
  EXPECT_EQ(ada.World().room, "");
}

TEST_F(RoomEntry, TheWelcomeSceneEntersAnyRoomWithoutTheMenu) {
  // Ada's room lies in ASIA, while the tester is another device on which no region is picked.
  ada.Tap("region");
  ada.Tap("region-ASIA");
  CreateRoom(ada);
  apart.arguments.insert(apart.arguments.end(), {"--scene", "Welcome"});
  Client tester(service, apart);
  tester.WaitForScene("Terminal");
  EXPECT_EQ(tester.World().room, RoomChoice().name);
}

TEST_F(RoomEntry, TheWelcomeScenesPickerLeadsToTheRoomsOfAnotherRegion) {
  CreateRoom(ada);
  apart.arguments.insert(apart.arguments.end(), {"--scene", "Welcome"});
  // Frozen before the tester starts, so that it cannot enter a room before the picker has been
  // used. The optional lets the freeze end in the middle of the test, and still ends it if the
  // test stops early.
  std::optional<Frozen> slow(rooms);
  Client tester(service, apart);
  for (const char* name : {"region", "popup-close", "region", "region-EU"}) tester.Tap(name);
  slow.reset();
  tester.WaitForScene("Terminal");
  EXPECT_EQ(tester.World().room, RoomChoice().name);
}

}  // namespace
}  // namespace playtest
