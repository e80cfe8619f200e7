/*
 * Checks how a quick join filter picks a level and how regional room lists are joined into one.
 * The filter holds a map name and a game mode, either of which may be left open, and is matched
 * against mapsList. The first test calls the room factories directly, the second goes through the
 * whole join offline and reads the level from the room's properties.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/hub_test.h"
#include "game/match/game_properties.h"
#include "game/network/network_manager.h"
#include "game/network/web_room_list.h"
#include "online/rooms/rooms.h"

namespace Tamrick {
namespace {

using testing::ElementsAre;

TEST(RandomRoom, IsDrawnFromEveryMapThatFitsTheFilter) {
  using enum MPGameType;
  NetworkManager network;
  network.mapsList = {{{"Dock", "a", DeathMatch}, {"Dock", "b", TeamFlag}, {"Plant", "c", TeamFlag}}};
  // CreateRandomAnyMapRoom keeps the filter's map and leaves the mode open, and
  // CreateRandomAnyGameModeRoom does the reverse. In the last case no Plant entry is a DeathMatch,
  // so the draw falls back to every level.
  const struct {
    RoomProperties (NetworkManager::*factory)() const;
    QuickJoinProperties filter;
    std::set<std::string> levels;
  } kCases[] = {{&NetworkManager::CreateRandomAnyAnyRoom, {"Dock", DeathMatch}, {"a", "b", "c"}},
                {&NetworkManager::CreateRandomAnyMapRoom, {"Dock", Any}, {"a", "b"}},
                {&NetworkManager::CreateRandomAnyGameModeRoom, {"Any", TeamFlag}, {"b", "c"}},
                {&NetworkManager::CreateRandomSpecicalRoom, {"Dock", TeamFlag}, {"b"}},
                {&NetworkManager::CreateRandomSpecicalRoom, {"Plant", DeathMatch}, {"a", "b", "c"}}};
  for (const auto& [factory, filter, levels] : kCases) {
    network.quickJoinProps = filter;
    std::set<std::string> drawn;
    // With 200 draws from at most three levels, missing one by chance is practically impossible.
    for (int draw = 0; draw < 200; ++draw) drawn.insert((network.*factory)().mapIndex);
    EXPECT_EQ(drawn, levels) << filter.mapName;
  }
}

using BestPossibleRoom = HubTest;

TEST_F(BestPossibleRoom, KeepsWhicheverHalvesOfTheFilterAreSet) {
  using enum MPGameType;
  auto& network = NewObject().Add<NetworkManager>();
  network.mapsList = {{{"Dock", "a", DeathMatch}, {"Dock", "b", TeamFlag}, {"Plant", "c", TeamFlag}}};
  const std::pair<QuickJoinProperties, std::string> kCases[] = {
      {{"Plant", Any}, "c"}, {{"Any", DeathMatch}, "a"}, {{"Dock", TeamFlag}, "b"}};
  for (const auto& [filter, level] : kCases) {
    // Each case enters and leaves offline mode, so the level read below belongs to its own room.
    online::Rooms().SetOffline(true);
    network.quickJoinProps = filter;
    network.SendUserInBestPossibleRoom();
    Frames(2);
    EXPECT_EQ(online::Rooms().Room().properties.Get<std::string>(GameProperties::MapIndex), level);
    online::Rooms().SetOffline(false);
  }
}

TEST(WebRoomList, MergesTheReadableListsInOrderAndMarksTheirRegions) {
  const GameListDta lists{.us = "not JSON",
                          .eu = R"([{"name":"b"},{"name":"c","customProperties":{"GR":"sa"}}])",
                          .asia = R"([{"name":"a"}])",
                          .usw = R"([{"name":"d"}])"};
  std::vector<std::string> merged;
  for (const online::RoomInfo& room : lists.Merged()) {
    merged.push_back(room.name + " " +
                     room.properties.Get<std::string>(GameProperties::MPGameRegion).value());
  }
  // The list that can't be read is left out without spoiling the others, and the region of the
  // list replaces the "sa" that room c carried.
  EXPECT_THAT(merged, ElementsAre("a asia", "b eu", "c eu", "d usw"));
}

}  // namespace
}  // namespace Tamrick
