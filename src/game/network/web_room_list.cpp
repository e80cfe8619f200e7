/*
 * Converts room lists to and from JSON, and moves them between the room service and the web
 * service. On the posting side, a change in the lobby's list reaches Report, which takes a fresh
 * list and starts SetRoomListDataOnServer unless a post is already running. On the fetching side,
 * the reply's text for each region is parsed and merged into one list. Both sides go through
 * RoomRecord, so what one writes the other can read.
 */
#include "game/network/web_room_list.h"

#include "game/data/constants.h"
#include "game/data/web.h"
#include "game/match/game_properties.h"
#include "game/network/network_manager.h"

namespace Tamrick::inline Network {
namespace {

using online::RoomInfo;

// The order here is the order of the merged list. The keys do double duty: they name the members
// of the JSON and become each room's region property.
constexpr std::pair<const char*, std::string GameListDta::*> kLists[] = {
    {"asia", &GameListDta::asia}, {"us", &GameListDta::us},  {"jp", &GameListDta::jp},
    {"eu", &GameListDta::eu},     {"au", &GameListDta::au},  {"cae", &GameListDta::cae},
    {"sa", &GameListDta::sa},     {"usw", &GameListDta::usw}};

// A room's lobby properties as JSON.
struct LobbyProperties {
  online::Properties& properties;

  void Members(JsonMembers& json) {
    Member<MPGameType>(json, GameProperties::MPGameType);
    Member<std::string>(json, GameProperties::MapName);
    Member<std::string>(json, GameProperties::MapIndex);
    Member<int>(json, GameProperties::MinRoomLevel);
    Member<int>(json, GameProperties::MaxRoomLevel);
  }

  // Writing leaves out a property that the room lacks. Reading asks for each key and stores only
  // those that came with a value, so an absent one stays unset.
  template <class T>
  void Member(JsonMembers& json, std::string_view key) {
    auto value = properties.Get<T>(key);
    if (value || json.IsReading()) json(key, value);
    if (value) properties.Set(key, *value);
  }
};

struct RoomRecord {
  RoomInfo room;

  void Members(JsonMembers& json) {
    // Both flags are written as false, and what is read into them is dropped.
    bool no = false;
    LobbyProperties customProperties{room.properties};
    json("removedFromList", no);
    json("customProperties", customProperties);
    json("name", room.name);
    json("playerCount", room.playerCount);
    json("isLocalClientInside", no);
    json("maxPlayers", room.maxPlayers);
    json("open", room.open);
    json("visible", room.visible);
  }
};

}  // namespace

std::vector<RoomInfo> GameListDta::Merged() const {
  std::vector<RoomInfo> rooms;
  for (const auto& [key, list] : kLists) {
    // A region whose text does not parse adds no rooms and does not stop the others.
    for (RoomRecord& record :
         FromJson<std::vector<RoomRecord>>(this->*list).value_or(std::vector<RoomRecord>())) {
      record.room.properties.Set(GameProperties::MPGameRegion, key);
      rooms.push_back(std::move(record.room));
    }
  }
  return rooms;
}

void GameListDta::Members(JsonMembers& json) {
  for (const auto& [key, list] : kLists) json(key, this->*list);
}

void ServerGameListData::Members(JsonMembers& json) {
  json("error", error);
  json("data", data);
}

// Unlike other replies, this one is used whatever its error says, as long as it has one.
Pending<std::optional<std::vector<RoomInfo>>> FetchRoomsOfAllRegions() {
  return Get<ServerGameListData>(Constants::ROOMLIST_URL_GET)
      .Then([](const WebResult<ServerGameListData>& reply) {
        return reply->error && reply->data ? std::optional(reply->data->Merged()) : std::nullopt;
      });
}

void RoomListManager::Started() {
  NetworkManager::instance()->playerData = nullptr;
  ConnectToRegion(region);
}

void RoomListManager::ConnectToRegion(const std::string& regionText) {
  NetworkManager::instance()->SetUpPlayerRegion(regionText);
  ConnectUserToRelay();
}

void RoomListManager::ConnectUserToRelay() {
  if (!NetworkManager::IsConnected()) NetworkManager::instance()->Connect(true);
}

void RoomListManager::OnRoomListUpdated() {
  Report();
  LogInfo("updatedRoomInfos {}", updatedRoomInfos.size());
}

// One post at a time, so that an older list cannot overtake a newer one.
void RoomListManager::Report() {
  updatedRoomInfos = NetworkManager::instance()->FindRoomsToPlay();
  unposted_ = true;
  if (!isCorutineStarted) Run(SetRoomListDataOnServer());
}

Sequence RoomListManager::SetRoomListDataOnServer() {
  isCorutineStarted = true;
  if (const auto connected = NetworkManager::ConnectedRegion()) region = connected->key;
  do {
    // Cleared before the list is copied, so that a Report during the wait sets it again and the
    // loop goes round. If lists B and C arrive while A is being posted, only C is posted next.
    unposted_ = false;
    std::vector<RoomRecord> records;
    records.reserve(updatedRoomInfos.size());
    for (const RoomInfo& room : updatedRoomInfos) records.push_back({room});
    auto request = CallService(Constants::ROOMLIST_URL_SET,
                               {{Constants::REGION_PARAM, region}, {Constants::DATA_PARAM, ToJson(records)}});
    const auto reply = co_await request;
    LogInfo("Data {}", *reply);
  } while (unposted_);
  isCorutineStarted = false;
}

}  // namespace Tamrick::inline Network
