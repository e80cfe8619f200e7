/*
 * Draws the side crests and the medals as vector figures and turns them into sprites. The paths
 * share one square of 100 by 100 units with its middle at 50, 50, so shapes can be mirrored,
 * resized and stacked without further placing. Later calls paint over earlier ones, so the
 * backmost shapes come first.
 */
#include "content/match/emblems.h"

#include "content/theme/palette.h"
#include "engine/widgets/figure.h"

namespace content {

using namespace engine;

namespace {

using theme::kInk, theme::kWhite;

constexpr Vec2 kSize{100, 100}, kMiddle{50, 50};

Path Shield() { return "M50 14 Q64 22 78 22 V52 Q78 76 50 90 Q22 76 22 52 V22 Q36 22 50 14 Z"; }
Path Mirrored(const Path& path) { return path.Scaled({-1, 1}, kMiddle); }
Path Resized(const Path& path, float factor) { return path.Scaled(Vec2(factor), kMiddle); }

// The fill goes over the stroke and hides its inner half, so about 1.5 of the 3 units remain as an
// outline.
void Cast(Figure& figure, const Path& shape, Color metal) {
  figure.Stroke(shape, 3, kInk).Fill(shape, Lerp(metal, kWhite, 0.35f), metal.Scaled(0.7f));
}

void CastPlate(Figure& figure, const Path& shape, Color metal) {
  Cast(figure, shape, metal);
  figure.Fill(Resized(shape, 0.84f), Lerp(kInk, metal, 0.35f), kInk);
}

// Cast before the plate, which hides the inner ends of the feathers: they reach x = 28, and the
// shield starts at 22.
void CastWings(Figure& figure, Color metal) {
  for (const Path feather :
       {"M2 24 L26 34 V46 L7 37 Z", "M6 42 L26 50 V61 L11 54 Z", "M12 59 L28 65 V75 L17 70 Z"}) {
    Cast(figure, feather, metal);
    Cast(figure, Mirrored(feather), metal);
  }
}

}  // namespace

Sprite SideCrest(Tamrick::Team side) {
  Figure crest(kSize);
  if (side == Tamrick::Team::good) {
    CastWings(crest, theme::kProtector);
    CastPlate(crest, Shield(), theme::kProtector);
    crest.Fill(Path::Star({50, 46}, 5, 17, 7), kWhite)
        .Fill("M36 64 L50 71 L64 64 V69 L50 77 L36 69 Z", kWhite);
    return crest.ToSprite();
  }
  CastPlate(crest, "M50 6 L88 28 V72 L50 94 L12 72 V28 Z", theme::kPredator);
  const Path claw("M59 22 Q57 54 40 79 Q45 50 59 22 Z");
  crest.Fill(claw, kWhite);
  for (const float shift : {-15.f, 15.f}) crest.Fill(Resized(claw, 0.8f).Moved({shift, shift / 8}), kWhite);
  return crest.ToSprite();
}

Sprite MedalSprite(Medal shape, Color metal) {
  Figure medal(kSize);
  if (shape == Medal::Starred) Cast(medal, Path::Star(kMiddle, 12, 48, 35), metal);
  // Relies on the order of Medal: Winged and Starred get wings, and Starred has them over its
  // star.
  if (shape >= Medal::Winged) CastWings(medal, metal);
  CastPlate(medal, shape == Medal::Round ? Path::Circle(kMiddle, 33) : Shield(), metal);
  return medal.ToSprite();
}

}  // namespace content
