#pragma once

#include <string>
#include <vector>

#include "game/match/match_types.h"

namespace Tamrick::inline Network {

// A room to create or join.
struct RoomProperties {
  std::string roomName;
  uint8_t maxNumberOfPlayers = 0;
  std::string region;
  bool isPrivate = false;  // Despite its name, true lists the room in the lobby and false hides it.
  std::string mapIndex;    // the map's scene
  std::string mapName;
  int maxRoomLevel = 0, minRoomLevel = 0;
  MPGameType gameType{};
};

struct QuickJoinProperties {
  static constexpr char kAnyMap[] = "Any";

  std::string mapName = kAnyMap;
  MPGameType gameType = MPGameType::Any;
};

// A map has one entry for each mode that it can be played in.
struct Map {
  std::string mapName;
  std::string id;  // its scene
  MPGameType mode{};
};

struct MapsList {
  std::vector<Map> mapsList;

  std::vector<Map> SpecificGameModeRoomList(MPGameType gameMode) const {
    return Where([&](const Map& map) { return map.mode == gameMode; });
  }
  std::vector<Map> SpecificMapRoomList(const std::string& mapName) const {
    return Where([&](const Map& map) { return map.mapName == mapName; });
  }
  std::vector<Map> SpecificMap(const QuickJoinProperties& quickJoin) const {
    return Where(
        [&](const Map& map) { return map.mode == quickJoin.gameType && map.mapName == quickJoin.mapName; });
  }

 private:
  template <class Test>
  std::vector<Map> Where(Test matches) const {
    std::vector<Map> found = mapsList;
    std::erase_if(found, [&](const Map& map) { return !matches(map); });
    return found;
  }
};

}  // namespace Tamrick::inline Network
