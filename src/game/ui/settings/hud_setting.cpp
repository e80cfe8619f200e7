/*
 * Lets the player drag the controls of the in-game HUD and set their opacity. The editor copies
 * the stored layout into the widgets when it opens, and edits touch only those widgets until Save
 * copies them back, so Cancel needs no undo.
 */
#include "game/ui/settings/hud_setting.h"

#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere::inline UI {

void UIDrager::Load() {
  if (const auto field = HUDPosition::FieldOf(uIType))
    Box().place.position = Vec2(hUDCurrentPosition->*field);
}

void UIDrager::Save() {
  if (const auto field = HUDPosition::FieldOf(uIType))
    hUDCurrentPosition->*field = Vec3(Box().place.position, 0);
}

void UIDrager::OnDrag(const Pointer& pointer) {
  Place& place = Box().place;
  const Vec2 room = Owner().Parent()->GetInParents<Widget>()->Size();
  // Positions are relative to the anchor, while the limits apply to the centre within the parent.
  // In a parent 800 wide with the anchor at 0.5, a control 100 wide keeps its centre within 50 to
  // 750, a position of -350 to 350. The control must not be larger than its parent.
  const Vec2 anchor = room * place.anchorMin, half = Box().Size() / 2.f;
  const Vec2 centre = anchor + place.position + pointer.delta / Canvas::PixelsPerUnit();
  place.position = glm::clamp(centre, half, room - half) - anchor;
}

void HUDSetting::Enabled() {
  uIDrager = Owner().GetAllInChildren<UIDrager>();
  ShowLayout();
}

void HUDSetting::ShowLayout() {
  opacitySlider->SetValue(currentHUDPosition->opacity);
  OnOpacityChange();
  for (const auto& control : uIDrager) control->Load();
}

void HUDSetting::OnOpacityChange() {
  for (const auto& image : listOfImages) image->color.a = opacitySlider->Value();
}

void HUDSetting::Save() {
  // The controls write into the layout first, as the last step stores it.
  for (const auto& control : uIDrager) control->Save();
  currentHUDPosition->opacity = opacitySlider->Value();
  DataManager::instance()->SaveCurrentHUDPosition();
  Cancel();
}

void HUDSetting::Cancel() {
  Owner().SetActive(false);
  settingPanel->SetActive(true);
}

void HUDSetting::Reset() {
  DataManager::instance()->ResetCurrentHUDPosition();
  ShowLayout();
}

}  // namespace Tamrick::inline Dunmere::inline UI
