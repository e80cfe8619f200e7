#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/prelude.h"
#include "online/rooms/room_types.h"

// The room service lists only the rooms of the connected region. So a reporter in each region's lobby
// copies its list to the web service, from where players fetch them all.
namespace Tamrick::inline Network {

// Each region's rooms, as the JSON text that its reporter posted.
struct GameListDta {
  std::string us, jp, eu, au, asia, cae, sa, usw;

  // In the order of the merged list, each with its region in the property "GR".
  std::vector<online::RoomInfo> Merged() const;

  void Members(JsonMembers& json);
};

struct ServerGameListData {
  std::optional<std::string> error;
  std::optional<GameListDta> data;

  void Members(JsonMembers& json);
};

// Nothing when the service fails.
Pending<std::optional<std::vector<online::RoomInfo>>> FetchRoomsOfAllRegions();

// The reporter.
class RoomListManager : public Component, public online::RoomReports {
 public:
  std::string region = "ASIA";

  void ConnectToRegion(const std::string& regionText);
  void ConnectUserToRelay();
  Sequence SetRoomListDataOnServer();

  void Started() override;
  void OnJoinedLobby() override { Report(); }
  void OnRoomListUpdated() override;
  void OnDisconnected() override { ConnectUserToRelay(); }

 private:
  void Report();

  std::vector<online::RoomInfo> updatedRoomInfos;
  bool isCorutineStarted = false;
  bool unposted_ = false;
};

}  // namespace Tamrick::inline Network
