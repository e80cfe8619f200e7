/*
 * Lists rooms in reusable rows and keeps one of them marked as the player's choice. A tap on a row
 * with space goes to ActionManager, which stores the room and calls back to the enabled browser,
 * and that marks the row and shows the connect button. One browser is fed by the room service's
 * reports, the other by a timed web fetch, and a setting decides which is active.
 */
#include "game/network/room_browsers.h"

#include "game/data/data_manager.h"
#include "game/data/utilities.h"
#include "game/match/game_properties.h"
#include "game/network/network_manager.h"
#include "game/network/web_room_list.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Network {
namespace {

using online::RoomInfo;

bool ListsAllRegions() { return DataManager::instance()->otherSetting.AllRoomListTogether; }

// A missing property reads as empty text, which later code takes as "no region given".
std::string TextOf(const RoomInfo& room, std::string_view key) {
  return room.properties.Get<std::string>(key).value_or("");
}

// Any for a mode that this game does not know.
MPGameType ModeOf(const RoomInfo& room) {
  // A room without a mode counts as DeathMatch, while a value above Any is cut down to Any, which
  // keeps the index into the row's mode names in range.
  const auto mode = room.properties.Get<MPGameType>(GameProperties::MPGameType);
  return std::min(mode.value_or(MPGameType::DeathMatch), MPGameType::Any);
}

}  // namespace

void RoomItem::SetRoomInfoItem(const RoomInfo& room) {
  static constexpr const char* kModes[] = {"DeathMatch", "TeamFlag", "TeamElimination", "NAN"};
  Owner().SetActive(true);
  // Taps and ShowSelection work from this copy, so it has to change together with the labels.
  roomInfoCache = room;
  gameName->text = room.name;
  playerCount->text = fmt::format("{}/{}", room.playerCount, room.maxPlayers);
  gamePing->text = ListsAllRegions() ? UpperCased(TextOf(room, GameProperties::MPGameRegion))
                                     : std::to_string(online::Rooms().PingMs());
  mapname->text = TextOf(room, GameProperties::MapName);
  gameMode->text = kModes[static_cast<size_t>(ModeOf(room))];
}

// The cached room is left in place, which is why ShowSelection also asks whether the row is
// active.
void RoomItem::ResetRoomItem() {
  for (const auto& label : {gameName, mapname, playerCount, gameMode, gamePing}) label->text.clear();
  Owner().SetActive(false);
  customToogle->SetOn(false);
}

void RoomItem::OnPointerClick() {
  // A full room, such as 10/10, only raises the popup; the earlier choice in ActionManager stays.
  if (roomInfoCache.playerCount < roomInfoCache.maxPlayers) return OnRoomSelected();
  ActionManager::instance()->ShowPopuToUser(PopUpType::MAX_PLAYER_REACHED);
}

void RoomItem::OnRoomSelected() {
  // Carries everything needed to create the room again, since joining goes through
  // JoinOrCreateNewRoom and the room may be gone by then.
  const RoomProperties room{.roomName = roomInfoCache.name,
                            .maxNumberOfPlayers = static_cast<uint8_t>(roomInfoCache.maxPlayers),
                            .region = TextOf(roomInfoCache, GameProperties::MPGameRegion),
                            .isPrivate = false,
                            .mapIndex = TextOf(roomInfoCache, GameProperties::MapIndex),
                            .mapName = TextOf(roomInfoCache, GameProperties::MapName),
                            .gameType = ModeOf(roomInfoCache)};
  ActionManager::instance()->OnRoomSelected(room.roomName, room.region, room);
}

void ConnectButton::SetAlpha(float alpha) {
  for (const auto& image : images) image->color.a = alpha;
  for (const auto& text : texts) text->color.a = alpha;
}

void RoomBrowser::Enabled() {
  EnergyCostScreen::Enabled();
  ActionManager::RoomSelectedCallback.Add(this, &RoomBrowser::OnRommSelected);
  // Each opening starts with nothing picked, even if ActionManager still holds a room from before.
  selectedRoom.clear();
}

void RoomBrowser::Disabled() {
  ActionManager::RoomSelectedCallback.Remove(this, &RoomBrowser::OnRommSelected);
  for (const auto& row : mRoomItems) row->ResetRoomItem();
}

// Rows are added but not removed. With 7 rows and 4 rooms, rows 4 to 6 are reset and hidden; a
// later list of 9 makes only 2 new ones.
void RoomBrowser::RefereshRoomList(const std::vector<RoomInfo>& rooms) {
  while (mRoomItems.size() < rooms.size()) {
    RoomItem& row = *mRoomItems.emplace_back(Instantiate(roomItem, roomItemParent).Get<RoomItem>());
    row.SetRoomGroup(groupForItems);
    // A tap on a full room has moved the mark, but not the choice.
    row.customToogle->onTapped.Add(this, &RoomBrowser::ShowSelection);
  }
  for (size_t index = 0; index < mRoomItems.size(); ++index) {
    index < rooms.size() ? mRoomItems[index]->SetRoomInfoItem(rooms[index])
                         : mRoomItems[index]->ResetRoomItem();
  }
  emptyNote->SetActive(rooms.empty());
  // Rows may now hold other rooms than before, so the mark has to be placed again by name and
  // region.
  ShowSelection();
}

void RoomBrowser::OnRommSelected(const std::string& roomName) {
  selectedRoom = roomName;
  ShowSelection();
}

void RoomBrowser::ShowSelection() {
  // Two regions may each have a room of that name.
  const std::string& region = NetworkManager::instance()->roomToJoinWhenNotFound.region;
  // Sets each row's mark afresh. If the picked room is no longer listed, no row is marked and the
  // connect button is hidden, but `selectedRoom` stays, so the mark returns if the room does.
  for (const auto& row : mRoomItems) {
    const RoomInfo& room = row->roomInfoCache;
    row->customToogle->SetOn(row->Owner().IsActive() && !selectedRoom.empty() && room.name == selectedRoom &&
                             TextOf(room, GameProperties::MPGameRegion) == region);
  }
  connect->Owner().SetActive(static_cast<bool>(groupForItems->Chosen()));
  connect->SetAlpha(1);
}

void GameListPopUp::Enabled() {
  RoomBrowser::Enabled();
  OnRoomListUpdated();
  NetworkManager::instance()->isQuickMatch = false;
}

void GameListPopUp::OnRoomListUpdated() { RefereshRoomList(NetworkManager::instance()->FindRoomsToPlay()); }

void AllGameListPopUp::Enabled() {
  RoomBrowser::Enabled();
  RefereshRoomList(updatedRoomInfos);
  // The refresh above shows the note for an empty list; before the first reply that only means
  // that nothing is known yet, so the spinner stands in for it.
  emptyNote->SetActive(false);
  spinner->SetActive(updatedRoomInfos.empty());
  timer = 0;
  Run(LoadRoomListData());
}

void AllGameListPopUp::Frame() {
  timer += Clock::Delta();
  if (timer <= fixTimeUpdate) return;
  // Reset before the check, so when a fetch is still running the next try comes a whole interval
  // later.
  timer = 0;
  if (!isGameListDataLoading) Run(LoadRoomListData());
}

Sequence AllGameListPopUp::LoadRoomListData() {
  isGameListDataLoading = true;
  auto request = FetchRoomsOfAllRegions();
  const auto rooms = co_await request;
  // On failure the last good list stays on screen instead of being emptied.
  if (rooms) updatedRoomInfos = *rooms;
  spinner->SetActive(false);
  RefereshRoomList(updatedRoomInfos);
  isGameListDataLoading = false;
}

void GameListContaner::Enabled() {
  gameList->SetActive(!ListsAllRegions());
  allGameList->SetActive(ListsAllRegions());
}

}  // namespace Tamrick::inline Network
