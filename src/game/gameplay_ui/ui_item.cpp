/*
 * Caches the widget and images once, at creation, and applies the layout at each enabling, so a
 * layout changed in between shows at the next one.
 */
#include "game/gameplay_ui/ui_item.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void UIItem::Created() {
  rectTransform = Owner().Get<Widget>();
  listOfImages = Owner().GetAllInChildren<Image>(Among::All);
}

void UIItem::Enabled() {
  if (!hUDCurrentPosition) return;
  for (const auto& image : listOfImages) image->color.a = hUDCurrentPosition->opacity;
  // A type without a field in the layout keeps its place, though it has taken the opacity.
  const auto field = HUDPosition::FieldOf(uIType);
  if (rectTransform && field) rectTransform->place.position = Vec2(hUDCurrentPosition->*field);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
