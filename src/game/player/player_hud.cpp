/*
 * Shows the player's points and the weapon's state in the controls panel. Both classes look the
 * panel up when they wake and keep references to its texts and cross-hair; without a panel these
 * stay null and later calls do nothing. The hands' WeaponHUDs share one counter and one
 * cross-hair, so a hand that is taken out calls Init to replace what the previous one left there.
 */
#include "game/player/player_hud.h"

#include "engine/widgets/text.h"
#include "game/gameplay_ui/cross_hair.h"
#include "game/gameplay_ui/input_panel.h"
#include "game/gameplay_ui/panel_manager.h"
#include "game/match/game_manager.h"
#include "game/player/player_controller.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

// A test scene has the panel without a match around it.
Ref<InputPanel> MatchInputPanel() {
  const auto match = GameManager::instance();
  return match ? match->panelManager->inputPanel : Find<InputPanel>(Among::All);
}

void ShowPoints(const Ref<Text>& text, int points) {
  // Negative points are shown as 0: a health of -15 reads 0.
  if (text) text->text = std::to_string(std::max(points, 0));
}

}  // namespace

void PlayerHUD::OnAwake() {
  InitBase();
  const auto panel = MatchInputPanel();
  if (!panel) return;
  m_HealthText = panel->healthText;
  m_ArmorHealthText = panel->armorText;
}

void PlayerHUD::UpdateHealthText() { ShowPoints(m_HealthText, PlayerController()->Health); }
void PlayerHUD::UpdateArmorHealthText() { ShowPoints(m_ArmorHealthText, PlayerController()->ArmorHealth); }

void PlayerHUD::Show(bool shown) {
  for (const auto& text : {m_HealthText, m_ArmorHealthText}) {
    if (text) text->Owner().SetActive(shown);
  }
}

void WeaponHUD::OnAwake() {
  const auto panel = MatchInputPanel();
  if (!panel) return;
  crossHair = panel->crossHair;
  m_AmmoText = panel->ammoText;
  crossHair->Owner().SetActive(true);
  if (m_AmmoText && WeaponCategory() == WeaponCategory::Gun) m_AmmoText->Owner().SetActive(true);
  crossHair->OnAwake();
}

void WeaponHUD::Init() {
  if (!crossHair) return;
  crossHair->SetInitialCrossHairSize(weapon->GetInitialiAccuracy());
  if (IsCrouching()) crossHair->SetCrouch(true);
  ShowAmmo();
}

void WeaponHUD::Zoom(bool isZoom) {
  if (crossHair) crossHair->SetZoom(isZoom);
}

void WeaponHUD::Crouch(bool isCrouch) {
  if (crossHair) crossHair->SetCrouch(isCrouch);
}

void WeaponHUD::OnUpdate() {
  // Categories from Grenade up leave the counter and the cross-hair's size untouched.
  if (!crossHair || WeaponCategory() >= WeaponCategory::Grenade) return;
  ShowAmmo();
  if (updateCrossHair) crossHair->UpdateCrossHairSize(weapon->GetCurrentAccuracy(), Vec3(InputMove(), 0));
}

void WeaponHUD::ShowAmmo() {
  if (!m_AmmoText || WeaponCategory() >= WeaponCategory::Grenade) return;
  // A gun with 30 rounds loaded and 90 left shows them on two lines. Another weapon that gets this
  // far blanks the text, which would otherwise keep the last gun's numbers.
  m_AmmoText->text = HoldsGun() ? fmt::format("{}\n{}", weapon->GetCurrentAmmo(), weapon->GetAmmoLeft()) : "";
}

void WeaponHUD::OnRespawn() {
  if (crossHair) crossHair->Enable(true);
}

void WeaponHUD::OnPlayerDie() {
  if (crossHair) crossHair->Enable(false);
  // The text is emptied but its object stays on, so the next ShowAmmo can fill it again.
  if (m_AmmoText) m_AmmoText->text.clear();
}

}  // namespace Tamrick::inline Dunmere::inline Player
