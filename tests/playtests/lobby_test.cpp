#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>

#include "online/chat/chat_client.h"
#include "online/room_client.h"
#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "support/chat_flood.h"
#include "support/scripted_web_server.h"
#include "support/web_client.h"

namespace playtest {
namespace {

using testing::ElementsAre;

constexpr char kChatApplication[] = "d0a3e7e0-0000-4000-8000-000000000104";
constexpr char kChatVersion[] = "106";

std::vector<std::string> Texts(Client& client, const std::string& name) {
  std::vector<std::string> texts;
  for (const auto& widget : client.FindAll(name)) texts.push_back(widget.text);
  return texts;
}

void SwitchRegion(Client& client, const std::string& region) {
  client.Tap("region");
  client.Tap("region-" + region);
}

void WaitUntilListed(Client& client, const support::Server& server, const std::string& region,
                     const std::string& part) {
  const support::WebClient web(server.WebBase());
  client.WaitUntil(part + " in the list of " + region, [&] {
    return web.Get("roomlist/get")["data"][region].get<std::string>().find(part) != std::string::npos;
  });
}

TEST(GameList, ARoomAppearsIsJoinedAndThenRefusesAThirdPlayer) {
  support::Server server;
  Client ada(server), bob(server), cy(server);
  ReachHome(ada);
  const std::string bobsAccount = ReachHome(bob, "Bob");
  ReachHome(cy, "Cy");
  bob.Tap("game-list");
  bob.WaitFor("no-rooms");

  CreateRoom(ada, {.name = "<b>Duel</b>", .map = "AirBase", .mode = Mode::TeamElimination, .players = 2});
  bob.WaitForText("room-row", "<b>Duel</b>");
  EXPECT_EQ(bob.Text("room-map"), "AirBase");
  EXPECT_EQ(bob.Text("room-mode"), "TeamElimination");
  EXPECT_FALSE(bob.Sees("room-connect"));
  bob.Tap("room-row");
  bob.Tap("room-connect");
  bob.WaitForScene("AirBase");
  EXPECT_EQ(bob.World().master, ada.World().master);
  EXPECT_EQ(support::WebClient(server.WebBase()).Energy(bobsAccount), 9);

  cy.Tap("game-list");
  cy.WaitForText("room-players", "2/2");
  cy.Tap("room-row");
  cy.WaitFor("room-full-text");
  cy.Press("Escape");
  cy.WaitUntilGone("room-full-text");
  EXPECT_FALSE(cy.WaitFor("room-row").on);
  EXPECT_FALSE(cy.Sees("room-connect"));
}

// Europe is at the main server, and Japan has a room server of its own.
class TwoRegions : public testing::Test {
 protected:
  ClientOptions Options(std::vector<std::string> arguments = {}) const {
    arguments.insert(arguments.end(), {"--region-address", "jp=" + japan.RoomAddress()});
    return {.arguments = arguments};
  }
  ClientOptions Reporter(const std::string& region) const {
    return Options({"--scene", "RoomListReporter", "--region", region});
  }
  void ReachHomeIn(Client& client, const std::string& region) {
    ReachHome(client);
    // The best region is a matter of chance here, and choosing the present one does nothing.
    if (client.Text("region") != region) SwitchRegion(client, region);
  }

  support::Server main{{"--all-room-lists"}}, japan{{"--only", "rooms"}};
  support::WebClient web{main.WebBase()};
};

TEST_F(TwoRegions, AFarRoomIsFoundByQuickMatchAndFromTheList) {
  Client euReporter(main, Reporter("EU")), jpReporter(main, Reporter("Jp"));
  Client far(main, Options()), quick(main, Options()), near(main, Options()), picker(main, Options());
  ReachHomeIn(far, "JP");
  CreateRoom(far, {.name = "Far", .map = "Nuke", .mode = Mode::TeamFlag});
  WaitUntilListed(far, main, "jp", "Far");

  ReachHomeIn(quick, "EU");
  QuickMatch(quick);
  EXPECT_EQ(quick.World().room, "Far");
  WaitUntilListed(quick, main, "jp", R"("playerCount":2)");

  ReachHomeIn(near, "EU");
  CreateRoom(near, {.name = "Near"});
  WaitUntilListed(near, main, "eu", "Near");
  ReachHomeIn(picker, "EU");
  picker.Tap("game-list");
  picker.WaitFor("room-row", 1);
  EXPECT_THAT(Texts(picker, "room-row"), ElementsAre("Far", "Near"));
  EXPECT_THAT(Texts(picker, "room-reach"), ElementsAre("JP", "EU"));
  EXPECT_THAT(Texts(picker, "room-mode"), ElementsAre("TeamFlag", "DeathMatch"));
  picker.Tap("room-row");
  picker.Tap("room-connect");
  picker.WaitForScene("Nuke");
  WaitUntilListed(picker, main, "jp", R"("playerCount":3)");
}

TEST_F(TwoRegions, QuickMatchGetsPastAStaleAndABrokenList) {
  web.Post("roomlist/set", {{"region", "jp"}, {"data", R"([{"name":"Gone","maxPlayers":10}])"}});
  web.Post("roomlist/set", {{"region", "us"}, {"data", R"([7,{"customProperties":[]}])"}});
  Client ada(main, Options());
  ReachHome(ada);
  QuickMatch(ada);
  EXPECT_NE(ada.World().room, "Gone");
}

TEST(Reporter, PostsAChangeThatCameDuringAPost) {
  support::Server server;
  std::atomic<int> posts = 0;
  std::atomic<bool> holding = true;
  const support::ScriptedWebServer slowRelay([&](const support::ScriptedWebServer::Request& request) {
    ++posts;
    EXPECT_TRUE(online::RepeatUntil([] {}, [&] { return !holding; }));
    const auto reply = support::Fetch(server.WebBase() + request.path, request.body);
    return support::ScriptedWebServer::Reply{reply.status, reply.body};
  });
  Client ada(server);
  ReachHome(ada);
  Client reporter(server, {.arguments = {"--scene", "RoomListReporter", "--region", "EU", "--web-base",
                                         slowRelay.Base()}});
  reporter.WaitUntil("the first post", [&] { return posts > 0; });
  CreateRoom(ada);
  reporter.WaitUntil("the lobby's update",
                     [&] { return reporter.Log().find("updatedRoomInfos 1") != std::string::npos; });
  holding = false;
  WaitUntilListed(reporter, server, "eu", RoomChoice().name);
}

TEST(Regions, TheCountsFollowThePlayers) {
  support::Server server;
  Client ada(server), bob(server);
  ReachHome(ada);
  ReachHome(bob, "Bob");
  const auto waitForCounts = [&](const std::string& europe, const std::string& japan) {
    ada.WaitUntil(europe + " and " + japan, [&] {
      ada.Tap("region");
      const auto counts = Texts(ada, "region-players");
      ada.Tap("popup-close");
      return counts.size() == 8 && counts[0] == europe && counts[3] == japan;
    });
  };
  waitForCounts("EU 2", "JP 0");
  SwitchRegion(bob, "JP");
  waitForCounts("EU 1", "JP 1");
}

TEST(Chat, TwoPlayersTalkAndALateOneSeesTheHistoryWithoutTheRubbish) {
  support::Server server;
  Client ada(server), bob(server);
  ReachHome(ada);
  ReachHome(bob, "Bob");
  const auto say = [](Client& client, const std::string& line) {
    client.Tap("chat");
    client.Fill("chat-line", line);
    // A tap before the chat has connected only connects again.
    client.WaitUntil("the line to come back", [&] {
      client.Tap("chat-send");
      return std::ranges::count(Texts(client, "chat-text"), line) > 0;
    });
  };
  say(ada, "<color=red>hello</color>");

  online::ChatClient stranger;
  bool echoed = false;
  stranger.onConnected = [&] {
    stranger.Subscribe("Dunmere", 0);
    for (const char* line : {"not JSON", "[]", "{}", R"({"name":"Eve","killSign":-9,"text":"psst"})"})
      stranger.Publish("Dunmere", line);
  };
  stranger.onLines = [&](const std::string&, const std::vector<std::string>& lines) {
    echoed |= !lines.empty();
  };
  stranger.Connect({"127.0.0.1", static_cast<uint16_t>(server.roomPort)}, kChatApplication, kChatVersion);
  ASSERT_TRUE(
      online::RepeatUntil([&] { stranger.Service(); }, [&] { return echoed && ada.SeesText("psst"); }));
  say(bob, "hi");

  Client late(server);
  ReachHome(late, "Cy");
  late.Tap("chat");
  for (Client* reader : {&ada, &late}) {
    reader->WaitFor("chat-text", 2);
    EXPECT_THAT(Texts(*reader, "chat-text"), ElementsAre("<color=red>hello</color>", "psst", "hi"));
    EXPECT_THAT(Texts(*reader, "chat-name"), ElementsAre("Ada", "Eve", "Bob"));
  }
}

// A line that the game shows, as long as the service takes.
std::string LongestLine() {
  const std::string start = R"({"name":"Flood","killSign":0,"text":")", end = R"("})";
  std::string text;
  while (text.size() + 6 + start.size() + end.size() <= protocol::kMaxChatLine) text += "flood ";
  return start + text + end;
}

// 32 chatters on each of four other addresses publish lines of 2 kB as fast as the service lets each one, to
// the channel of the game, which the others and they themselves read.
TEST(Chat, AFloodCutsNoReaderOffAndTheLinesOfOthersStillArrive) {
  support::Server server;
  Client ada(server);
  ReachHome(ada);
  ada.Tap("chat");
  online::ChatClient reader, writer;
  std::set<std::string> read;
  std::size_t bytesRead = 0;
  reader.onConnected = [&] { reader.Subscribe("Dunmere", 0); };
  reader.onLines = [&](const std::string&, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      bytesRead += line.size();
      if (line.find("honest") != std::string::npos) read.insert(line);
    }
  };
  const protocol::Address address{"127.0.0.1", server.roomPort};
  reader.Connect(address, kChatApplication, kChatVersion);
  writer.Connect(address, kChatApplication, kChatVersion);
  const auto serve = [&] {
    reader.Service();
    writer.Service();
  };
  ASSERT_TRUE(online::RepeatUntil(serve, [&] { return reader.IsConnected() && writer.IsConnected(); }));

  constexpr int kFlooders = 4 * 32, kSteadyLines = kFlooders * 2 * 5;
  std::optional<support::ChatFlood> flood;
  flood.emplace(server.roomPort,
                support::ChatFloodOptions{.from = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"},
                                          .application = kChatApplication,
                                          .version = kChatVersion,
                                          .channel = "Dunmere",
                                          .line = LongestLine()});
  // Through its burst and five seconds beyond, while another player says a line every half second.
  int said = 0;
  auto nextLine = std::chrono::steady_clock::now();
  const auto cutOff = [&] { return !reader.IsConnected() || !writer.IsConnected(); };
  ASSERT_TRUE(online::RepeatUntil(
      [&] {
        serve();
        if (std::chrono::steady_clock::now() < nextLine) return;
        nextLine += std::chrono::milliseconds(500);
        writer.Publish("Dunmere", fmt::format(R"({{"name":"Bob","text":"honest {}"}})", ++said));
      },
      [&] {
        return cutOff() || (flood->Counts().greeted == kFlooders &&
                            flood->Counts().published >= kFlooders * 40 + kSteadyLines && read.size() >= 3);
      }));
  ASSERT_FALSE(cutOff()) << "after " << read.size() << " honest lines";
  EXPECT_EQ(flood->Counts().ended, 0);
  fmt::print("beside the flood, {} of {} honest lines arrived; {} kB were read\n", read.size(), said,
             bytesRead / 1024);
  flood.reset();

  // The game heard all along, and shows the newest.
  nextLine = std::chrono::steady_clock::now();
  ada.WaitUntil("a line after the flood", [&] {
    writer.Service();
    if (std::chrono::steady_clock::now() >= nextLine) {
      nextLine += std::chrono::seconds(1);
      writer.Publish("Dunmere", R"({"name":"Bob","text":"still there?"})");
    }
    return ada.SeesText("still there?");
  });
}

}  // namespace
}  // namespace playtest
