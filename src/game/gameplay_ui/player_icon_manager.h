#pragma once

#include "engine/widgets/text.h"
#include "game/player/player_base.h"
#include "online/rooms/room_view.h"

namespace engine {
class Camera;
}

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// A widget that follows another player, and lives on a canvas instead of under that player's object.
class PlayerMarker : public Component {
 public:
  void ShowPlayerIcon() const { Owner().SetActive(true); }
  void HidePlayerIcon() const { Owner().SetActive(false); }
  void DestroyIcon() const { Owner().Destroy(); }
};

// Another player on the mini-map. A friend always shows, an enemy only for a second after a shot.
class PlayerIcon : public PlayerMarker {
 public:
  Ref<Image> TargetGrapihc;
  Color friendTeamColor, enemyTeamColor;

  bool IsFriendTeam() const { return isFriendTeam; }
  void SetIsFriendTeam(bool isFriend);
  void ShowUserFirning();

  void Disabled() override { SetIsFriendTeam(isFriendTeam); }

 private:
  Sequence ShowFiringEffect();

  bool isFriendTeam = false;
  SequenceHandle flash_;
};

// The tag over a team-mate's head.
class PlayerUIName : public PlayerMarker {
 public:
  Ref<Text> playerName;
  Ref<Image> playerKillSign;

  void SetPlayerUIName(std::string name, int killSignId) const;
};

// On a player object: its icon on the mini-map and its name tag. The local player has neither.
class PlayerIconManager : public PlayerBaseNetwork, public online::ViewListener {
 public:
  static inline Event<> OnLocalPlayerInstanciate;

  Template playerMiniObject, playerNameObject;
  Vec3 OffSet{0};                       // from the player's feet
  float Size = 20, OffScreenSize = 10;  // of the icon, within the map and on its edge
  bool OffScreen = true;                // keeps the icon on the map
  float BorderOffScreen = 0.01f;

  // The third-person body calls this at each shot.
  void OnStartFireReaction() override;

  void OnInstantiated(const online::Values&) override;
  void Enabled() override { ShowWidgets(true); }
  void Frame() override;
  void Disabled() override { ShowWidgets(false); }
  void Destroyed() override;

 private:
  void SetLocalPlayerTeam();
  void CreateIcon();
  void CreatePlayerUIName();
  Vec3 TargetPosition() const;
  void MiniMapPlayerIconMove() const;
  void MiniMapPlayerNameMove();
  std::vector<PlayerMarker*> Widgets() const;
  void ShowWidgets(bool shown) const;

  Ref<PlayerIcon> playerIcon;
  Ref<PlayerUIName> playerUIName;
  Ref<Camera> MainCamera;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
