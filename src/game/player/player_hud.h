#pragma once

#include "game/player/player_hand.h"

namespace engine {
class Text;
}
namespace Tamrick::inline Dunmere::inline GamePlayUI {
class CrossHair;
}

namespace Tamrick::inline Dunmere::inline Player {

// Writes the local player's health and armour into the match's controls panel.
class PlayerHUD : public PlayerBase {
 public:
  void UpdateHealthText();
  void UpdateArmorHealthText();

  void OnAwake() override;
  void OnRespawn() override { Show(true); }
  void OnPlayerDie() override { Show(false); }

 private:
  void Show(bool shown);

  Ref<Text> m_HealthText, m_ArmorHealthText;
};

// One for each hand: the ammunition counter and the size of the cross-hair.
class WeaponHUD : public PlayerHandBase {
 public:
  bool updateCrossHair = true;

  // Each time the hand is taken out.
  void Init();
  void Zoom(bool isZoom);
  void Crouch(bool isCrouch);

  void OnAwake() override;
  void OnUpdate() override;
  void OnRespawn() override;
  void OnPlayerDie() override;

 private:
  void ShowAmmo();

  Ref<CrossHair> crossHair;
  Ref<Text> m_AmmoText;
};

}  // namespace Tamrick::inline Dunmere::inline Player
