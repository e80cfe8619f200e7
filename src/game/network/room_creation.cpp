/*
 * Turns a wish for a match into a room to join or create. Quick play asks the room service for a
 * random room that fits; when there is none, either a new random room is made or, if regions are
 * listed together, one is drawn from the web list and announced through OnConnectToNewRegion. The
 * last quick-play filter is kept in `quickJoinProps`, from which the room builders choose their
 * maps.
 */
#include "engine/core/random.h"
#include "game/data/data_manager.h"
#include "game/match/game_properties.h"
#include "game/network/network_manager.h"
#include "game/network/web_room_list.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Network {
namespace {

constexpr uint8_t kRandomRoomPlayers = 10;

}  // namespace

void NetworkManager::JoinOrCreateNewRoom(const RoomProperties& roomProperties) {
  namespace keys = GameProperties;
  // The name decides: an existing room of that name is joined, and the options matter only when it
  // has to be created. The mode and map name set here are the same keys that quick play filters
  // on.
  online::Rooms().JoinOrCreateRoom(roomProperties.roomName,
                                   {.maxPlayers = roomProperties.maxNumberOfPlayers,
                                    .visible = roomProperties.isPrivate,
                                    .properties = {{keys::MapIndex, roomProperties.mapIndex},
                                                   {keys::MapName, roomProperties.mapName},
                                                   {keys::MPGameType, roomProperties.gameType},
                                                   {keys::MinRoomLevel, roomProperties.minRoomLevel},
                                                   {keys::MaxRoomLevel, roomProperties.maxRoomLevel}},
                                    .lobbyKeys = {keys::MPGameType, keys::MapName, keys::MapIndex,
                                                  keys::MinRoomLevel, keys::MaxRoomLevel}});
}

void NetworkManager::JoinRoomUsingQuickPlay(const QuickJoinProperties& props) {
  // Kept because the room builders read the filter later, after the random join has failed.
  quickJoinProps = props;
  // Only real choices become conditions; any map together with any mode leaves this empty, so
  // every open room fits.
  online::Properties expected;
  if (props.mapName != QuickJoinProperties::kAnyMap) expected.Set(GameProperties::MapName, props.mapName);
  if (props.gameType != MPGameType::Any) expected.Set(GameProperties::MPGameType, props.gameType);
  LogInfo("expectedCustomProperties is {}", expected.Empty() ? "zero" : "not zero");
  online::Rooms().JoinRandomRoom(expected);
}

void NetworkManager::OnRandomJoinFailed() {
  LogInfo("OnRelayRandomJoinFailed ");
  if (DataManager::instance()->otherSetting.AllRoomListTogether) {
    Run(LoadRoomListData());
  } else {
    CreateAndJoinInRandomRoom();
  }
}

Sequence NetworkManager::LoadRoomListData() {
  isGameListDataLoading = true;
  auto request = FetchRoomsOfAllRegions();
  const auto rooms = co_await request;
  isGameListDataLoading = false;
  // A failed fetch is treated like an empty list and ends in a new room.
  updatedRoomInfos = rooms.value_or(std::vector<online::RoomInfo>());
  // A failed join leads back here, so a full room or a stale list would be tried for ever.
  std::erase_if(updatedRoomInfos,
                [&](const online::RoomInfo& room) { return triedRooms_.contains(room.name); });
  if (updatedRoomInfos.empty()) {
    CreateAndJoinInRandomRoom();
    co_return;
  }
  const online::RoomInfo room = Random::Among(updatedRoomInfos);
  // Set before the event, which carries only the room's name; listeners take the region from here.
  regionSelected = room.properties.Get<std::string>(GameProperties::MPGameRegion).value_or("");
  // Noted before the join is tried, so that a failure which leads back here draws another room.
  // With two rooms listed, the third pass finds none left and creates one.
  triedRooms_.insert(room.name);
  OnConnectToNewRegion(room.name);
}

// Each builder uses just the parts of the filter that were really chosen: neither, the map, the
// mode, or both.
void NetworkManager::SendUserInBestPossibleRoom() {
  const bool anyMap = quickJoinProps.mapName == QuickJoinProperties::kAnyMap;
  if (quickJoinProps.gameType == MPGameType::Any) {
    CreateNewRoom(anyMap ? CreateRandomAnyAnyRoom() : CreateRandomAnyMapRoom());
  } else {
    CreateNewRoom(anyMap ? CreateRandomAnyGameModeRoom() : CreateRandomSpecicalRoom());
  }
}

RoomProperties NetworkManager::CreateRandomAnyAnyRoom() const { return RandomRoomOn(mapsList.mapsList); }

RoomProperties NetworkManager::CreateRandomAnyMapRoom() const {
  return RandomRoomOn(mapsList.SpecificMapRoomList(quickJoinProps.mapName));
}

RoomProperties NetworkManager::CreateRandomAnyGameModeRoom() const {
  return RandomRoomOn(mapsList.SpecificGameModeRoomList(quickJoinProps.gameType));
}

RoomProperties NetworkManager::CreateRandomSpecicalRoom() const {
  auto candidates = mapsList.SpecificMap(quickJoinProps);
  // Keeps the first match only, so the draw that follows has no choice. An empty list must stay
  // empty, since resize(1) would add a blank map and defeat the fallback to all maps.
  if (!candidates.empty()) candidates.resize(1);
  return RandomRoomOn(candidates);
}

RoomProperties NetworkManager::RandomRoomOn(const std::vector<Map>& candidates) const {
  // An empty candidate list falls back to all maps, so `mapsList` itself must hold at least one.
  const Map& map = Random::Among(candidates.empty() ? mapsList.mapsList : candidates);
  // The length of the last frame is what keeps the names of two players' rooms apart.
  return {.roomName = fmt::format("{}_{}_{:.7g}", regionSelected, map.mapName, Clock::RealDelta()),
          .maxNumberOfPlayers = kRandomRoomPlayers,
          .region = regionSelected,
          .isPrivate = true,
          .mapIndex = map.id,
          .mapName = map.mapName,
          .gameType = map.mode};
}

}  // namespace Tamrick::inline Network
