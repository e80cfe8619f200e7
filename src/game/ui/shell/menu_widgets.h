#pragma once

#include "engine/audio/sound_source.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/tween.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline UI {

// Plays on the scene's click source, if there is one.
void PlayMenuSound(const Sound& sound);

class CustomButton : public Button {
 public:
  Sound clickSound;

 protected:
  void Click() override;
};

// The toggle of every tab row. Whatever is left empty is skipped.
class CustomToogle : public Toggle {
 public:
  int buttonNo = 0;
  Sound clickSound, popUpSound;
  Ref<Tween> openTween;  // plays once each time the toggle goes on
  Ref<Text> buttonName;
  Color selected, unSelected;
  bool isActive = false;

  void OnValueToggled(bool on);
  void Created() override;

 protected:
  void Click() override;
};

}  // namespace Tamrick::inline Dunmere::inline UI
