#pragma once

#include "game/ui/store/store_character.h"
#include "game/ui/store/store_screens.h"

namespace Tamrick::inline Dunmere::inline Store {

// The two screens that share the 3D character.
class FittingRoomScreen : public ShelfScreen {
 public:
  Ref<StoreCharacter> modal;
  Ref<Camera> fullBoayCamear;
  Vec3 modalPositionAccordingToCamera{0};  // of the feet: a viewport point and its distance

  void OnBuyBtnClick();
  void SetModalRotation(bool enable) { modal->SetRotation(enable); }

  void Enabled() override;
  void AfterFrame() override;
  void Disabled() override;
};

// It opens on the equipped character.
class CharacterScreen : public FittingRoomScreen {
 public:
  Ref<ScrollableList> characterScroll;
  Ref<Text> characterModeText;  // names the mode that its button switches to
  Ref<Object> wearablesScreen;

  void OnChangeAnimationBtnClick();
  void ModalAnimationNextBtnClick() { StepDance(+1); }
  void ModalAnimationPreviousBtnClick() { StepDance(-1); }
  void OnWearablesBtnClick() { GiveWayTo(*wearablesScreen); }

  void Enabled() override;

 private:
  void SetSelectedItem(ScrollableItem& item) override;
  void StepDance(int diff);
  void ShowMode();
};

// Jackets and masks, tried on the equipped character. Each tab opens on what is worn.
class CharacterCoistomizationScreen : public FittingRoomScreen {
 public:
  Ref<ScrollableList> jacketScroll, maskScroll;
  Ref<CustomToogle> armourBtn;

  void OnArmourBtnClick();
  void OnMaskBtnClick();

  void Enabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline Store
