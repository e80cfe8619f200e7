/*
 * Builds seven long guns from simple solids and publishes each as a GunDesign, which joins the
 * drawing functions to the positions that the rest of the program reads. Lengths are millimetres
 * from the right palm, and a Vec2 is the distance along the barrel, then the height. The magazine
 * and the iron sights are drawn apart from the body, because weapon_rigs.cpp adds them as models
 * of their own. Two shared receivers settle where the magazine, the rail and the rear sight can
 * go, so a change to either one reaches the designs of three guns further down.
 */
#include "content/weapons/gun_designs.h"

namespace content {
namespace {

using namespace stuff;
using Smith = const Gunsmith&;

// The height at which barrel, muzzle device and `.muzzle` line up. The Longwatch differs: its 88
// is written out in the body and again in the design. If the two heights part, the flash and the
// silencer leave the barrel.
constexpr float kBore = 80;
constexpr Finish kIvory{Rgb(0xA9AEAE), 0.25f}, kPlum{Rgb(0x5A2925), 0.3f}, kAmber{Rgb(0x9A531E), 0.3f};

// The forged upper and lower of the Wardens and the Paladin.
void CarbineReceiver(Smith g) {
  // The upper reaches down to 66 and the lower up to 67, so they overlap by 1 and no slit shows
  // between them. At 34 against 30 wide, the upper also overhangs the lower by 2 on either side.
  g(kAlloy).Plate({{-58, 66}, {-58, 96}, {-48, 105}, {160, 105}, {160, 66}}, 34, 6);
  // The front of this outline, from about 72 to 146 along, comes down round the magazine. A box
  // centred on 109 and 64 deep, like the Warden's, fills 77 to 141; the Paladin's, 66 deep, fills
  // 76 to 142. A deeper magazine or a narrower outline soon uses up the few millimetres left.
  g(kAlloy).Plate({{-60, 67}, {150, 67}, {146, 14}, {72, 6}, {68, 40}, {-34, 40}, {-46, 54}, {-60, 58}}, 30);
  g.Port({56, 126}, 84, 34);
  const Gunsmith fine = g.Fine();
  fine(kAlloy).Plate({{70, 5}, {148, 13}, {148, 22}, {70, 14}}, 35, 2);
  fine(kAlloy).Rod({-40, 158}, 82, 18.5f);
  fine(kSteel).Block({-70, -56}, {96, 102}, 30, 2);
  fine(kSteel).At({20, 0, 0}).Rod({-46, 0}, 88, 7);
  fine(kSteel).Plate({{52, 46}, {60, 46}, {62, 70}, {50, 70}}, 37, 1.5f);
  fine(kSteel).Plate({{-14, 48}, {12, 51}, {12, 55}, {-14, 58}}, 36, 1.5f);
  fine(Lit(0xB8382C)).Pin({20, 57}, 1.8f, 31);
  // Side details run right through the gun and are made slightly wider than what they sit in.
  // These pins are 32 wide in a lower of 30, so 1 shows on either side; at equal widths the two
  // faces would lie in one plane and flicker.
  for (const Vec2 pin : {Vec2(-42, 60), Vec2(34, 50), Vec2(142, 60)}) fine(kBright).Pin(pin, 2.6f, 32);
  fine(kPolymer).Block({86, 134}, {30, 52}, 31);
}

void Warden(Smith g) {
  CarbineReceiver(g);
  g(kPolymer).Grip();
  g.Rail({-46, 158}, 112);
  g(kSteel).Rod({160, 178}, kBore, 27, 24);
  g(kShell).Rod({178, 372}, kBore, 26, 22);
  g(kShell).Fine().Row(8, 23).Rod({186, 198}, kBore, 27);
  // The ribs above start at 186 to 198 and repeat at 23, so the first gap runs from 198 to 209 and
  // has its middle at 203.5, where these holes start. Eight ribs leave seven gaps. Change both
  // rows together, or the holes drift onto the ribs.
  g(kGap).Fine().Row(7, 23).Pin({203.5f, kBore + 9}, 3.5f, 48);
  g(kSteel).Rod({372, 530}, kBore, 9);
  g(kSteel).Fine().Block({378, 420}, {62, 94}, 22, 4);
  g(kSteel).Brake({520, 566}, kBore, 12, 2);
  g(kSteel).Rod({-200, -58}, kBore, 14);
  g(kShell).Plate({{-130, 98}, {-266, 98}, {-262, -16}, {-240, -12}, {-206, 46}, {-130, 60}}, 38, 7);
  g(kGap).Fine().Plate({{-222, 52}, {-248, 52}, {-246, 10}}, 39, 0);
  g(kSteel).Fine().Plate({{-140, 60}, {-150, 46}, {-200, 38}, {-204, 50}}, 16);
  g(kRubber).Plate({{-264, 100}, {-276, 98}, {-272, -18}, {-260, -18}}, 41);
}

void WardenScout(Smith g) {
  CarbineReceiver(g);
  g(kSand).Grip();
  g.Rail({-46, 300}, 112);
  g(kSand).Plate({{160, 105}, {312, 105}, {298, 54}, {160, 54}}, 44, 9);
  g(kGap).Fine().Row(3, 42).Block({176, 206}, {76, 85}, 45);
  // The foregrip. Its top at 56 is sunk 2 into the handguard, whose underside is at 54, and it
  // stands at the same 244 as the design's `.leftHand`, so the two must move together.
  g(kPolymer).Post(244, {-30, 56}, 15);
  g(kRubber).Fine().Post(244, {-38, -28}, 18);
  g(kSteel).Rod({300, 370}, kBore, 9);
  g(kSteel).Brake({352, 404}, kBore, 16, 0);
  g(kSteel).Rod({-206, -58}, kBore, 14);
  g(kSand).Plate({{-140, 99}, {-220, 99}, {-220, 0}, {-206, 0}, {-196, 58}, {-140, 62}}, 36, 6);
  g(kRubber).Block({-230, -219}, {-3, 100}, 38, 3);
}

void Paladin(Smith g) {
  CarbineReceiver(g);
  g(kPolymer).Grip();
  g(kIvory).Fine().Block({-52, 10}, {-72, -60}, 40, 4);
  g.Rail({-46, 480}, 112);
  g(kIvory).Plate({{160, 105}, {492, 105}, {492, 70}, {474, 56}, {210, 56}, {190, 42}, {160, 42}}, 44, 9);
  // The last of the eight openings starts at 186 + 7 * 36 = 438 and ends at 466, still short of
  // the handguard's front. A ninth would run past it.
  g(kGap).Fine().Row(8, 36).Plate({{186, 74}, {204, 74}, {214, 90}, {196, 90}}, 45, 0);
  g({Rgb(0x2F6FD0), 0.3f}).Fine().Block({166, 174}, {52, 95}, 45.5f);
  g(kBright).Rod({490, 620}, kBore, 11);
  g(kSteel).Brake({606, 664}, kBore, 15, 3);
  g(kShell).Plate({{-58, 96}, {-300, 90}, {-300, -20}, {-215, -20}, {-190, 34}, {-58, 58}}, 36, 7);
  g(kIvory).Block({-250, -120}, {78, 108}, 42, 8);
  g(kGap).Fine().Block({-280, -220}, {4, 40}, 37);
  g(kBright).Fine().Row(2, 60).Pin({-215, 62}, 7, 40);
  g(kRubber).Block({-316, -299}, {-26, 98}, 40, 5);
}

void Longwatch(Smith g) {
  const Finish chassis = Skinned(0x495540, 0.15f);
  g(chassis).Plate(
      {{-40, 78}, {420, 78}, {430, 66}, {414, 44}, {190, 34}, {170, 22}, {72, 22}, {68, 40}, {-40, 40}}, 48,
      7);
  g(chassis).Grip(34);
  // The stock, round its thumbhole.
  g(chassis).Plate({{-36, 76},
                    {-110, 76},
                    {-130, 86},
                    {-330, 86},
                    {-330, -44},
                    {-250, -44},
                    {-226, -20},
                    {-160, -20},
                    {-90, -64},
                    {-30, -64},
                    {-36, -42},
                    {-84, -40},
                    {-116, -4},
                    {-100, 34},
                    {-36, 42}},
                   38, 6);
  g(kPolymer).Block({-280, -150}, {80, 104}, 42, 8);
  g(kRubber).Block({-352, -329}, {-50, 92}, 42, 5);
  g(kAlloy).Block({-36, 190}, {72, 106}, 36, 8);
  g.Rail({-24, 170}, 112);
  g.Port({40, 124}, 90, 36);
  g(kSteel).Rod({190, 790}, 88, 14, 10);
  g(kSteel).Block({780, 850}, {74, 102}, 36, 5);
  const Gunsmith fine = g.Fine();
  fine(kGap).Row(3, 19).Block({790, 801}, {80, 96}, 37);
  fine(kGap).Row(4, 44).Block({230, 260}, {58, 66}, 49);
  fine(kBright).Rod({-62, -34}, 90, 9, 12);
  // The bolt handle: a post 42 long, swung 62 degrees out to the right. Its end lands 42 * sin 62
  // = 37 further out and 42 * cos 62 = 20 lower, at about x 53 and height 70, which is where the
  // knob below is placed by hand. Another angle or length needs a new place for the knob.
  fine(kBright).At({16, 90, -20}, {0, 0, 62}).Post(0, {-42, 0}, 4);
  fine(kRubber).At({54, 0, 0}).Pin({-20, 70}, 11, 18);
  // The bolts go through two parts of different widths. Those behind the palm are in the stock, 38
  // wide, and get 40; the others, the one at 0 included, are in the chassis, 48 wide, and get 50.
  for (const Vec2 bolt : {Vec2(0, 58), Vec2(180, 54), Vec2(-170, 30), Vec2(-290, 30)})
    fine(kBright).Pin(bolt, 4, bolt.x < 0 ? 40 : 50);
  // A folded bipod.
  fine(kSteel).Block({384, 412}, {26, 48}, 44, 4);
  g(kSteel).Pair(16).Rod({400, 570}, 36, 5);
  fine(kRubber).Pair(16).Rod({556, 582}, 36, 8);
}

// The stamped box, dust cover and gas block of the Brigand and its kin; the gas tube ends at `gasBlock`.
void StampedReceiver(Smith g, float gasBlock) {
  g(kAlloy).Plate({{-56, 46}, {-56, 86}, {204, 86}, {204, 46}, {70, 38}}, 36, 2);
  g(kAlloy).Plate({{-54, 84}, {-34, 108}, {156, 108}, {156, 84}}, 33, 10);
  g(kSteel).Plate({{156, 84}, {156, 110}, {214, 114}, {214, 84}}, 26, 3);
  // The part that moves with `gasBlock`, from 44 behind it to 16 ahead. The Brigand's 430 gives
  // 386 to 446, so the tube that ends at 392 goes 6 into it; the Marauder's 452 starts it at 408,
  // where that handguard ends. The lowest edge, 86, lies inside the barrel, whose top is at 89 or
  // more, so the block doesn't float.
  g(kSteel).Plate({{gasBlock - 44, 113},
                   {gasBlock - 10, 113},
                   {gasBlock + 16, 86},
                   {gasBlock - 8, 86},
                   {gasBlock - 18, 97},
                   {gasBlock - 44, 97}},
                  18, 4);
  g.Port({70, 150}, 92, 33);
  const Gunsmith fine = g.Fine();
  fine(kSteel).Row(3, 34).Block({-16, -11}, {86, 109.5f}, 35, 5);
  fine(kSteel).Block({-58, -46}, {88, 98}, 12, 2);
  fine(kBright).At({30, 0, 0}).Pin({132, 92}, 5, 28);
  fine(kSteel).At({19, 0, 0}).Plate({{-30, 66}, {62, 70}, {62, 80}, {-30, 76}}, 3, 0);
  fine(kSteel).At({-19, 0, 0}).Block({-24, 60}, {60, 73}, 5, 1.5f);
  fine(kPolymer).Block({96, 140}, {54, 64}, 37);
  fine(kSteel).Plate({{70, 40}, {74, 12}, {80, 12}, {82, 40}}, 12, 0);
  for (const Vec2 rivet :
       {Vec2(-42, 56), Vec2(-42, 76), Vec2(24, 50), Vec2(76, 52), Vec2(176, 56), Vec2(192, 74)})
    fine(kBright).Pin(rivet, 2.4f, 38);
}

void Brigand(Smith g) {
  StampedReceiver(g, 430);
  g(kWood).Grip();
  g(kWood).Plate({{204, 88}, {366, 88}, {366, 58}, {240, 52}, {204, 44}}, 44, 9);
  g(kWood).Rod({214, 346}, 103, 15);
  g(kSteel).Block({362, 374}, {56, 92}, 42, 5);
  g(kSteel).Rod({346, 392}, 105, 9);
  // The upper handguard, centred at 103 with a radius of 15, touches the lower one at 88. These
  // openings straddle that seam and show in the 3 above it, where the round upper part curves
  // away.
  g(kGap).Fine().Row(2, 50).Block({244, 274}, {85, 91}, 34);
  g(kSteel).Rod({366, 590}, kBore, 9);
  g(kBright).Fine().Rod({370, 560}, 63, 3);
  g(kSteel).Brake({580, 604}, kBore, 11, 0);
  g(kWood).Plate({{-56, 84}, {-110, 68}, {-132, 72}, {-296, 58}, {-290, -46}, {-112, 24}, {-56, 46}}, 36, 8);
  g(kSteel).Fine().Plate({{-295, 60}, {-302, 58}, {-296, -48}, {-288, -48}}, 38, 2);
}

void Marauder(Smith g) {
  StampedReceiver(g, 452);
  g(kPlum).Grip();
  g(kPlum).Plate({{204, 114}, {384, 114}, {408, 96}, {408, 56}, {392, 40}, {378, 54}, {204, 50}}, 44, 9);
  g(kGap).Fine().Row(5, 32).Block({228, 248}, {92, 99}, 45);
  g(kSteel).Fine().Block({290, 386}, {66, 80}, 50, 2);
  g(kSteel).Rod({400, 580}, kBore, 9);
  g(kBright).Brake({566, 648}, kBore, 15, 3);
  g(kPlum).Plate({{-56, 88}, {-286, 88}, {-286, -30}, {-262, -30}, {-262, 62}, {-56, 62}}, 34, 6);
  // With the straight arm above, this slanting strut leaves a three-cornered opening in the stock.
  // Its rear end goes 2 into the butt, which begins at -262, and its smaller width keeps its sides
  // off the faces of the butt.
  g(kPlum).Plate({{-56, 64}, {-56, 46}, {-264, -28}, {-264, -6}, {-84, 64}}, 26, 4);
  g(kSteel).Fine().Post(-60, {44, 90}, 19);
  g(kRubber).Block({-300, -285}, {-34, 92}, 38, 4);
}

void Reaver(Smith g) {
  StampedReceiver(g, 362);
  g(kAmber).Grip();
  g(kAmber).Plate(
      {{204, 88}, {312, 88}, {312, 56}, {290, 48}, {306, -8}, {296, -26}, {272, -24}, {246, 44}, {204, 46}},
      38, 8);
  g(kAlloy).Rod({214, 320}, 103, 15);
  // The length follows from the tube: twice its radius of 15, plus 0.3 to show on either side.
  // Change the two together.
  g(kGap).Fine().Row(4, 22).Pin({234, 104}, 4.5f, 30.6f);
  g(kSteel).Rod({310, 420}, kBore, 10);
  g(kSteel).Rod({404, 432}, kBore, 15);
  g(kSteel).Rod({432, 476}, kBore, 11, 20);
  // A dark disc that ends 0.5 ahead of the cone's mouth and is narrower than it, so that the solid
  // cone looks hollow. `.muzzle` stays at the cone's own end, 476.
  g(kGap).Fine().Rod({475, 476.5f}, kBore, 15);
  g(kBright).Fine().Pin({-38, 62}, 11, 50);
  // The arms of the folding stock lie along the outside of the receiver: 21 out and 5 wide, they
  // begin at 18.5, just clear of its half width of 18. The hinge pin above, 50 wide, reaches 25
  // and so passes through both.
  g(kSteel).Pair(21).Plate({{-38, 69}, {-286, 46}, {-286, 34}, {-38, 55}}, 5, 0);
  g(kSteel).Pair(18).Wire({{-282, 46}, {-278, -10}, {-290, -52}}, 5);
  g(kSteel).Fine().Pin({-290, -52}, 5, 44);
}

}  // namespace

// A design repeats positions from its drawing, and nothing here ties the copies together. In this
// one `.muzzle` is the front of the brake at 566, `.rail` has the height given to Rail, 112, and
// `.sightLine` is the height given to both sights, 140. Reshape the body and these must follow, or
// aiming, flash and scope go astray.
const GunDesign kWarden{.body = Warden,
                        .magazine =
                            [](Smith g) {
                              g({Rgb(0x666C72), 0.4f}).Box({{109, 40}, 64, 165, 22});
                            },
                        .sights =
                            [](Smith g) {
                              g(kRubber).Peep({-26, 112}, 140);
                              g(kRubber).Blade({410, 92}, 140, true);
                              g(kSteel).Wire({{380, 92}, {406, 127}}, 4);
                            },
                        .sightLine = 140,
                        .muzzle = {566, kBore},
                        .rail = {30, 112},
                        .laser = {38, kBore, 330},
                        .magazineFoot = {125, -80},
                        .leftHand = {265, kBore}};

const GunDesign kWardenScout{
    .body = WardenScout,
    .magazine =
        [](Smith g) {
          g(kSand).Box({.top = {109, 40}, .depth = 64, .length = 145, .bend = 14, .ribs = 3});
        },
    .sights =
        [](Smith g) {
          g(kRubber).Peep({-26, 112}, 140);
          g(kRubber).Blade({284, 112}, 140, true);
        },
    .sightLine = 140,
    .muzzle = {404, kBore},
    .rail = {30, 112},
    .laser = {35, kBore, 266},
    .magazineFoot = {118, -70},
    .support = Support::Foregrip,
    .leftHand = {244, 8}};

const GunDesign kPaladin{.body = Paladin,
                         .magazine =
                             [](Smith g) {
                               g(kPolymer).Box({.top = {109, 40}, .depth = 66, .length = 112, .ribs = 3});
                             },
                         .sights =
                             [](Smith g) {
                               g(kRubber).Peep({-26, 112}, 140);
                               g(kRubber).Blade({462, 112}, 140, true);
                             },
                         .sightLine = 140,
                         .muzzle = {664, kBore},
                         .rail = {30, 112},
                         .laser = {35, kBore, 420},
                         .magazineFoot = {109, -50},
                         .leftHand = {280, kBore}};

const GunDesign kLongwatch{.body = Longwatch,
                           .magazine =
                               [](Smith g) {
                                 g(kSteel).Box({.top = {122, 40}, .depth = 84, .length = 62, .width = 30});
                               },
                           .sights =
                               [](Smith g) {
                                 g(kRubber).Peep({-10, 112}, 136);
                                 // There is no rail this far forward. At 760 the barrel has
                                 // tapered to a radius of about 10, which puts its top near 98, so
                                 // a foot at 96 is sunk into it. The blade still has to rise to
                                 // the same 136 as the rear sight.
                                 g(kRubber).Blade({760, 96}, 136, true);
                               },
                           .sightLine = 136,
                           .muzzle = {850, 88},
                           .rail = {30, 112},
                           .laser = {37, 62, 370},
                           .magazineFoot = {122, -20},
                           .leftHand = {275, 62}};

// This receiver draws no rail, so `.rail` is the top of the dust cover, 108, and a scope sits
// straight on it. `.laser` stands beside the handguard: half of 44 is 22, and 35 leaves 13 for the
// device.
const GunDesign kBrigand{.body = Brigand,
                         .magazine =
                             [](Smith g) {
                               g(kSteel).Box({{116, 48}, 62, 205, 52});
                             },
                         .sights =
                             [](Smith g) {
                               g(kRubber).Notch({160, 108}, 132);
                               g(kRubber).Blade({560, 84}, 132, true);
                             },
                         .sightLine = 132,
                         .muzzle = {604, kBore},
                         .rail = {30, 108},
                         .laser = {35, 72, 330},
                         .magazineFoot = {150, -80},
                         .leftHand = {275, 76}};

const GunDesign kMarauder{
    .body = Marauder,
    .magazine =
        [](Smith g) {
          // The bend carries the lower end forward, so `.magazineFoot` is at 140, 24 ahead of the
          // top at 116. For the Paladin's magazine, which has no bend, both are 109.
          g(kAmber).Box({.top = {116, 48}, .depth = 62, .length = 190, .bend = 36, .ribs = 0});
        },
    .sights =
        [](Smith g) {
          g(kRubber).Notch({160, 108}, 134);
          g(kRubber).Blade({546, 84}, 134, true);
        },
    .sightLine = 134,
    .muzzle = {648, kBore},
    .rail = {30, 108},
    .laser = {37, 74, 350},
    .magazineFoot = {140, -80},
    .leftHand = {275, 76}};

const GunDesign kReaver{.body = Reaver,
                        .magazine =
                            [](Smith g) {
                              g(kSteel).Box({.top = {116, 48}, .depth = 62, .length = 60, .ribs = 0});
                              // The drum hangs from the short box above, which joins it to the
                              // receiver. The two discs after it shrink in radius, 48 and 11, but
                              // grow in width, 59 and 66 against 54, so they stand out as steps on
                              // both faces.
                              g(kSteel).Pin({134, -46}, 64, 54);
                              g({Rgb(0x565B61), 0.5f}).Fine().Pin({134, -46}, 48, 59);
                              g(kBright).Fine().Pin({134, -46}, 11, 66);
                            },
                        .sights =
                            [](Smith g) {
                              g(kRubber).Notch({160, 108}, 134);
                              g(kRubber).Blade({392, 84}, 134, true);
                            },
                        .sightLine = 134,
                        .muzzle = {476, kBore},
                        .rail = {30, 108},
                        .laser = {31, 74, 286},
                        .magazineFoot = {134, -90},
                        .support = Support::Foregrip,
                        .leftHand = {278, 12}};

}  // namespace content
