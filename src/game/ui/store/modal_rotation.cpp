/*
 * Turns a preview model, steadily by the clock or by the sideways drags that ModalDragArea
 * broadcasts.
 */
#include "game/ui/store/modal_rotation.h"

#include "engine/widgets/widget.h"

namespace Tamrick::inline Dunmere::inline Store {

void ModalDragArea::OnDrag(const Pointer& pointer) {
  constexpr float kCanvasUnitsPerDragUnit = 48;
  OnDragged(pointer.delta.x / Canvas::PixelsPerUnit() / kCanvasUnitsPerDragUnit);
}

void ModalRotation::Frame() {
  if (automaticRotation) Turn(rotationRate * Clock::Delta());
}

void ModalRotation::OnDragged(float distance) {
  if (canRotate) Turn(-rotationRate * distance);
}

void ModalRotation::Turn(float degrees) {
  // Multiplying from the left keeps the turn about the world's axis, and normalizing stops
  // rounding errors from building up.
  Owner().SetRotation(glm::normalize(AxisAngle(kUp, degrees) * Owner().Rotation()));
}

}  // namespace Tamrick::inline Dunmere::inline Store
