/*
 * Builds freight and barriers from a few shapes each, standing on the origin of the Level passed
 * in. Many pieces pair a plain unseen solid with finer visible detail, so the sizes of the two
 * have to be changed together. Larger props are made of smaller ones: a stack places containers, a
 * covered load places pallets, and both kinds of container share ContainerFrame for their posts,
 * rails and markings. Nothing is kept between calls.
 */
#include "content/maps/props/cargo.h"

#include "content/kit/patterns.h"

namespace content {
namespace {

// Half the width and length but the whole height, because a container stands on its origin and is
// centred on it in x and z alone.
constexpr Vec3 kHalf = {kContainerSize.x / 2, kContainerSize.y, kContainerSize.z / 2};

void ContainerFrame(const Level& level, Livery livery) {
  // What follows describes one side and one end, and the half turn supplies the others. The
  // mirrored post becomes four in this way. Posts and rails stick out by a few centimetres, which
  // keeps them clear of the container's faces.
  const Level both = level.Around(2);
  const Modeller frame = both.Detail({Surface::PaintedMetal, livery.color.Scaled(0.72f)});
  frame.Mirrored().Box({kHalf.x - 0.06f, kHalf.y / 2, kHalf.z - 0.06f}, {0.2f, kHalf.y + 0.02f, 0.2f});
  const Modeller rails = frame.Repeated(2, {0, kHalf.y - 0.15f, 0});
  rails.Box({kHalf.x - 0.04f, 0.08f, 0}, {0.14f, 0.15f, kContainerSize.z - 0.3f});
  rails.Box({0, 0.08f, kHalf.z - 0.04f}, {kContainerSize.x - 0.3f, 0.15f, 0.14f});

  const Level side = both.At({kHalf.x, 0, 0}, -90);
  Lettering(side.At({0.3f, 1.45f, 0}), {Surface::Container, kChalk}, livery.owner, 0.62f);
  if (!livery.owner.empty()) {
    // Moves left by a quarter metre for each letter to make room for the name: four letters put
    // the emblem at -1.35. Without an owner it is left out.
    const Level emblem = side.At({-0.25f * livery.owner.size() - 0.35f, 1.45f, 0}, {0, 0, 45});
    Patch(emblem.Repeated(3, {0, 0.24f, 0}), {Surface::Container, kChalk}, {0, -0.24f}, {0.62f, 0.14f}, 3);
  }
  Patch(side, {Surface::Plastic, kSafetyYellow}, {2.45f, 0.6f}, {0.35f, 0.25f});
}

}  // namespace

void Container(const Level& level, Livery livery) {
  level.Block({Surface::Container, livery.color}, Vec3(0), kContainerSize, {});
  ContainerFrame(level, livery);
  // The doors are drawn at the -z end alone, so a turned container shows a blank end.
  const Level doors = level.At({0, 0, -kHalf.z});
  Patch(doors, {Surface::PaintedMetal, kSoot}, {0, 1.3f}, {0.04f, 2.3f});
  Patch(doors, {Surface::Plastic, kChalk}, {0.55f, 1.95f}, {0.36f, 0.28f});
  const Modeller locks = doors.Mirrored().Detail({Surface::PaintedMetal, Rgb(0xA9AEB0)});
  locks.Repeated(2, {0.6f, 0, 0}).Box({0.25f, 1.3f, -0.03f}, {0.045f, 2.4f, 0.05f});
}

void ContainerStack(const Level& level, std::initializer_list<Livery> liveries) {
  float storey = 0;
  for (const Livery& livery : liveries) {
    // Each storey is turned half round against the one below, so the door ends alternate. The
    // third stands at 5.2 m, turned by 360 degrees. An empty list builds nothing.
    Container(level.At({0, storey * kContainerSize.y, 0}, storey * 180), livery);
    ++storey;
  }
}

void OpenContainer(const Level& level, Livery livery) {
  const Coat steel{Surface::Container, livery.color};
  // Walls, roof and floor are separate boxes, with roof and floor fitted between the walls so that
  // they do not overlap. The passage is 2.26 wide and 2.38 high, and both ends stay open.
  level.Mirrored().Box(steel, {kHalf.x - 0.12f, 0, -kHalf.z}, kHalf);
  level.Box(steel, {0.12f - kHalf.x, kHalf.y - 0.1f, -kHalf.z}, {kHalf.x - 0.12f, kHalf.y, kHalf.z});
  level.Box(Surface::Planks, {0.12f - kHalf.x, 0, -kHalf.z}, {kHalf.x - 0.12f, 0.12f, kHalf.z});
  ContainerFrame(level, livery);
  level.Light({.position = {0, 1.6f, 0}, .range = 3.5f, .strength = 0.35f});
}

void Crate(const Level& level, float side) { level.Block(Surface::Crate, Vec3(0), Vec3(side)); }

void CratePile(const Level& level) {
  Crate(level.At({0, 0, -0.52f}));
  Crate(level.At({0.06f, 0, 0.52f}, 4));
  // Stands on the crate at +z and leaves the top of the other one free, 1 m up, as the step.
  level.At({0, 1, 0.5f}, -12).Block({Surface::Crate, Rgb(0x8C8A5C)}, Vec3(0), Vec3(0.9f));
}

void Pallet(const Level& level) {
  // As high as the finished pallet, whose boards end at 0.14. The loads placed on a pallet start
  // at that height.
  level.Unseen().Block(Surface::Planks, Vec3(0), {1.2f, 0.14f, 1.4f}, {});
  const Modeller wood = level.Detail(Surface::Planks);
  wood.Repeated(3, {0.54f, 0, 0}).Box({-0.54f, 0.05f, 0}, {0.12f, 0.1f, 1.4f});
  wood.Repeated(4, {0, 0, 0.38f}).Box({0, 0.12f, -0.57f}, {1.2f, 0.04f, 0.26f});
}

void PalletOfBoxes(const Level& level) {
  Pallet(level);
  // One solid stands for all the boxes: two layers of 0.46 make its 0.92. The boxes themselves are
  // therefore put down as Decor.
  level.Unseen().Block(Surface::Cardboard, {0, 0.14f, 0}, {1.12f, 0.92f, 1.3f}, {});
  const Level boxes = level.Decor().Repeated(2, {0, 0, 0.66f});
  boxes.Mirrored().Block(Surface::Cardboard, {0.285f, 0.14f, -0.33f}, {0.55f, 0.46f, 0.63f}, {});
  boxes.At({0, 0.6f, -0.33f}, 3)
      .Block({Surface::Cardboard, Rgb(0xC9A877)}, Vec3(0), {1.05f, 0.46f, 0.6f}, {});
}

void CoveredLoad(const Level& level, Color sheet) {
  // Two pallets of 1.4 end to end match the sheet's length of 2.8.
  Pallet(level.At({0, 0, -0.7f}).Repeated(2, {0, 0, 1.4f}));
  level.Block({Surface::Tarpaulin, sheet}, {0, 0.14f, 0}, {1.3f, 1.5f, 2.8f}, {.bevel = 0.12f});
  // The straps are boxes right through the load, 3 cm wider than the sheet, so that a rim of 1.5
  // cm shows on either side.
  level.Detail({Surface::Plastic, kSoot})
      .Repeated(2, {0, 0, 1.5f})
      .Box({0, 0.9f, -0.75f}, {1.33f, 1.51f, 0.07f}, {.bevel = 0.03f});
  level.Detail({Surface::Plastic, kSoot}).Box({0, 0.9f, 0}, {0.07f, 1.52f, 2.83f}, {.bevel = 0.03f});
}

void Case(const Level& level, Vec3 size, Color color) {
  level.Block({Surface::PaintedMetal, color}, Vec3(0), size, {.bevel = 0.05f});
  const Modeller bands = level.Detail({Surface::PaintedMetal, color.Scaled(0.6f)});
  // Bands and label are placed by fractions of the size, so a case of any proportions keeps them.
  // At a length of 1.7 the bands sit at z = 0.544 and -0.544.
  bands.Around(2, kUp).Box({0, size.y / 2, size.z * 0.32f}, {size.x + 0.04f, size.y + 0.03f, 0.09f});
  bands.Box({0, size.y * 0.76f, 0}, {size.x + 0.02f, 0.04f, size.z + 0.02f});
  Patch(level.Around(2).At({size.x / 2, 0, 0}, -90), {Surface::Plastic, kSafetyYellow}, {0, size.y * 0.45f},
        {size.z * 0.25f, 0.14f});
}

void Barrel(const Level& level, Color color) {
  level.Cylinder({Surface::PaintedMetal, color}, Vec3(0), {0, 0.95f, 0}, 0.32f,
                 {.sides = 10, .bevel = 0.025f});
  level.Detail({Surface::PaintedMetal, Lerp(color, kChalk, 0.7f)})
      .Cylinder({0, 0.38f, 0}, {0, 0.58f, 0}, 0.33f);
}

// The centres form a triangle with sides of 0.68, which leaves 4 cm between barrels of radius
// 0.32. The turns keep their facets from lining up.
void Barrels(const Level& level, Color color) {
  Barrel(level.At({-0.34f, 0, -0.2f}), color);
  Barrel(level.At({0.34f, 0, -0.2f}, 50), color.Scaled(0.8f));
  Barrel(level.At({0, 0, 0.39f}, 100), Lerp(color, Rgb(0x7A4A2E), 0.6f));
}

void CableReel(const Level& level) {
  constexpr float kRadius = 0.95f;
  level.Unseen().Cylinder(Surface::Planks, {-0.6f, kRadius, 0}, {0.6f, kRadius, 0}, kRadius);
  // Raised by its own radius, so that the reel rests on the ground. Everything below is measured
  // from the axle.
  const Level axle = level.At({0, kRadius, 0});
  axle.Mirrored().Detail(Surface::Planks).Cylinder({0.5f, 0, 0}, {0.6f, 0, 0}, kRadius, {.sides = 14});
  axle.Detail({Surface::Pipe, kSoot}).Cylinder({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.78f, {.sides = 12});
  axle.Detail(Surface::Rust).Cylinder({-0.64f, 0, 0}, {0.64f, 0, 0}, 0.18f, {.sides = 6});
}

void PipeStack(const Level& level, Color color) {
  level.Unseen().Prism(Surface::Pipe, {{-2, 0}, {2, 0}, {2, 1.05f}, {-2, 1.05f}}, 1.4f);
  // Three pipes below and two above, in the gaps between them. The height of the first pipe tells
  // the rows apart: 0.35 gives three, 0.8 gives two. With a radius of 0.25 and a pitch of 0.5,
  // pipes in a row just touch.
  for (const Vec2 first : {Vec2(-0.5f, 0.35f), Vec2(-0.25f, 0.8f)}) {
    const Level row = level.At({first, 0}).Repeated(first.y < 0.5f ? 3 : 2, {0.5f, 0, 0});
    row.Detail({Surface::Pipe, color}).Cylinder({0, 0, -2}, {0, 0, 2}, 0.25f);
    // Thinner than the pipe but 1 cm longer at each end, so it shows as a dark disc there and the
    // pipe looks hollow.
    row.Detail({Surface::Plastic, kSoot}).Cylinder({0, 0, -2.01f}, {0, 0, 2.01f}, 0.2f, {.sides = 8});
  }
  level.Detail(Surface::Planks).Repeated(2, {0, 0, 2.6f}).Box({0, 0.06f, -1.3f}, {1.7f, 0.12f, 0.2f});
}

void RoadBarrier(const Level& level) {
  level.Unseen().Block(Surface::Concrete, Vec3(0), {0.45f, 1.05f, 3}, {});
  // The quarter turn lays the profile across the barrier, in x, and the extrusion of 3 m along z.
  level.At(Vec3(0), 90)
      .Detail({Surface::Concrete, Rgb(0xBDB8AC)})
      .Extrude({{-0.36f, 0},
                {0.36f, 0},
                {0.36f, 0.16f},
                {0.17f, 0.42f},
                {0.17f, 1.05f},
                {-0.17f, 1.05f},
                {-0.17f, 0.42f},
                {-0.36f, 0.16f}},
               3, 0.03f);
  Patch(level.Around(2).At({0.17f, 0, 0}, -90), Surface::Hazard, {0, 0.78f}, {2.7f, 0.26f});
}

void Sandbags(const Level& level) {
  constexpr float kCourse = 0.26f;
  level.Unseen().Block(Surface::Tarpaulin, Vec3(0), {0.55f, 4 * kCourse, 3}, {});
  for (int course = 0; course < 4; ++course) {
    // Courses of five and four bags alternate, which shifts the joints by half a bag: centres at
    // -1.2 to 1.2, then -0.9 to 0.9. The division by 2.f matters, as whole numbers would put the
    // rows of four off centre.
    const int bags = 5 - course % 2;
    for (int bag = 0; bag < bags; ++bag) {
      const float chance = Speckle(bag, course);
      // The loft is drawn upright and laid along z by the turn of 90. A bag is 0.68 long at a
      // pitch of 0.6, so neighbours overlap and leave no gaps.
      level.At({0, (course + 0.45f) * kCourse, 0.6f * (bag - (bags - 1) / 2.f)}, {90, 16 * chance - 8, 0})
          .Detail({Surface::Tarpaulin, Rgb(0xB09A6C).Scaled(0.8f + 0.25f * chance)})
          .Loft({{{0, -0.34f, 0}, {0.5f, 0.12f}},
                 {{0, -0.2f, 0}, {0.64f, 0.34f}},
                 {{0, 0.2f, 0}, {0.64f, 0.34f}},
                 {{0, 0.34f, 0}, {0.5f, 0.12f}}},
                8);
    }
  }
}

void TrafficCone(const Level& level) {
  const Modeller orange = level.Detail({Surface::Plastic, Rgb(0xE8621C)});
  orange.Box({0, 0.02f, 0}, {0.38f, 0.04f, 0.38f});
  orange.Cylinder(Vec3(0), {0, 0.6f, 0}, 0.15f, {.sides = 8, .endRadius = 0.03f});
  // The cone has radius 0.09 at 0.3 and about 0.064 at 0.43. The band stays some 6 mm outside it.
  level.Detail({Surface::Plastic, kChalk})
      .Cylinder({0, 0.3f, 0}, {0, 0.43f, 0}, 0.096f, {.sides = 8, .endRadius = 0.07f});
}

void StorageRack(const Level& level) {
  level.Blocker({-0.6f, 0, -2.5f}, {0.6f, 3.4f, 2.5f});
  level.Mirrored()
      .Repeated(3, {0, 0, 2.45f})
      .Detail({Surface::PaintedMetal, Rgb(0x2F5C94)})
      .Box({0.56f, 1.7f, -2.45f}, {0.09f, 3.4f, 0.09f});
  const Level shelves = level.Repeated(3, {0, 1.15f, 0});
  shelves.Box({Surface::PaintedMetal, Rgb(0xD2732A)}, {-0.58f, 0.08f, -2.45f}, {0.58f, 0.2f, 2.45f});
  for (int place = 0; place < 12; ++place) {
    // Leaves out places 3 and 8, so that one bay on the lowest and one on the highest shelf is
    // empty.
    if (place % 5 == 3) continue;
    const int shelf = place / 4;
    // Four places to a shelf, on top of its board. The tallest load, 0.9, fits under the next
    // shelf, and on the highest one it ends at 3.4, level with the posts.
    const Vec3 base(0, 0.2f + shelf * 1.15f, place % 4 * 1.2f - 1.8f);
    level.Block(place % 3 ? Surface::Cardboard : Surface::Crate, base,
                {0.95f, 0.9f - place % 3 * 0.14f, 0.98f}, {});
  }
}

}  // namespace content
