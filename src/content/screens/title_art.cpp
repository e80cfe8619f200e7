/*
 * Paints the title lettering and a harbour at sunset from vector outlines. The painters add fills
 * and strokes to one Figure from back to front, so a later shape covers an earlier one and their
 * order in PaintDocks matters. The figure then becomes a bitmap, and the dark left side is blended
 * into its pixels. Both public functions hand Texture::Lazy a painting function along with the
 * pixel size that function has to produce.
 */
#include "content/screens/title_art.h"

#include "content/theme/palette.h"
#include "engine/core/random.h"
#include "engine/widgets/figure.h"

namespace content {
using namespace engine;
namespace {

// Serves as both the drawing area and the bitmap's size, so one unit is one pixel. The quay's
// outline spells out 1600 and 720 and has to follow a change here.
constexpr Vec2 kPictureSize{1600, 720};
constexpr float kHorizon = 520;
// The disc of radius 135 reaches down to 400 + 135 = 535, past the horizon at 520. Water is
// painted later and hides that strip, which makes the sun look as if it is setting.
constexpr Vec2 kSun{1120, 400};
constexpr Color kNear = Rgb(0x0B0E12);

// Stencilled capitals, 112 high.
struct Letter {
  float width;
  Path shape;
};

Figure Lettering() {
  const Letter d{68, "M0 0 H22 V112 H0 Z M27 0 H50 L68 18 V94 L50 112 H27 V92 H41 L46 87 V25 L41 20 H27 Z"};
  const Letter u{68,
                 "M0 0 H22 V87 L27 92 H31.5 V112 H18 L0 94 Z M68 0 V94 L50 112 H36.5 V92 H41 L46 87 V0 Z"};
  const Letter n{72, "M0 0 H23 L72 112 H49 Z M0 13 L21 61 V112 H0 Z M51 0 H72 V99 L51 51 Z"};
  const Letter m{90, "M0 0 H23 L45 52 L63 9 V60 L45 102 Z M0 13 L21 61 V112 H0 Z M68 0 H90 V112 H68 Z"};
  const Letter e{60, "M0 0 H22 V112 H0 Z M27 0 H60 V20 H27 Z M27 46 H54 V66 H27 Z M27 92 H60 V112 H27 Z"};
  const Letter r{70,
                 "M0 0 H22 V112 H0 Z M27 0 H50 L68 18 V52 L55 65 L70 112 H47 L34 70 H27 V50 H41 L46 45 V25 "
                 "L41 20 H27 Z"};
  // The seven widths add up to 488 and the six gaps of 12 to 72, which makes 560. A letter of
  // another width needs a new sum here.
  Figure word({560, 112});
  float x = 0;
  for (const Letter* letter : {&d, &u, &n, &m, &e, &r, &e}) {
    word.Fill(letter->shape.Moved({x, 0}), theme::kWhite, Rgb(0xC9B8A8));
    x += letter->width + 12;
  }
  return word;
}

void Sky(Figure& picture) {
  picture.Fill(Path::Box({0, 0}, {kPictureSize.x, 260}), Rgb(0x151D2B), Rgb(0x6B3A3A));
  // Starts in the colour the upper band ends in, so no seam shows at 260.
  picture.Fill(Path::Box({0, 260}, {kPictureSize.x, kHorizon - 260}), Rgb(0x6B3A3A), Rgb(0xF58A2A));
  // The discs overlap, so the glow grows inwards in steps: an opacity of 0.09, then about 0.17,
  // then about 0.25 next to the sun.
  for (const float radius : {300.f, 235.f, 180.f})
    picture.Fill(Path::Circle(kSun, radius), Rgb(0xFFB04A, 0.09f));
  picture.Fill(Path::Circle(kSun, 135), Rgb(0xFFF0C2), Rgb(0xFFB347));
  const Rect clouds[] = {{560, 150, 420, 16}, {700, 176, 380, 9},   {1180, 96, 460, 18},
                         {1090, 124, 300, 8}, {1230, 300, 380, 11}, {640, 330, 340, 9}};
  for (const auto& [x, y, width, height] : clouds) {
    picture.Fill(Path::Polygon({{x, y + height}, {x + 60, y}, {x + width, y}, {x + width - 70, y + height}}),
                 Rgb(0xF2935A, 0.2f));
  }
}

// A gantry crane 300 high, standing on `foot`.
void Crane(Figure& picture, Vec2 foot, float scale, Color color) {
  // Scaling comes before moving, about the crane's own origin; the other way round it would shift
  // the foot as well. Line widths are not part of a path, so the strokes below scale theirs
  // separately.
  const auto placed = [&](const Path& path) { return path.Scaled(Vec2(scale), Vec2(0)).Moved(foot); };
  picture.Stroke(placed("M0 0 V-200 M90 0 V-200 M0 -90 H90"), 9 * scale, color);
  picture.Stroke(placed("M0 -90 L90 -190 M0 -200 L24 -300 L90 -200"), 5 * scale, color);
  picture.Stroke(placed("M-190 -205 L24 -300 L150 -205 M-90 -205 L24 -300 M-128 -190 V-120 M-102 -190 V-120"),
                 2 * scale, color);
  picture.Fill(placed("M-220 -207 H165 V-191 H-205 Z"), color);
  picture.Fill(placed(Path::Box({78, -232}, {62, 28})), color);
  picture.Fill(placed(Path::Box({-150, -122}, {70, 26})), color);
}

void FarShore(Figure& picture) {
  const Color haze = Rgb(0xA9532F), nearer = Rgb(0x55302E);
  for (float x = 0; x < kPictureSize.x; x += 44) {
    const float height = 8 + 90 * std::pow(Noise(x * 0.031f, 0.5f), 2.f);
    // One unit wider than the step of 44, so neighbours overlap and leave no gap.
    picture.Fill(Path::Box({x, kHorizon - height}, {45, height}), haze);
  }
  picture.Fill(
      "M1330 520 Q1352 440 1346 388 H1402 Q1396 440 1418 520 Z M1436 520 L1441 340 H1451 L1456 520 Z", haze);
  Crane(picture, {640, kHorizon}, 0.55f, haze);
  Crane(picture, {880, kHorizon}, 0.95f, nearer);
  for (float x = 400; x < 1020; x += 62) {
    // Rounds down to whole tiers of 22: noise of 0.5 gives floor(2.5) = 2 tiers, 44 high.
    const float height = 22 * std::floor(1 + 3 * Noise(x * 0.043f, 7.3f));
    picture.Fill(Path::Box({x, kHorizon - height}, {60, height}), nearer);
  }
}

void Water(Figure& picture) {
  picture.Fill(Path::Box({0, kHorizon}, {kPictureSize.x, kPictureSize.y - kHorizon}), Rgb(0x8A4429),
               Rgb(0x161B24));
  for (int row = 0; row < 11; ++row) {
    const float width = 90 + 260 * Noise(row * 1.7f, 3.1f), shift = 160 * (Noise(row * 2.3f, 9.4f) - 0.5f);
    // The glints spread out and fade towards the viewer: row 0 lies at 524 with an opacity of
    // 0.75, row 10 at 644 with 0.15. From row 13 on the opacity would be negative.
    picture.Fill(Path::Box({kSun.x + shift - width / 2, kHorizon + 4 + row * (6 + row * 0.6f)}, {width, 3}),
                 Rgb(0xFFC66B, 0.75f - row * 0.06f));
  }
}

void Container(Figure& picture, Rect box, Color paint) {
  picture.Fill(Path::Box(box.Min(), box.Size()), paint, kNear);
  for (float x = box.x + 14; x < box.Max().x - 14; x += 18)
    picture.Fill(Path::Box({x, box.y + 12}, {6, box.height - 22}), kNear.WithAlpha(0.5f));
  picture.Fill(Path::Box(box.Min(), {box.width, 2}), Rgb(0xF09A4A, 0.8f));
}

// 270 high, standing on `foot` with a rifle at the low ready.
void Soldier(Figure& picture, Vec2 foot) {
  const Path parts[] = {
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one outline, split to fit the line.
      "M-19 -246 Q-20 -271 3 -271 Q25 -270 24 -246 L22 -237 L12 -234 L14 -222 H-6 L-8 -227 L-15 -229 L-17 "
      "-238 L-18 -243 H-25 Z",
      "M-10 -225 L18 -227 L34 -213 L36 -180 L27 -150 L31 -126 H-24 L-22 -150 L-29 -160 L-30 -186 L-25 -212 Z",
      "M28 -214 L49 -211 L56 -196 L55 -160 L46 -150 H26 Z M44 -210 L49 -282 H51 L47 -210 Z",
      "M-24 -132 H8 L-4 -98 L-15 -68 L-17 -24 L-14 0 H-55 L-53 -8 L-38 -17 L-39 -60 L-42 -72 L-35 -98 Z",
      "M-2 -132 H31 L38 -116 L39 -92 L37 -70 L52 -44 L56 -20 L60 0 H24 L26 -7 L37 -16 L27 -42 L12 -66 L3 -98 "
      "Z",
      "M-22 -214 L-12 -196 L-34 -166 L-66 -157 L-70 -169 L-44 -180 Z",
  };
  for (const Path& part : parts) picture.Fill(part.Moved(foot), kNear);
  const Path rifle =
      "M0 -6 H-52 V-10 H-56 V-18 H-76 V-10 H-80 V-7 H-124 V-14 H-128 V-3 H-158 V2 H-126 V7 H-82 L-90 34 L-77 "
      "37 L-68 9 H-40 V4 L0 14 Z";
  picture.Fill(rifle.Turned(-24, Vec2(0)).Moved(foot + Vec2(22, -208)), kNear);
}

void Quay(Figure& picture) {
  picture.Fill("M0 668 H1600 V720 H0 Z", kNear);
  picture.Fill("M812 668 V646 L804 640 V632 H844 V640 L836 646 V668 Z", kNear);
  // The foot at 680 overlaps the deck, which begins at 668, and the paint runs to the deck's own
  // colour, so the two merge. The third container ends at 460 + 110 = 570, exactly on top of the
  // second.
  Container(picture, {1020, 570, 330, 110}, Rgb(0x3A2420));
  Container(picture, {1356, 570, 330, 110}, Rgb(0x1B2A33));
  Container(picture, {1390, 460, 330, 110}, Rgb(0x33291F));
  Soldier(picture, {1150, 571});
}

void ShadeLeft(Bitmap& bitmap) {
  constexpr int kShadeEnds = 1040;
  for (int x = 0; x < kShadeEnds; ++x) {
    // The shade is 0.9 up to x = 420, 0.45 at 730 and 0 at 1040, so the loop can stop there
    // without leaving an edge. The bitmap must be at least 1040 wide.
    const float shade = 0.9f * (1 - glm::smoothstep<float>(420, kShadeEnds, x));
    for (int y = 0; y < bitmap.height; ++y)
      bitmap.At(x, y) = ToPixel(Lerp(ToColor(bitmap.At(x, y)), theme::kInk, shade));
  }
}

Bitmap PaintDocks() {
  Figure picture(kPictureSize);
  Sky(picture);
  FarShore(picture);
  Water(picture);
  Quay(picture);
  Bitmap bitmap = picture.Rasterise(kPictureSize.x, kPictureSize.y);
  ShadeLeft(bitmap);
  return bitmap;
}

}  // namespace

Sprite Wordmark() {
  return {Texture::Lazy(1120, 224, [] { return Lettering().Rasterise(1120, 224); }, {.mipmaps = true})};
}

// Shared while some screen shows it, and painted anew after: it takes 4.6 MB, which a match needs more.
Sprite DocksAtSunset() {
  static std::weak_ptr<Texture> shown;
  auto picture = shown.lock();
  // The strong pointer takes the texture first. Stored in the weak `shown` alone, it would be
  // freed at once.
  if (!picture) shown = picture = Texture::Lazy(kPictureSize.x, kPictureSize.y, PaintDocks);
  return {picture};
}

}  // namespace content
