/*
 * Builds six compact guns as GunDesigns, in the millimetre coordinates that rifles.cpp uses. The
 * Hornet, the Sandfly and the Tempest draw their whole bodies themselves, while the three pistols
 * start from PistolFrame, add a slide and a barrel, and share PistolSights. GripMagazine serves
 * the pistols and also the Hornet, which loads through its grip. Bore heights differ from gun to
 * gun, so the height in a body has to be repeated in its `.muzzle`.
 */
#include "content/weapons/gun_designs.h"

namespace content {
namespace {

using namespace stuff;
using Smith = const Gunsmith&;

constexpr Finish kWarning{Rgb(0xE0AC1C), 0.3f}, kNavy{Rgb(0x35557E), 0.3f};

void Hornet(Smith g) {
  g(kShell).Plate({{-76, 44}, {-76, 84}, {-62, 94}, {150, 94}, {176, 80}, {176, 46}, {150, 38}, {-40, 38}},
                  40, 6);
  g(kPolymer).Grip(32);
  // The foregrip, needed because no magazine housing stands in front of the trigger. Its lower
  // part is centred on 135, the same distance as in `.leftHand`.
  g(kPolymer).Plate({{112, 40}, {156, 40}, {148, 20}, {150, -42}, {120, -42}, {120, 20}}, 28, 7);
  g.Rail({-54, 146}, 101);
  g.Port({0, 56}, 76, 40);
  g(kSteel).Brake({176, 226}, 66, 13, 2);
  g(kSteel).Pair(13).Rod({-220, -74}, 70, 4.5f);
  g(kPolymer).Plate({{-212, 82}, {-230, 82}, {-234, -8}, {-222, -8}}, 38, 4);
  const Gunsmith fine = g.Fine();
  // Each stripe is 9 wide and leans 12 forward as it rises by 32. A step of 18 leaves as much body
  // between the stripes as they cover.
  fine(kWarning).Row(3, 18).Plate({{92, 50}, {101, 50}, {113, 82}, {104, 82}}, 41, 0);
  fine(kSteel).Block({-84, -74}, {78, 86}, 30, 2);
  fine(kGap).Block({-56, 76}, {58, 60}, 41);
  fine(kBright).Row(3, 58).Pin({-52, 49}, 2.6f, 42);
}

void Sandfly(Smith g) {
  // The receiver is a tube with its top at 80 + 21 = 101. The rear sight's foot at 100 is
  // therefore sunk 1 into it, and a thinner tube would leave the sight in the air.
  g(kAlloy).Rod({-64, 200}, 80, 21);
  g(kAlloy).Plate({{-62, 76}, {150, 76}, {142, 50}, {136, 20}, {88, 20}, {84, 42}, {-62, 46}}, 32);
  g(kSand).Grip();
  g(kSand).Plate({{168, 86}, {312, 86}, {312, 56}, {296, 48}, {168, 40}}, 46, 11);
  g(kSteel).Rod({196, 326}, 94, 11);
  g(kSteel).Brake({310, 368}, 72, 10, 0);
  g(kSand).Plate(
      {{-62, 98}, {-120, 88}, {-272, 88}, {-266, 30}, {-272, -28}, {-240, -28}, {-130, 42}, {-62, 50}}, 38,
      9);
  g.Rail({-14, 108}, 108);
  g.Port({70, 126}, 82, 41);
  const Gunsmith fine = g.Fine();
  fine(kSand).Plate({{-60, 58}, {84, 58}, {80, 38}, {-40, 38}}, 35, 3);
  fine(kSteel).At({-20, 0, 0}).Pin({256, 98}, 6, 26);
  fine(kSteel).Rod({332, 344}, 72, 13);
  fine(kGap).Row(5, 22).Block({194, 199}, {58, 74}, 47);
  fine(kGap).Block({-240, -206}, {40, 48}, 39);
  fine(kSteel).Plate({{-8, 46}, {20, 50}, {20, 54}, {-8, 56}}, 39, 1);
  fine(kBright).Row(2, 126).Pin({-48, 53}, 2.8f, 40);
  fine(kRubber).Plate({{-270, 90}, {-280, 88}, {-274, 30}, {-280, -30}, {-270, -30}, {-264, 30}}, 40, 2);
}

void Tempest(Smith g) {
  g(kAlloy).Plate({{-66, 56}, {-66, 92}, {-52, 103}, {262, 103}, {278, 86}, {278, 56}}, 38, 5);
  g(kNavy).Plate(
      {{-50, 58}, {272, 58}, {262, 36}, {200, 28}, {176, -62}, {96, -70}, {84, -52}, {70, 40}, {-36, 40}}, 42,
      6);
  g(kPolymer).Grip();
  g(kNavy).Plate({{-4, -50}, {92, -48}, {98, -66}, {-8, -62}}, 18, 3);
  g.Rail({-46, 256}, 110);
  g.Port({110, 172}, 78, 38);
  g(kSteel).Rod({278, 356}, 68, 16);
  g(kPolymer).Plate({{-66, 92}, {-250, 88}, {-256, -14}, {-234, -14}, {-214, 62}, {-66, 66}}, 28, 5);
  const Gunsmith fine = g.Fine();
  // 32.6 is the shroud's diameter, twice 16, plus 0.3 on either side for the holes to show.
  fine(kGap).Row(4, 17).Pin({292, 68}, 4.5f, 32.6f);
  fine(kGap).Rod({355, 356.5f}, 68, 7);
  fine(kGap).Row(4, 16).Plate({{192, 72}, {199, 72}, {207, 92}, {200, 92}}, 39, 0);
  fine(kGap).Block({10, 100}, {82, 87}, 39);
  // The handle sits on the left at the front end of the slot above. Centred 24 out and 16 wide, it
  // spans 16 to 32, so it is rooted in the body, whose side is at 19.
  fine(kBright).At({-24, 0, 0}).Block({84, 98}, {79, 90}, 16, 2);
  fine(kPolymer).Plate({{96, 30}, {180, 30}, {164, -40}, {108, -46}}, 44, 2);
  // The step goes downwards here, not along the barrel: the four lights start at heights 12, -2,
  // -16 and -30, all within the panel above, which ends between -40 and -46.
  fine(Lit(0x59C8FF)).Row(4, 0, -14).Block({124, 152}, {12, 16}, 45);
  fine(kBright).Row(3, 128).Pin({-24, 49}, 3, 44);
  fine(kRubber).Block({-263, -251}, {-17, 91}, 32, 3);
}

// The frame and the slide's grooves, up to that far forward.
void PistolFrame(Smith g, Finish frame, float front, float width) {
  g(frame).Grip();
  // The frame stops at 47, where the slides begin, and is 1 narrower than `width`. Callers pass
  // the slide's own width, since the grooves are measured from it: 28 gives 28.6, which shows on
  // the slide, while a smaller number would bury them.
  g(frame).Plate({{-56, 40}, {-44, 47}, {front, 47}, {front, 32}, {68, 30}, {66, 38}, {-30, 32}}, width - 1,
                 2.5f);
  const Gunsmith fine = g.Fine();
  fine(kGap).Row(5, 6).Plate({{-36, 50}, {-33.6f, 50}, {-30.6f, 67}, {-33, 67}}, width + 0.6f, 0);
  // Counted back from the front, so the slots follow the frame's length. For the Sidekick's 128
  // they start at 88, 100 and 112, and the last ends at 117.
  fine(kGap).Row(3, 12).Block({front - 40, front - 35}, {30, 36}, width);
  fine(kSteel).Block({4, 30}, {41, 46}, width + 5, 1.5f);
  fine(kBright).Pin({50, 41}, 2.6f, width + 2);
  fine(kSteel).Plate({{-42, 48}, {-42, 62}, {-52, 68}, {-56, 63}, {-48, 56}}, 8, 1);
}

void Sidekick(Smith g) {
  PistolFrame(g, kPolymer, 128, 28);
  g(kAlloy).Plate({{-44, 47}, {-40, 75}, {128, 75}, {138, 68}, {138, 47}}, 28, 4);
  g(kSteel).Brake({130, 143}, 62, 7, 0);
  // Shifted 4 to the right, a block 21 wide spans -6.5 to 14.5. It breaks through the slide's
  // right side at 14 and its top at 75, but stays hidden on the left.
  g(kBright).Fine().At({4, 0, 0}).Block({30, 66}, {64, 75.6f}, 21, 2);
}

void Deputy(Smith g) {
  PistolFrame(g, kSand, 166, 28);
  g(kShell).Plate({{-44, 47}, {-42, 75}, {172, 75}, {172, 47}}, 28, 4);
  g(kSand).Plate({{173, 74}, {200, 74}, {206, 60}, {196, 32}, {167, 32}, {173, 47}}, 28, 3);
  const Gunsmith fine = g.Fine();
  fine(kBrass).Row(3, 24).Block({92, 109}, {60, 67}, 28.8f);
  fine(kBrass).At({4, 0, 0}).Block({30, 66}, {64, 75.6f}, 21, 2);
  fine(kGap).Row(2, 11).Block({179, 184}, {62, 74.5f}, 29);
  fine(kSand).Plate({{-48, -54}, {2, -54}, {8, -68}, {-54, -66}}, 37, 3);
}

void Magistrate(Smith g) {
  PistolFrame(g, kSteel, 120, 34);
  g(kWood).Plate({{12, 26}, {-20, 26}, {-43, -54}, {-4, -55}}, 37, 4);
  // The slide drops from 84 to 64 ahead of the 62 mark to make room for the barrel housing, which
  // starts at 60 and so leaves no gap behind it.
  g(kAlloy).Plate({{-46, 47}, {-36, 84}, {62, 84}, {78, 64}, {204, 64}, {204, 47}}, 34, 4);
  g(kBright).Plate({{60, 85}, {222, 85}, {222, 44}, {206, 30}, {120, 30}, {120, 46}, {76, 60}}, 29, 6);
  const Gunsmith fine = g.Fine();
  fine(kGap).Row(4, 26).Block({96, 114}, {71, 77}, 30);
  fine(kGap).Rod({220, 222.5f}, 68, 8);
  fine(kBrass).Pin({-14, -12}, 7, 39);
}

// In the grip, and so leaning with it.
void GripMagazine(Smith g, float length) {
  // The tilt of 13 degrees takes the lower end back as it goes down. With a length of 100 the end
  // comes to -3 - 22.5 = -25.5 along and 30 - 97.4 = -67.4 high, close to the Sidekick's
  // `.magazineFoot`. A new length calls for a new foot.
  g(kSteel)
      .At({0, 30, -3}, {13, 0, 0})
      .Box({.top = {0, 0}, .depth = 32, .length = length, .width = 22, .ribs = 0});
}

void PistolSights(Smith g, float slideTop, float front) {
  // The sights rise 9 above the slide, and a pistol's `.sightLine` must be that same sum, written
  // out: 75 + 9 = 84, and 84 + 9 = 93 for the Magistrate.
  g(kRubber).Notch({-30, slideTop}, slideTop + 9);
  g(kRubber).Blade({front, slideTop}, slideTop + 9, false);
}

}  // namespace

const GunDesign kHornet{.body = Hornet,
                        .magazine = [](Smith g) { GripMagazine(g, 185); },
                        .sights =
                            [](Smith g) {
                              g(kRubber).Notch({-44, 101}, 118);
                              g(kRubber).Blade({132, 101}, 118, true);
                            },
                        .sightLine = 118,
                        .muzzle = {226, 66},
                        .rail = {30, 101},
                        .laser = {33, 64, 136},
                        .magazineFoot = {-36, -120},
                        .support = Support::Foregrip,
                        .leftHand = {135, -4}};

const GunDesign kSandfly{
    .body = Sandfly,
    .magazine =
        [](Smith g) {
          g(kSteel).Box({.top = {112, 40}, .depth = 36, .length = 215, .bend = 34, .ribs = 1});
        },
    .sights =
        [](Smith g) {
          g(kRubber).Peep({-34, 100}, 128);
          g(kRubber).Blade({314, 100}, 128, false);
          // A ring round the front blade, which stands at 314, the middle of 308 to 320. The sight
          // line at 128 passes through its opening.
          g(kRubber).Hoop({308, 320}, 122, 14, 17);
        },
    .sightLine = 128,
    .muzzle = {368, 72},
    .rail = {36, 108},
    .laser = {36, 68, 280},
    .magazineFoot = {134, -90},
    .leftHand = {240, 68}};

const GunDesign kTempest{.body = Tempest,
                         .magazine =
                             [](Smith g) {
                               // Placed by At and not by `.top`, so that the magazine turns about
                               // its own upper end. That end, at -20, is hidden inside the
                               // housing.
                               g(kPolymer)
                                   .At({0, -20, 140}, {8, 0, 0})
                                   .Box({.top = {0, 0}, .depth = 42, .length = 140, .ribs = 1});
                             },
                         .sights =
                             [](Smith g) {
                               g(kRubber).Peep({-26, 110}, 136);
                               g(kRubber).Blade({240, 110}, 136, true);
                             },
                         .sightLine = 136,
                         .muzzle = {356, 68},
                         .rail = {30, 110},
                         .laser = {32, 80, 236},
                         .magazineFoot = {126, -125},
                         .leftHand = {232, 58}};

// The pistols carry the laser under the frame and not beside it: x is 0, and a height of 19 is
// about 12 below the underside. The rail point is simply the top of the slide.
const GunDesign kSidekick{.body = Sidekick,
                          .magazine = [](Smith g) { GripMagazine(g, 100); },
                          .sights = [](Smith g) { PistolSights(g, 75, 120); },
                          .sightLine = 84,
                          .muzzle = {143, 62},
                          .rail = {0, 75},
                          .laser = {0, 19, 104},
                          .magazineFoot = {-24, -80},
                          .support = Support::OverFist};

const GunDesign kDeputy{.body = Deputy,
                        .magazine = [](Smith g) { GripMagazine(g, 140); },
                        .sights = [](Smith g) { PistolSights(g, 75, 162); },
                        .sightLine = 84,
                        .muzzle = {204, 62},
                        .rail = {0, 75},
                        .laser = {0, 19, 128},
                        .magazineFoot = {-30, -100},
                        .support = Support::OverFist};

const GunDesign kMagistrate{.body = Magistrate,
                            .magazine = [](Smith g) { GripMagazine(g, 102); },
                            .sights = [](Smith g) { PistolSights(g, 84, 206); },
                            .sightLine = 93,
                            .muzzle = {222, 68},
                            .rail = {0, 84},
                            .laser = {0, 18, 160},
                            .magazineFoot = {-24, -80},
                            .support = Support::OverFist};

}  // namespace content
