#pragma once

#include <string>
#include <vector>

#include "game/network/room_entry.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Network {

// One row of a room browser.
class RoomItem : public Component {
 public:
  Ref<Text> gameName, mapname, playerCount, gameMode;
  Ref<Text> gamePing;  // the room's region instead, when all regions are listed together
  Ref<CustomToogle> customToogle;
  online::RoomInfo roomInfoCache;

  void SetRoomInfoItem(const online::RoomInfo& room);
  void ResetRoomItem();
  void SetRoomGroup(const Ref<ToggleSet>& group) { customToogle->Join(group); }
  void OnPointerClick();
  void OnRoomSelected();
};

class ConnectButton : public Component {
 public:
  std::vector<Ref<Image>> images;
  std::vector<Ref<Text>> texts;

  void SetAlpha(float alpha);
};

// What the two browsers share. Rows are made on demand and used again, and the picked room stays picked for
// as long as it is listed.
class RoomBrowser : public EnergyCostScreen {
 public:
  Template roomItem;  // carries a RoomItem
  Ref<Object> roomItemParent;
  Ref<ToggleSet> groupForItems;
  Ref<ConnectButton> connect;
  Ref<Object> emptyNote;

  void OnRommSelected(const std::string& roomName);

  void Enabled() override;
  void Disabled() override;

 protected:
  void RefereshRoomList(const std::vector<online::RoomInfo>& rooms);

 private:
  void ShowSelection();

  std::vector<Ref<RoomItem>> mRoomItems;
  std::string selectedRoom;
};

// The rooms of the connected region.
class GameListPopUp : public RoomBrowser, public online::RoomReports {
 public:
  void Enabled() override;
  void OnRoomListUpdated() override;
};

// The rooms of every region, from the web service.
class AllGameListPopUp : public RoomBrowser {
 public:
  float fixTimeUpdate = 10;  // seconds between fetches
  Ref<Object> spinner;       // until the first reply

  void Enabled() override;
  void Frame() override;

 private:
  Sequence LoadRoomListData();

  std::vector<online::RoomInfo> updatedRoomInfos;
  bool isGameListDataLoading = false;
  float timer = 0;
};

// Shows the browser that the service's settings ask for.
class GameListContaner : public Component {
 public:
  Ref<Object> gameList, allGameList;

  void Enabled() override;
};

}  // namespace Tamrick::inline Network
