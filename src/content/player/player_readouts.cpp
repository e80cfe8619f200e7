/*
 * Makes the health and armour numbers and the cross-hair, and links each to the fields of the
 * input panel. The widgets are built under the object that owns the panel, so the panel must be on
 * its object first. The numbers start as empty text.
 */
#include "content/player/player_readouts.h"

#include "content/theme/theme.h"
#include "game/gameplay_ui/cross_hair.h"

namespace content {
using namespace Tamrick;
namespace {

Text& AddReadout(Object& row, const std::string& name, std::string_view icon, Color color) {
  Object& plate = AsRow(theme::Panel(row, name + "-plate", Sized(132), theme::Surface::Glass),
                        {.gap = 10, .padding = Inset(12, 0)});
  theme::Icon(plate, name + "-icon", icon, Sized(32, 32), color);
  // The number grows into what the icon leaves: 132 - 2 * 12 of padding - 32 of icon - 10 of gap =
  // 66.
  return theme::Heading(plate, name, "", {.place = Grow(), .size = 42});
}

// Outlined, so that it shows against bright concrete as well as in a shadow. The edge is painted over the
// white, so a see-through one comes out grey.
Image& AddMark(Object& crossHair, std::string name, Vec2 anchor, Vec2 size) {
  Image& mark = theme::Block(crossHair, std::move(name), At(anchor, {0, 0}, size), theme::kWhite);
  mark.edgeWidth = 1;
  mark.edgeColor = theme::kInk;
  return mark;
}

}  // namespace

void AddHealthReadouts(InputPanel& panel) {
  // Just wide enough for both plates and the gap between them: 132 + 4 + 132 = 268.
  Object& row = Row(panel.Owner(), {.gap = 4}, At(kBottomLeft, {theme::kMargin, 16}, {268, 60}));
  panel.healthText = AddReadout(row, "health", "health", theme::kBad);
  panel.armorText = AddReadout(row, "armour", "armour", theme::kEnergy);
}

CrossHair& AddCrossHair(InputPanel& panel) {
  Object& object = Area(panel.Owner(), "cross-hair", At(kCentre, {0, 0}, {80, 80}));
  auto& crossHair = object.Add<CrossHair>();
  crossHair.minCrossHairSize = 40;
  crossHair.maxCrossHairSize = 150;
  crossHair.walkCrossHair = 16;
  crossHair.crouchCrossHair = -16;
  crossHair.zoomCrossHair = -30;
  crossHair.lerpSpeed = 16;
  // The list is filled in the order left, right, top, bottom, dot. The side arms lie flat, 15 by
  // 6, and the other two stand, 6 by 15.
  for (const Vec2 side : {kLeft, kMidRight})
    crossHair.crossHairImages.emplace_back(AddMark(object, "cross-hair-arm", side, {15, 6}));
  for (const Vec2 side : {kTop, kBottom})
    crossHair.crossHairImages.emplace_back(AddMark(object, "cross-hair-arm", side, {6, 15}));
  crossHair.crossHairImages.emplace_back(AddMark(object, "cross-hair-dot", kCentre, {6, 6}));
  panel.crossHair = crossHair;
  return crossHair;
}

}  // namespace content
