#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "playtests/library/squad.h"

namespace playtest {
namespace {

using driver::ToPoint;
using engine::Pixel;

constexpr int kAround = 60;  // pixels on each side of the centre that the cross-hair keeps within

// Relative luminance of an sRGB pixel, as contrast ratios are worked out.
double Luminance(Pixel pixel) {
  const auto linear = [](uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

double Contrast(double one, double other) {
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

// The cross-hair's white, its outline (the pixels next to the white) and the ground a few pixels further out.
struct CrossHair {
  int white = 0;
  double outline = 0, ground = 0;
};

CrossHair Measure(const engine::Bitmap& shot) {
  const int centreX = shot.width / 2, centreY = shot.height / 2;
  const auto isWhite = [&](int x, int y) {
    const Pixel pixel = shot.At(x, y);
    return pixel.r > 250 && pixel.g > 250 && pixel.b > 250;
  };
  // How far, in pixels either way, the nearest white pixel is; 9 stands for further.
  const auto distance = [&](int x, int y) {
    for (int reach = 0; reach < 9; ++reach) {
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) == reach && isWhite(x + dx, y + dy)) return reach;
        }
      }
    }
    return 9;
  };
  CrossHair seen;
  std::vector<double> outline, ground;
  for (int y = centreY - kAround; y <= centreY + kAround; ++y) {
    for (int x = centreX - kAround; x <= centreX + kAround; ++x) {
      const int away = distance(x, y);
      seen.white += away == 0;
      if (away == 1) outline.push_back(Luminance(shot.At(x, y)));
      if (away >= 3 && away <= 5) ground.push_back(Luminance(shot.At(x, y)));
    }
  }
  seen.outline = Median(outline);
  seen.ground = Median(ground);
  return seen;
}

// On the bright concrete of one map and the dusk of another, either the white or its outline stands out from
// the ground as much as text must from its page.
TEST(CrossHair, StandsOutFromTheGroundOfABrightAndADarkMap) {
  for (const std::string map : {"AirBase", "Nuke"}) {
    Squad squad({.map = map});
    Soldier& ada = squad.Enlist("Ada", {.headless = false});
    ada.Spawn();
    ada.WaitUntil("the spawn", [&] { return ada.Self().alive; });
    const auto spawns = ada.World().spawns;
    const Vec3 here = ToPoint(spawns.at(0)), there = ToPoint(spawns.at(1));
    ada.Place(here, engine::Lerp(here, there, 0.08f));  // the ground a few metres ahead
    CrossHair seen;
    const auto path = ada.data.Path() / "shot.png";
    ada.WaitUntil("the cross-hair", [&] {
      ada.Shot(path);
      seen = Measure(engine::Bitmap::Decode(engine::ReadFile(path).value()).value());
      return seen.white > 60;
    });
    const double white = Luminance({255, 255, 255, 255});
    EXPECT_GE(std::max(Contrast(seen.outline, seen.ground), Contrast(white, seen.ground)), 4.5)
        << map << ": outline " << seen.outline << ", ground " << seen.ground;
  }
}

}  // namespace
}  // namespace playtest
