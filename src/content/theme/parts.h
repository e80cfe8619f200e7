#pragma once

#include "content/theme/theme.h"

// What the theme's own sources share.
namespace content::theme {

// `place`, with `size` wherever it leaves the size to the content.
inline Place WithSize(Place place, Vec2 size) {
  for (const int axis : {0, 1}) {
    if (place.size[axis] == 0 && place.anchorMin[axis] == place.anchorMax[axis])
      place.size[axis] = size[axis];
  }
  return place;
}

constexpr Color Shade(float brightness) { return kWhite.Scaled(brightness); }

struct Finish {
  Color color;
  Color fade;
  Corners corners;
  Color edge = kWhite.WithAlpha(0);
  float edgeWidth = 1;
};

inline Image& AddImage(Object& object, const Finish& finish) {
  WidgetOf(object);
  Image& image = object.Add<Image>();
  image.color = finish.color;
  image.fade = finish.fade;
  image.corners = finish.corners;
  image.edgeColor = finish.edge;
  image.edgeWidth = finish.edge.a > 0 ? finish.edgeWidth : 0;
  return image;
}

inline void SoundClicks(Control& control) {
  control.onTapped.Add([] { onClickSound(); });
}

}  // namespace content::theme
