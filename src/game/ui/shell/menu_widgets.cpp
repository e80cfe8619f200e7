/*
 * Adds sounds, label colours and an opening tween to the plain button and toggle. Clicks run the
 * base behaviour first and then play through the scene's click source, which is looked up at each
 * sound.
 */
#include "game/ui/shell/menu_widgets.h"

#include "game/data/tag.h"

namespace Tamrick::inline Dunmere::inline UI {

void PlayMenuSound(const Sound& sound) {
  if (!sound) return;
  if (const auto clicks = FindByTag(Tag::CLICK_SOUND_MANAGER)) clicks->Get<SoundSource>()->PlayOnce(sound);
}

void CustomButton::Click() {
  Button::Click();
  PlayMenuSound(clickSound);
}

void CustomToogle::Created() {
  onChanged.Add(this, &CustomToogle::OnValueToggled);
  // Applies the starting state by hand, as no change has been reported yet. A toggle that starts
  // on therefore also plays its sound and tween.
  OnValueToggled(IsOn());
}

void CustomToogle::Click() {
  Toggle::Click();
  PlayMenuSound(clickSound);
}

void CustomToogle::OnValueToggled(bool on) {
  if (buttonName) buttonName->color = on ? selected : unSelected;
  if (!on) {
    isActive = false;
    return;
  }
  PlayMenuSound(popUpSound);
  // A repeated report of "on" does not restart the tween until the toggle has gone off in between.
  if (isActive || !openTween) return;
  openTween->SetOpen(false);
  openTween->Open();
  isActive = true;
}

}  // namespace Tamrick::inline Dunmere::inline UI
