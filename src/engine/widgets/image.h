#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace engine {

// What is seen of a widget. An object may have several, drawn in the order added; a disabled one is hidden.
class Graphic : public WidgetPart {
 public:
  Color color;
  Color tint;  // multiplies the colour; controls show their state with it
};

// The outline of an image.
struct Corners {
  enum Which { kNone = 0, kBottomLeft = 1, kBottomRight = 2, kTopRight = 4, kTopLeft = 8, kAll = 15 };

  float size = 0;  // at most half the shorter side is used, so a large round one makes a disc
  int which = kAll;
  bool round = false;  // otherwise cut straight
};

// A sprite or, without one, a plain shape.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Inside, Cover };  // the last two keep the sprite's proportions
  enum class Sweep { Rightward, Leftward, Upward, Downward, Clockwise };

  Sprite sprite;
  Fit fit = Fit::Inside;
  bool needsSprite = false;  // shows nothing while it has none

  // Multiplies the colour at the bottom, or the right, for a gradient.
  Color fade;
  bool fadesRightward = false;
  Corners corners;
  float edgeWidth = 0;
  Color edgeColor;

  // How much is shown, from 0 to 1. Clockwise starts at the top.
  float amount = 1;
  Sweep sweep = Sweep::Rightward;

  void Paint(Painter& painter) override;
};

}  // namespace engine
