#pragma once

#include <vector>

#include "game/data/utilities.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Sizes its own widget, to whose edges the images are anchored. Sizes are in widget units.
class CrossHair : public TamrickBehaviour {
 public:
  std::vector<Ref<Image>> crossHairImages;
  float minCrossHairSize = 0, maxCrossHairSize = 0;
  // Added to the size while they apply.
  float walkCrossHair = 0, crouchCrossHair = 0, zoomCrossHair = 0;
  float lerpSpeed = 0;

  void OnAwake();
  void Enable(bool isEnable);
  void SetInitialCrossHairSize(float accuracy) { currentCrossHairSize = 150 - accuracy; }
  // Both shift the size, so they are called once for each change.
  void SetCrouch(bool isCrouch) { currentCrossHairSize += isCrouch ? crouchCrossHair : -crouchCrossHair; }
  void SetZoom(bool isZoom) { currentCrossHairSize += isZoom ? zoomCrossHair : -zoomCrossHair; }
  void UpdateCrossHairSize(float accuracy, Vec3 movement);

 private:
  Ref<Widget> m_RectTransform;
  float currentCrossHairSize = 0;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
