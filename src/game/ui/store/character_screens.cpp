/*
 * Runs the two store screens that show goods on a 3D character. Both start through
 * FittingRoomScreen, which resets the model's animation and rotation, then fill their lists and
 * open one with the ID of the equipped item. AfterFrame places the model against the camera anew
 * each frame, and Disabled undoes Enabled in reverse, with the base screen last.
 */
#include "game/ui/store/character_screens.h"

#include "game/data/data_manager.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/store/store_entries.h"

namespace Tamrick::inline Dunmere::inline Store {

void FittingRoomScreen::Enabled() {
  ShelfScreen::Enabled();
  SettingsPanel::SendActiveMsg.Add(this, &FittingRoomScreen::SetModalRotation);
  modal->SetIdelAnimation();
  modal->ResetModalRotation();
}

void FittingRoomScreen::AfterFrame() {
  modal->SetModalAccordingToCamera(*fullBoayCamear, modalPositionAccordingToCamera);
}

void FittingRoomScreen::Disabled() {
  modal->SetIdelAnimation();
  SettingsPanel::SendActiveMsg.Remove(this, &FittingRoomScreen::SetModalRotation);
  ShelfScreen::Disabled();
}

void FittingRoomScreen::OnBuyBtnClick() {
  // The click is reported only when BuySelected returns true for the list now open.
  if (BuySelected({currentActiveScroll})) ReportBuyClick();
}

void CharacterScreen::Enabled() {
  FittingRoomScreen::Enabled();
  DataManager& hub = *DataManager::instance();
  characterScroll->Fill(hub.characterList);
  ShowList(*characterScroll, hub.playerData.CurrentCharacterID());
}

void CharacterScreen::SetSelectedItem(ScrollableItem& item) {
  ShelfScreen::SetSelectedItem(item);
  modal->SetIdelAnimation();
  ShowMode();
}

void CharacterScreen::OnChangeAnimationBtnClick() {
  if (!currentSelectedItem) return;
  if (modal->isIdeal) {
    const CharacterScriptableData& character = currentSelectedItem.As<CharacterScrollableItem>()->Character();
    modal->ChangeAnimation(character.CharacterAccessories);
    SendAnalyticsEvent("HappyButton", {{"Character", character.ItemDisplatName}});
  } else {
    modal->SetIdelAnimation();
  }
  ShowMode();
}

void CharacterScreen::StepDance(int diff) {
  modal->SetDanceAnimation(diff);
  ShowMode();
}

// Reads the mode from the model, so it has to run after each change of animation, or the label
// could name the wrong mode.
void CharacterScreen::ShowMode() { characterModeText->text = modal->isIdeal ? "HAPPY" : "IDLE"; }

void CharacterCoistomizationScreen::Enabled() {
  FittingRoomScreen::Enabled();
  DataManager& hub = *DataManager::instance();
  modal->CustomiseModal(hub.playerData);
  jacketScroll->Fill(hub.jacketList);
  maskScroll->Fill(hub.maskList);
  // The tab is set silently and its handler called by hand, so the jacket list opens once, after
  // both lists are filled.
  armourBtn->SetOnSilently(true);
  OnArmourBtnClick();
}

void CharacterCoistomizationScreen::OnArmourBtnClick() {
  ShowList(*jacketScroll, DataManager::instance()->playerData.CurrentJacketID());
}

void CharacterCoistomizationScreen::OnMaskBtnClick() {
  ShowList(*maskScroll, DataManager::instance()->playerData.CurrentMaskID());
}

}  // namespace Tamrick::inline Dunmere::inline Store
