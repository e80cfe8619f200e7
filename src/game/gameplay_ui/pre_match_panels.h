#pragma once

#include "engine/widgets/text.h"
#include "game/gameplay_ui/panel_base.h"
#include "game/match/match_types.h"
#include "online/rooms/room_types.h"

// What a player passes through between arriving in a map and playing.
namespace Tamrick::inline Dunmere::inline GamePlayUI {

struct MapBriefing {
  std::string_view name, description;

  // Null for a name that is none of the game's maps.
  static const MapBriefing* Of(std::string_view mapName);
  // The resource path of the map's Sprite.
  std::string PicturePath() const { return "Sprites/LoadingScreen/" + std::string(name); }
};

class LoadingPanel : public PanelBase {
 public:
  Ref<Text> mapName, mapDescription;
  Ref<Image> mapLoadingBg;
  std::vector<Ref<Text>> missionText;  // each in a row of its own, which is hidden without a mission

  void OnReadyButtonClick() const { InvokeEvent(UIActionType::READY_BUTTON); }

  void Enabled() override;
  void Disabled() override;
};

class SelectTeamPanel : public PanelBase, public online::RoomReports {
 public:
  struct Team {
    int id = 0;  // what the side's button passes
    Ref<Text> noOfPlayersText, overPowerText;
    Ref<Object> overPowerParentObj;
    bool isOverPowered = false, isFull = false;
  };

  std::string overPoweredText = "Team is over powered";
  int maxNoOfPlayers = 10, maxNoOfPlayersInOneTeam = 5, maxNoOfPlayersDifferenceAllowed = 2;
  Team teamA, teamB;  // the good side and the bad
  Ref<Text> spectatorText;
  Ref<Object> serverFull;

  void OnSelectTeam(int teamID) const;
  void ShowCounts(int good, int bad, int spectators);

  void Enabled() override { SetTeamData(); }
  void OnPlayerEntered(const online::RoomPlayer&) override { SetTeamData(); }
  void OnPlayerLeft(const online::RoomPlayer&) override { SetTeamData(); }
  void OnPlayerPropertiesChanged(const online::RoomPlayer&, const online::Properties&) override {
    SetTeamData();
  }

 private:
  void SetTeamData();
  void ShowSide(Team& side, int players, int others) const;
};

class SpawnPanel : public PanelBase {
 public:
  Ref<Object> tapToPlay, pleaseWait;

  void OnTapToPlay() const { InvokeEvent(UIActionType::TAP_TO_PLAY); }
  void OnExitButtonClick() const { InvokeEvent(UIActionType::EXIT); }

  void Enabled() override;

 private:
  void CheckGameState();
};

// The banner that names the mode as play begins.
class GameModeSprite : public PanelBase {
 public:
  Ref<Widget> gameModeCanvasGroup;
  float waitTime = 0;    // seconds before it fades
  float alphaSpeed = 1;  // opacity lost in a second

  void Enabled() override { Run(FadeOut()); }

 private:
  Sequence FadeOut();
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
