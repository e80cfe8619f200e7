/*
 * Eases the widget's size toward a target built from a clamped base plus a walking bonus.
 */
#include "game/gameplay_ui/cross_hair.h"

#include "engine/widgets/image.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void CrossHair::OnAwake() {
  m_RectTransform = Owner().Get<Widget>();
  Enable(true);
}

void CrossHair::Enable(bool isEnable) {
  for (const auto& image : crossHairImages) image->SetEnabled(isEnable);
}

void CrossHair::UpdateCrossHairSize(float accuracy, Vec3 movement) {
  if (!Owner().IsActive()) return;
  // The walking bonus is added after the clamp, so a moving player's target can pass
  // maxCrossHairSize by up to walkCrossHair.
  float size = Clamp(currentCrossHairSize + accuracy, minCrossHairSize, maxCrossHairSize);
  if (Length(movement) > 0) size += walkCrossHair;
  Vec2& shown = m_RectTransform->place.size;
  shown = Lerp(shown, Vec2(size), Clock::Delta() * lerpSpeed);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
