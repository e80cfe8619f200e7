#pragma once

#include "engine/widgets/pointer.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline Store {

// The widget behind which a preview stands.
class ModalDragArea : public Component, public PointerReceiver {
 public:
  // Sideways, in the units that a rotation's rate multiplies.
  static inline Event<float> OnDragged;

  void OnDrag(const Pointer& pointer) override;
};

// Turns its object about the world's up axis, by itself or under the player's finger.
class ModalRotation : public Component {
 public:
  float rotationRate = 24;  // degrees a second, and for each unit of a drag
  bool automaticRotation = false, canRotate = false;

  void Enabled() override { ModalDragArea::OnDragged.Add(this, &ModalRotation::OnDragged); }
  void Disabled() override { ModalDragArea::OnDragged.Remove(this, &ModalRotation::OnDragged); }
  void Frame() override;

 private:
  void OnDragged(float distance);
  void Turn(float degrees);
};

}  // namespace Tamrick::inline Dunmere::inline Store
