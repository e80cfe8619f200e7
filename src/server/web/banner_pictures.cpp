/*
 * Draws the banner pictures as PNG bytes and keeps them in memory. BannerPng matches a file name
 * against kDrawings and kWidths, paints Backdrop in the sky colour of that row, lets the row's
 * function draw its figure on top, and stores the encoded result. Shapes are placed in a space of
 * 200 by 100 units with y growing downwards, whatever the width in pixels. Later shapes cover
 * earlier ones, so the order of the calls is part of each picture.
 */
#include "server/web/banner_pictures.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "server/web/poster.h"

namespace server {
namespace {

using Paint = Poster::Paint;
using Point = Poster::Point;

constexpr std::uint32_t kInk = 0x0E1216;
constexpr std::uint32_t kWhite = 0xEEF2F5;
constexpr std::uint32_t kOrange = 0xDE5901;
constexpr Paint kGold{0xFFE27A, 0xD99A16};
constexpr Paint kDarkGold{0xC98A12, 0x8A5A08};
constexpr Paint kSteel{0x5A6B7C, 0x232C36};
// The y of the ground line. The target, podium, crates and gold stand at 90, a little below it,
// and so appear in front of the sheds, which end at the line itself.
constexpr float kGround = 84;

// A dock at sundown: the sky in the banner's colour, then cranes and sheds against it.
void Backdrop(Poster& poster, std::uint32_t sky) {
  // Reaches one unit past the ground line so that no gap shows there; the ground is painted over
  // the excess further down.
  poster.Box({0, 0}, {200, kGround + 1}, {kInk, sky});
  for (const float x : {20.f, 62.f, 150.f}) {
    poster.Polygon({{x + 30, 0}, {x + 42, 0}, {x + 8, kGround}, {x - 4, kGround}}, {kWhite, kWhite, 0.04f});
  }
  const Paint far{kInk, kInk, 0.45f}, near{0x141A21, kInk};
  for (int shed = 0; shed < 14; ++shed) {
    const float x = shed * 15.f;
    // The remainder varies the roofs without a random source, so the skyline is the same at each
    // drawing: sheds 0 to 3 have their tops at 56, 63, 70 and 60. Fourteen sheds of 15 units reach
    // 210, past the right edge at 200.
    poster.Box({x, 56.f + shed * 7 % 17}, {x + 15, kGround}, far);
  }
  for (const float x : {18.f, 172.f}) {
    // Turns both arms towards the middle: the crane at 18 reaches right to 48, the one at 172 left
    // to 142.
    const float jib = x < 100 ? 1 : -1;
    poster.Polygon({{x - 1, 26},
                    {x + 1, 26},
                    {x + 7, kGround},
                    {x + 5, kGround},
                    {x, 46},
                    {x - 5, kGround},
                    {x - 7, kGround}},
                   near);
    poster.Polygon({{x - 11 * jib, 38}, {x - 11 * jib, 34}, {x + 30 * jib, 35}, {x + 30 * jib, 36.5f}}, near);
    poster.Polygon({{x, 26}, {x + 22 * jib, 35}, {x + 20 * jib, 35}, {x, 27}}, near);
    poster.Box({x + 24 * jib - 0.25f, 36}, {x + 24 * jib + 0.25f, 52}, near);
    poster.Box({x + 24 * jib - 6, 52}, {x + 24 * jib + 6, 57}, near);
  }
  poster.Glow({100, 52}, 70, {0xFFD9A0, 0xFFD9A0, 0.55f});
  poster.Box({0, kGround}, {200, 100}, {0x1A2129, kInk});
  poster.Box({0, kGround}, {200, kGround + 0.6f}, {sky});
}

void Target(Poster& poster) {
  const Point centre{100, 44};
  poster.Polygon({{96, 60}, {104, 60}, {120, 90}, {115, 90}, {100, 66}, {85, 90}, {80, 90}}, kSteel);
  poster.Disc(centre, 33, kSteel);
  // Largest first, or the outer discs would hide the inner ones: the radii are 30, 24, 18, 12 and
  // 6. Even rings are orange, and so is the centre.
  for (int ring = 0; ring < 5; ++ring) {
    poster.Disc(centre, 30 - ring * 6.f, ring % 2 ? Paint{kWhite, 0xB8C2CB} : Paint{0xFF7A22, 0xC04A00});
  }
  for (const Point hole : {Point{101, 43}, Point{91, 36}, Point{112, 53}}) {
    poster.Star(hole, 4, {kInk, kInk, 0.35f});
    poster.Disc(hole, 1.8f, {kInk});
  }
  poster.Ring(centre, 38, 0.9f, {kWhite});
  for (const float side : {-39.f, 39.f}) {
    poster.Box({95 + side, 43.3f}, {105 + side, 44.7f}, {kWhite});
    poster.Box({99.3f, 40 + side}, {100.7f, 48 + side}, {kWhite});
  }
}

void Podium(Poster& poster) {
  struct Step {
    float x, top;
    Paint star;
  };
  for (const Step& step :
       {Step{68, 66, {kWhite, 0x93A1AE}}, Step{132, 71, {0xE8A068, 0x9A5424}}, Step{100, 58, kGold}}) {
    poster.Box({step.x - 16, step.top}, {step.x + 16, 90}, kSteel);
    poster.Box({step.x - 17, step.top}, {step.x + 17, step.top + 2}, {0xB8C2CB});
    // Halfway between the top of the step and 94, so the star follows the height of its step: a
    // top of 66 puts it at 80.
    poster.Star({step.x, step.top / 2 + 47}, 7, step.star);
  }
  // The handles come before the cup, which then covers their inner halves.
  for (const float x : {86.f, 114.f}) poster.Ring({x, 23}, 7, 2.6f, kDarkGold);
  poster.Polygon({{98, 38}, {102, 38}, {103, 50}, {110, 54}, {110, 58}, {90, 58}, {90, 54}, {97, 50}},
                 kDarkGold);
  poster.Polygon({{85, 12}, {115, 12}, {114, 26}, {110, 36}, {103, 42}, {97, 42}, {90, 36}, {86, 26}}, kGold);
  poster.Box({83.5f, 10}, {116.5f, 13}, {0xFFF0B0});
  poster.Star({100, 26}, 7, kDarkGold);
}

void Medal(Poster& poster) {
  for (const float side : {-1.f, 1.f}) {
    // A slanted strip of ribbon, `from` and `to` being distances across it. It moves 26 units
    // inwards on its way down: on the right, 0 to 18 spans 116 to 134 at the top and 90 to 108 at
    // the bottom. Both ribbons thus end between 90 and 110, under the clasp drawn after the loop.
    const auto band = [&](float from, float to, const Paint& paint) {
      poster.Polygon({{100 + side * (16 + from), 0},
                      {100 + side * (16 + to), 0},
                      {100 + side * (to - 10), 38},
                      {100 + side * (from - 10), 38}},
                     paint);
    };
    band(0, 18, side < 0 ? Paint{0xB04400, 0x7A3000} : Paint{0xFF7A22, kOrange});
    band(7, 11, {kWhite, 0xB8C2CB});
  }
  poster.Box({90, 33}, {110, 39}, kDarkGold);
  poster.Disc({100, 62}, 26, kGold);
  poster.Disc({100, 62}, 21, kDarkGold);
  poster.Star({100, 63}, 18, {0xFFF6CF, 0xF2C230});
  for (const float x : {58.f, 142.f}) poster.Star({x, 66}, 6, kGold);
}

// `from` is the top left corner and `to` the bottom right one. The straps and the lid have fixed
// sizes, so a crate must be wider than 16 units for its two straps to stay apart.
void Crate(Poster& poster, Point from, Point to, const Paint& paint) {
  const Paint shade{kInk, kInk, 0.4f};
  poster.Box(from, to, paint);
  poster.Box(from, {to.x, from.y + 1}, {kWhite, kWhite, 0.4f});
  poster.Box({from.x, from.y + 5}, {to.x, from.y + 6}, shade);
  for (const float x : {from.x + 5, to.x - 8}) {
    poster.Box({x, from.y}, {x + 3, to.y}, shade);
    poster.Box({x - 0.5f, from.y + 3.5f}, {x + 3.5f, from.y + 8}, {0xD5DCE2, 0x7D8A96});
  }
  poster.Star({(from.x + to.x) / 2, (from.y + to.y) / 2 + 3.5f}, 6, {kWhite, kWhite, 0.8f});
}

void Crates(Poster& poster) {
  // The lamp and its light come first, so that the crates stand in front of the beam.
  poster.Polygon({{95, 14}, {105, 14}, {152, 90}, {48, 90}}, {0xFFF0B0, 0xFFD9A0, 0.16f});
  poster.Box({99.6f, 0}, {100.4f, 9}, {kInk});
  poster.Disc({100, 15}, 3, {0xFFF6CF});
  poster.Polygon({{97, 8}, {103, 8}, {110, 15}, {90, 15}}, kSteel);
  Crate(poster, {54, 64}, {102, 90}, {0x74854A, 0x3C4826});
  Crate(poster, {104, 64}, {146, 90}, {0xB07A40, 0x60401E});
  Crate(poster, {76, 39}, {126, 63.5f}, {0xF06A14, 0x9A3C00});
}

void Gold(Poster& poster) {
  for (int row = 0; row < 4; ++row) {
    for (int bar = 0; bar < 4 - row; ++bar) {
      // Centres each row on 100, half a bar further in than the row below: row 0 has bars at 58,
      // 86, 114 and 142, row 1 at 72, 100 and 128. The division must be in floating point, or the
      // rows with an even number of bars would be off centre.
      const float x = 100 + (bar - (3 - row) / 2.f) * 28, y = 90 - row * 15.f;
      poster.Polygon({{x - 10, y - 15}, {x + 10, y - 15}, {x + 13.5f, y}, {x - 13.5f, y}}, kGold);
      poster.Polygon({{x - 10, y - 15}, {x + 10, y - 15}, {x + 10.6f, y - 12.5f}, {x - 10.6f, y - 12.5f}},
                     {0xFFF6CF});
      poster.Polygon({{x + 8, y - 12.5f}, {x + 10.6f, y - 12.5f}, {x + 13.5f, y}, {x + 10, y}}, kDarkGold);
      poster.Star({x - 1, y - 6}, 3.6f, kDarkGold);
    }
  }
  for (const Point glint : {Point{110, 29}, Point{63, 59}, Point{134, 44}}) {
    poster.Glow(glint, 9, {kWhite});
    poster.Star(glint, 3.5f, {kWhite});
  }
}

struct Drawing {
  std::string_view name;
  std::uint32_t sky;
  void (*draw)(Poster&);
};

// A new picture needs only a drawing function and a row here: both functions below search this
// table.
constexpr Drawing kDrawings[] = {{"target", 0x2C7A8C, Target},
                                 {"podium", 0x2F62C0, Podium},
                                 {"medal", 0x2F8055, Medal},
                                 {"crates", 0x7A3A8C, Crates},
                                 {"gold", 0xC8500A, Gold}};

constexpr std::pair<std::string_view, int> kWidths[] = {{".png", 768}, {"-thumb.png", 320}};

}  // namespace

// Takes the bare name, without an ending: "gold" is found, "gold.png" is not.
bool HasBannerPicture(std::string_view name) {
  return std::ranges::count(kDrawings, name, &Drawing::name) > 0;
}

std::shared_ptr<const std::string> BannerPng(const std::string& file) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const std::string>> drawn;
  // Held while drawing too, so that requests arriving together for a new picture draw it once. The
  // others wait meanwhile, even for a picture that is already kept.
  const std::lock_guard lock(mutex);
  // Looks up with find, as operator[] would add an entry for any name that is asked for. Only
  // names made from the two tables are ever stored, which bounds the map at ten pictures.
  if (const auto png = drawn.find(file); png != drawn.end()) return png->second;

  for (const Drawing& drawing : kDrawings) {
    for (const auto& [ending, width] : kWidths) {
      if (file != std::string(drawing.name).append(ending)) continue;
      Poster poster(width);
      Backdrop(poster, drawing.sky);
      drawing.draw(poster);
      // The right side is evaluated first, so a drawing that throws leaves no null entry behind.
      return drawn[file] = std::make_shared<std::string>(poster.Png());
    }
  }
  return nullptr;
}

}  // namespace server
