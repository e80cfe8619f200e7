/*
 * Starts connections to the room service and passes the player's data on at two moments: a joined
 * room gets the loadout and match info, while region changes and disconnections go to the outbox.
 * The object outlives scene changes, so its settings carry over from the menu into loading and the
 * match.
 */
#include "game/network/network_manager.h"

#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/player_profile.h"
#include "game/data/record_outbox.h"
#include "game/data/utilities.h"
#include "game/data/web.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Network {

using online::Rooms;

void NetworkManager::Created() {
  // The first manager stays current; one created later does not replace it.
  if (!current) current = this;
  Owner().KeepAcrossScenes();
}

bool NetworkManager::IsConnected() { return Rooms().IsConnected(); }

void NetworkManager::Connect(bool autoJoinLoby) {
  // An attempt under way or an open connection is left alone, so a change of region needs a
  // disconnection first.
  if (Rooms().State() != online::ConnectionState::Disconnected) return;
  regionSelected = UpperCased(regionSelected);
  const auto region = FindRegion(regionSelected);
  Rooms().autoJoinLobby = autoJoinLoby;
  // A selection that FindRegion does not know connects to "asia".
  Rooms().Connect(region ? region->key : "asia", Version);
}

void NetworkManager::ConnectToBestRegion(bool autoJoinLoby) {
  Rooms().autoJoinLobby = autoJoinLoby;
  Rooms().ConnectToBestRegion(Version);
}

void NetworkManager::SetPlayerDataOnNetwork() {
  if (playerData) PlayerDataManager(*playerData).SetPlayerDataOnNetwork();
}

std::vector<online::RoomInfo> NetworkManager::FindRoomsToPlay() const { return Rooms().RoomList(); }

std::optional<RegionNames> NetworkManager::ConnectedRegion() { return FindRegion(Rooms().Region()); }

void NetworkManager::PostRegionConnected(RegionCode region) const {
  if (!playerData) return;
  DataManager::instance()->outbox->Send(Constants::REGION_URL_CONNECT,
                                        {{Constants::EMAIL_PARAM, playerData->PlayerProfile().PlayerId},
                                         {Constants::REGION_PARAM, static_cast<int>(region)}});
}

void NetworkManager::OnJoinedRoom() {
  // The rooms tried so far matter only until a join succeeds.
  triedRooms_.clear();
  SetPlayerDataOnNetwork();
}

void NetworkManager::OnDisconnected() {
  // A player who has cancelled must not be pulled into a room by a late room list.
  StopSequences();
  isGameListDataLoading = false;
  if (!playerData) return;
  DataManager::instance()->outbox->Send(Constants::REGION_URL_DISCONNECTED,
                                        {{Constants::EMAIL_PARAM, playerData->PlayerProfile().PlayerId}});
}

}  // namespace Tamrick::inline Network
