/*
 * Takes the player from a menu choice to the map-loading scene. The paid ways first check the
 * connection, then ask for the energy and stop; the join happens in OnEnergyAvilable when the
 * answer arrives with the tag of the one who asked. A private room skips the payment and is joined
 * directly. The choice must therefore still be readable when the answer comes, which is why it
 * sits in members.
 */
#include "game/network/room_entry.h"

#include "engine/app/display.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/scenes.h"
#include "game/data/utilities.h"
#include "game/network/network_manager.h"
#include "game/ui/shell/top_menu.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Network {
namespace {

int Cycled(int index, size_t count, int by) {
  // Adding `count` keeps the sum from going negative: with 5 entries, 0 stepped by -1 gives 4 and
  // 4 stepped by 1 gives 0. `count` must not be 0.
  return (index + by + static_cast<int>(count)) % static_cast<int>(count);
}

// When it is not, a connection is begun and the player has to press again.
bool RequireConnection() {
  if (NetworkManager::IsConnected()) return true;
  LogInfo("Cannot join a room while disconnected");
  NetworkManager::instance()->Connect(true);
  return false;
}

// Whoever asks listens for the answer even after its popup has been closed: a match that was paid for is
// played.
void PayForMatch(TopMenu& topMenu, EnergyAvilableCallback tag) {
  topMenu.energyManger->SubstructEnergy(topMenu.GetCurrentEnergyRequiredToPlayMatch(), tag);
}

}  // namespace

void EnergyCostScreen::Enabled() {
  energyReqiredText->text = std::to_string(topMenu->GetCurrentEnergyRequiredToPlayMatch());
}

void ActionManager::Created() {
  if (!current) current = this;
  Display::keepAwake = true;
  EnergyManager::OnEnergyAvilable.Add(this, &ActionManager::OnEnergyAvilable);
}

void ActionManager::OnRoomSelected(const std::string& roomName, const std::string& region,
                                   const RoomProperties& roomInfoCache) {
  // All three fields are set before the callback, because the browser reads the region from here
  // while it places its mark.
  NetworkManager::instance()->roomToJoinWhenNotFound = roomInfoCache;
  roomToJoin = roomName;
  // Upper case matches the stored form of a region, so "eu" equals a stored "EU" when the answer
  // comes.
  regionToJoin = UpperCased(region);
  RoomSelectedCallback(roomName);
}

void ActionManager::JoinSelectedRoom() {
  if (RequireConnection()) PayForMatch(*topMenu, EnergyAvilableCallback::ActionManager);
}

void ActionManager::OnEnergyAvilable(EnergyAvilableCallback tag) {
  // Every listener hears every answer, so the tag sorts out the ones meant for others.
  if (tag != EnergyAvilableCallback::ActionManager || roomToJoin.empty()) return;
  NetworkManager& network = *NetworkManager::instance();
  // Rooms listed by the connected region may carry no region, and empty counts as the current one.
  // For another region no join starts here; the region and room are stored under their own keys
  // instead.
  if (regionToJoin.empty() || regionToJoin == StoredSettings::GetString(Constants::DEFAULT_REGION)) {
    network.JoinOrCreateNewRoom(network.roomToJoinWhenNotFound);
  } else {
    StoredSettings::SetString(Constants::NEW_REGION, regionToJoin);
    StoredSettings::SetString(Constants::NEW_ROOM_JOIN, roomToJoin);
  }
  Scenes::Load(Constants::SCENE_LOADING_SCENE);
}

void QuickMatchPopUp::Created() {
  EnergyManager::OnEnergyAvilable.Add(this, &QuickMatchPopUp::OnEnergyAvilable);
}

void QuickMatchPopUp::Enabled() {
  EnergyCostScreen::Enabled();
  // Moves nothing, but fills both labels and raises onMapShown for the current map.
  Step(0, 0);
  NetworkManager::instance()->isQuickMatch = true;
}

void QuickMatchPopUp::Step(int modes, int maps) {
  currentGameModeSelected = Cycled(currentGameModeSelected, gameModes.size(), modes);
  currentMapSelected = Cycled(currentMapSelected, gameMaps.size(), maps);
  gameModeText->text = gameModes[currentGameModeSelected].name;
  mapText->text = gameMaps[currentMapSelected].name;
  onMapShown(mapText->text);
}

void QuickMatchPopUp::JoinQuickStartGame() {
  if (RequireConnection()) PayForMatch(*topMenu, EnergyAvilableCallback::QuickMatch);
}

void QuickMatchPopUp::OnEnergyAvilable(EnergyAvilableCallback tag) {
  if (tag != EnergyAvilableCallback::QuickMatch) return;
  // Read at the time of the answer, not of the press. The shown map name is itself the filter, so
  // it has to match the rooms' map name exactly, or kAnyMap for no filter.
  NetworkManager::instance()->JoinRoomUsingQuickPlay(
      {.mapName = gameMaps[currentMapSelected].name,
       .gameType = gameModes[currentGameModeSelected].gameModeType});
  loadingObject->SetActive(true);
  Scenes::Load(Constants::SCENE_LOADING_SCENE);
}

void MapsInfoSelector::Created() {
  // A map that was already set is kept; otherwise the first is taken, and at() throws if there is
  // none.
  if (!currentMapInfo) currentMapInfo = mapInfo.at(0);
}

void MapsInfoSelector::Activate(const CustomToogle& toogle) {
  // A button that is being switched off is ignored, so the choice changes only through the one
  // switched on.
  if (toogle.IsOn()) currentMapInfo = mapInfo.at(toogle.buttonNo);
}

void CreateRoomPopUp::Created() {
  EnergyManager::OnEnergyAvilable.Add(this, &CreateRoomPopUp::OnEnergyAvilable);
}

void CreateRoomPopUp::Enabled() {
  EnergyCostScreen::Enabled();
  InitCreateRoomPopUp();
}

// `index` refers to the caller's own field, so one function serves mode, player limit and room
// type.
void CreateRoomPopUp::Step(int& index, size_t count, int by) {
  index = Cycled(index, count, by);
  InitCreateRoomPopUp();
}

void CreateRoomPopUp::InitCreateRoomPopUp() {
  gameModeText->text = gameModes.at(currentGameMode).name;
  maxPlayersText->text = std::to_string(maxPlayers.at(currentMaxPlayers));
  roomTypeText->text = roomType.at(currentRoomType).name;
  EnableCurrentMapType(currentGameMode);
  SetCreateRoomOptions();
}

void CreateRoomPopUp::EnableCurrentMapType(int mapIndex) {
  // The mode's index also picks its map selector, so both lists must be in the same order.
  for (int index = 0; index < std::ssize(mapTypes); ++index)
    mapTypes[index]->Owner().SetActive(index == mapIndex);
}

void CreateRoomPopUp::SetCreateRoomOptions() {
  // Each mode remembers its own map; the selector must have one by now, as the pointer is followed
  // unchecked.
  const MapInfo& map = *mapTypes.at(currentGameMode)->currentMapInfo;
  roomProperties = {.roomName = roomNameInputField->Value(),
                    .maxNumberOfPlayers = static_cast<uint8_t>(maxPlayers[currentMaxPlayers]),
                    .region = NetworkManager::instance()->regionSelected,
                    .isPrivate = roomType[currentRoomType].value,
                    .mapIndex = map.mapIndex,
                    .mapName = map.mapName,
                    .gameType = gameModes[currentGameMode].gameModeType};
}

// A name of blanks alone does not count, but the name sent to the service is the untrimmed one.
bool CreateRoomPopUp::HasName() const { return !Trimmed(roomNameInputField->Value()).empty(); }

void CreateRoomPopUp::CreateOrJoinRoom() {
  if (!RequireConnection()) return;
  // Checked before paying, so a missing name costs no energy.
  if (!HasName()) return popupManager->EnablePopup(PopUpType::INVALID_MAP_NAME);
  PayForMatch(*topMenu, EnergyAvilableCallback::CreateRoom);
}

void CreateRoomPopUp::OnEnergyAvilable(EnergyAvilableCallback tag) {
  if (tag != EnergyAvilableCallback::CreateRoom || !HasName()) return;
  // Picking a map changes only the selector, so the options are gathered again here to include it.
  SetCreateRoomOptions();
  LogInfo("Create Room Popup : {}", online::Rooms().IsReady() ? "True" : "False");
  NetworkManager::instance()->CreateNewRoom(roomProperties);
  Scenes::Load(Constants::SCENE_LOADING_SCENE);
}

void PrivateRoomScreen::Enabled() { NetworkManager::instance()->isQuickMatch = false; }

void PrivateRoomScreen::OnRoomJoinPressed() {
  // Only an empty name is refused; blanks are passed on as typed, since the name has to match
  // exactly.
  if (privateRoomName->Value().empty()) return;
  Scenes::Load(Constants::SCENE_LOADING_SCENE);
  online::Rooms().JoinRoom(privateRoomName->Value());
}

}  // namespace Tamrick::inline Network
