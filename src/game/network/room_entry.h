/*
 * Declares the menu screens that lead into a match and the small records that fill their pickers.
 * The paid screens share one pattern: a button method asks for the energy, and a private
 * OnEnergyAvilable, subscribed in Created, goes on when the answer carries that screen's tag.
 * Lists and current indices belong together, and the indices wrap around at both ends.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text_field.h"
#include "game/data/energy_manager.h"
#include "game/network/room_properties.h"
#include "game/ui/shell/popups.h"

// The menu's four ways into a match. Each ends by loading the map-loading scene.
namespace Tamrick::inline Network {

struct GameModeTypes {
  std::string name;
  MPGameType gameModeType{};
};

struct GameMapTypes {
  std::string name;  // also the quick-play filter
};

struct RoomTypes {
  std::string name;
  bool value = true;  // whether the lobby lists the room
};

// A part of the menu that shows what a match costs.
class EnergyCostScreen : public Component {
 public:
  Ref<TopMenu> topMenu;
  Ref<Text> energyReqiredText;

  void Enabled() override;
};

// The way through a room list.
class ActionManager : public Component, public SingleInstance<ActionManager> {
 public:
  // Raised after the choice has been stored, with the room's name only; the region is read from
  // NetworkManager.
  static inline Event<const std::string&> RoomSelectedCallback;

  Ref<TopMenu> topMenu;
  Ref<CurrencyPopupManager> popupManager;

  void OnRoomSelected(const std::string& roomName, const std::string& region,
                      const RoomProperties& roomInfoCache);
  void JoinSelectedRoom();
  void ShowPopuToUser(PopUpType type) { popupManager->EnablePopup(type); }

  void Created() override;

 private:
  void OnEnergyAvilable(EnergyAvilableCallback tag);

  // The region is held in upper case, and empty means the current one. An empty room name means
  // nothing was picked, and an answer is then ignored.
  std::string roomToJoin, regionToJoin;
};

class QuickMatchPopUp : public EnergyCostScreen {
 public:
  std::vector<GameModeTypes> gameModes;
  std::vector<GameMapTypes> gameMaps;
  // Kept while the popup is closed, so it opens again on the last choice.
  int currentGameModeSelected = 0, currentMapSelected = 0;
  Ref<Text> gameModeText, mapText;
  Ref<Object> loadingObject;
  // Carries the map's name on each step and each opening, even if only the mode has changed.
  Event<const std::string&> onMapShown;

  void JoinQuickStartGame();
  void SelectPreviousGameMode() { Step(-1, 0); }
  void SelectNextGameMode() { Step(1, 0); }
  void SelectPreviousMap() { Step(0, -1); }
  void SelectNextMap() { Step(0, 1); }

  void Created() override;
  void Enabled() override;

 private:
  // Each argument is -1, 0 or 1; both lists must have entries, as each call wraps both indices.
  void Step(int modes, int maps);
  void OnEnergyAvilable(EnergyAvilableCallback tag);
};

// On a map's button.
class MapInfo : public Component {
 public:
  std::string mapName, mapIndex;
  MPGameType gameMode{};
};

// The map buttons of one mode.
class MapsInfoSelector : public Component {
 public:
  std::vector<Ref<MapInfo>> mapInfo;  // by `buttonNo`
  // The map used for a new room; may be set beforehand, else Created takes the first.
  Ref<MapInfo> currentMapInfo;

  void Activate(const CustomToogle& toogle);

  void Created() override;
};

class CreateRoomPopUp : public EnergyCostScreen {
 public:
  std::vector<GameModeTypes> gameModes;
  // By the same index as `gameModes`; only the current mode's selector is active.
  std::vector<Ref<MapsInfoSelector>> mapTypes;  // one for each mode
  std::vector<int> maxPlayers;
  std::vector<RoomTypes> roomType;
  // These are indices, not values: 4 is the fifth entry of `maxPlayers`, which therefore needs at
  // least five.
  int currentGameMode = 0, currentMaxPlayers = 4, currentRoomType = 0;
  Ref<Text> gameModeText, maxPlayersText, roomTypeText;
  Ref<TextField> roomNameInputField;
  Ref<CurrencyPopupManager> popupManager;

  void SelectPreviousGameMode() { Step(currentGameMode, gameModes.size(), -1); }
  void SelectNextGameMode() { Step(currentGameMode, gameModes.size(), 1); }
  void SelectPreviousMaxPlayers() { Step(currentMaxPlayers, maxPlayers.size(), -1); }
  void SelectNextMaxPlayers() { Step(currentMaxPlayers, maxPlayers.size(), 1); }
  void SelectPreviousRoomType() { Step(currentRoomType, roomType.size(), -1); }
  void SelectNextRoomType() { Step(currentRoomType, roomType.size(), 1); }
  // Updates the name alone; the other options are gathered again with each step and before the
  // room is created.
  void OnRoomNameInputFinished() { roomProperties.roomName = roomNameInputField->Value(); }
  void CreateOrJoinRoom();

  void Created() override;
  void Enabled() override;

 private:
  // Wraps the given index, then rebuilds labels, map buttons and options together so that they
  // agree.
  void Step(int& index, size_t count, int by);
  void InitCreateRoomPopUp();
  void EnableCurrentMapType(int mapIndex);
  void SetCreateRoomOptions();
  bool HasName() const;
  void OnEnergyAvilable(EnergyAvilableCallback tag);

  // A snapshot of the pickers, rebuilt by SetCreateRoomOptions; it can lag behind a newly tapped
  // map until then.
  RoomProperties roomProperties;
};

// Joins a room by its exact name, which costs nothing.
class PrivateRoomScreen : public Component {
 public:
  Ref<TextField> privateRoomName;

  void OnRoomJoinPressed();

  void Enabled() override;
};

}  // namespace Tamrick::inline Network
