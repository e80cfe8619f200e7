#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/match/published_loadout.h"
#include "game/network/regions.h"
#include "game/network/room_properties.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Network {

// Why the menu scene is being entered.
enum class NetworkMessages { Default, Disconnect, TimeOut, EXIT };

// Owns the connection to the room service, and carries what the menu, the map-loading scene and the match
// hand each other. It is created once, before the first scene, and lasts for the whole run.
class NetworkManager : public Component, public SingleInstance<NetworkManager>, public online::RoomReports {
 public:
  static constexpr char ChatVersion[] = "106";
  // Carries the name of a room in `regionSelected`, which may not be the connected region.
  static inline Event<const std::string&> OnConnectToNewRegion;

  std::string Version = "107";
  MapsList mapsList;
  // Null for a client that is nobody, such as the room-list reporter.
  const PlayerData* playerData = nullptr;

  std::string regionSelected;
  NetworkMessages networkMesages = NetworkMessages::Default;
  bool isQuickMatch = false;
  QuickJoinProperties quickJoinProps;
  RoomProperties roomToJoinWhenNotFound;  // after a region switch
  std::vector<online::RoomInfo> updatedRoomInfos;
  bool isGameListDataLoading = false;

  // network_manager.cpp
  static bool IsConnected();
  void SetUpPlayerRegion(std::string region) { regionSelected = std::move(region); }
  // Does nothing unless disconnected. A region text that is not in the table connects to asia.
  void Connect(bool autoJoinLoby);
  void ConnectToBestRegion(bool autoJoinLoby);
  void SetPlayerDataOnNetwork();
  std::vector<online::RoomInfo> FindRoomsToPlay() const;
  // The region that the room service is connected to; empty when it is none of ours.
  static std::optional<RegionNames> ConnectedRegion();
  // Tells the web service that the player is in that region.
  void PostRegionConnected(RegionCode region) const;

  // room_creation.cpp
  void CreateNewRoom(const RoomProperties& roomProperties) { JoinOrCreateNewRoom(roomProperties); }
  void JoinOrCreateNewRoom(const RoomProperties& roomProperties);
  void JoinRoomUsingQuickPlay(const QuickJoinProperties& props);
  void CreateAndJoinInRandomRoom() { CreateNewRoom(CreateRandomAnyAnyRoom()); }
  void SendUserInBestPossibleRoom();
  // A filter that matches no map gives a room on any.
  RoomProperties CreateRandomAnyAnyRoom() const;
  RoomProperties CreateRandomAnyMapRoom() const;
  RoomProperties CreateRandomAnyGameModeRoom() const;
  RoomProperties CreateRandomSpecicalRoom() const;
  Sequence LoadRoomListData();

  void Created() override;
  void OnConnected() override { SetPlayerDataOnNetwork(); }
  void OnJoinedRoom() override;
  void OnRandomJoinFailed() override;
  void OnDisconnected() override;

 private:
  RoomProperties RandomRoomOn(const std::vector<Map>& candidates) const;

  std::set<std::string> triedRooms_;  // from the web room list, since the last successful join
};

}  // namespace Tamrick::inline Network
