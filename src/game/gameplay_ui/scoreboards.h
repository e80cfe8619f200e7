#pragma once

#include "engine/widgets/text.h"
#include "game/match/player_info.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// One player's row. A spectator's needs only the name.
class PlayerItemBar : public Component {
 public:
  Ref<Image> killSign, rank;
  Ref<Text> name, score, kills, deaths, killDeathRatio;
  Color aliveColor, deadColor;  // of the name
  Ref<Object> ownMark;          // shown on the local player's row

  void EnablePlayerItem(const PlayerInfo& playerInfo) const;
  void DisablePlayerItem() const;
};

using PlayerRows = std::vector<Ref<PlayerItemBar>>;

// Shows as many of that side's players as there are rows, and hides the other rows. Returns whether the match
// keeps a list for the side.
bool ShowSide(const PlayerRows& rows, Team side);

// The scoreboard of the pause panel.
class PlayerListBase : public Component {
 public:
  PlayerRows currentSpectrators;
  Ref<Object> spectrator;  // their section

  virtual void UpdatePausePlayersList() {
    spectrator->SetActive(ShowSide(currentSpectrators, Team::spectrator));
  }

  void Enabled() override { UpdatePausePlayersList(); }
};

class DeathMatchPlayerList : public PlayerListBase {
 public:
  PlayerRows currentPlayers;

  void UpdatePausePlayersList() override;
};

class TeamMatchPlayerList : public PlayerListBase {
 public:
  PlayerRows goodTeamPlayers, badTeamPlayers;
  Ref<Text> goodTeamScore, badTeamScore;

  void UpdatePausePlayersList() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
