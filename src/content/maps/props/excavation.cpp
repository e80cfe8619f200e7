/*
 * Turns a list of chambers on a grid of one-metre cells into floors, walls, ceilings and the solid
 * ground around them. Excavate hollows each chamber in turn and then fills the cells that belong
 * to none. Both steps ask ChamberAt what lies in a cell, so the whole list has to be known before
 * the first wall is drawn. Rough linings bend the lattice points through Roughened, while built
 * ones stay flat and get painted bands.
 */
#include "content/maps/props/excavation.h"

#include "content/kit/patterns.h"

namespace content {
namespace {

using Cell = glm::ivec2;

// The solid slabs under the floors and over the ceilings end here, so floors and ceilings have to
// lie between these two heights.
constexpr float kBedrock = -5, kSurface = 14;
constexpr float kDadoTop = 1.1f, kStripeTop = 1.3f;

Vec3 Point(Cell corner, float height) { return {corner.x, height, corner.y}; }

class Excavation {
 public:
  Excavation(const Level& level, std::span<const Chamber> chambers) : level_(level), chambers_(chambers) {}

  void Hollow(const Chamber& chamber) const {
    const Lining& lining = *chamber.lining;
    // The chamber is the space left between two unseen slabs. Its side walls get no solid here:
    // the rock in the neighbouring cells provides that.
    level_.Unseen().Box(lining.floor, Point(chamber.from, kBedrock), Point(chamber.to, chamber.floor));
    level_.Unseen().Box(lining.walls, Point(chamber.from, chamber.ceiling), Point(chamber.to, kSurface));
    Sheet(lining.floor, chamber.from, chamber.to, chamber.floor);
    // With its z values swapped the sheet winds the other way and faces down. Rough ceilings are
    // drawn cell by cell in Line instead.
    if (!lining.rough)
      Sheet(lining.walls, {chamber.from.x, chamber.to.y}, {chamber.to.x, chamber.from.y}, chamber.ceiling);
    for (Cell cell = chamber.from; cell.y < chamber.to.y; ++cell.y) {
      for (cell.x = chamber.from.x; cell.x < chamber.to.x; ++cell.x) Line(chamber, cell);
    }
  }

  // One box for each run of solid cells in a row, stretched over the rows that repeat it.
  void FillTheRest() const {
    // Starting from zero, the bounds include the origin wherever the chambers lie.
    Cell low(0), high(0);
    for (const Chamber& chamber : chambers_) {
      low = glm::min(low, chamber.from - 1);
      high = glm::max(high, chamber.to + 1);
    }
    const auto runsAt = [&](int z) {
      // Collects the x at which rock begins and ends by turns; an odd count means a run is open.
      // The column high.x counts as open, which closes the last run and keeps the count even. With
      // bounds -1 to 6 and chambers over 0 to 2 and 3 to 5 the result is -1, 0, 2, 3, 5, 6.
      std::vector<int> ends;
      for (int x = low.x; x <= high.x; ++x) {
        if ((x < high.x && !ChamberAt({x, z})) != (ends.size() % 2 == 1)) ends.push_back(x);
      }
      return ends;
    };
    // The first comparison is of the row with itself, so `last` moves on by at least one and the
    // loop ends.
    for (int first = low.y, last = first; first < high.y; first = last) {
      const std::vector<int> ends = runsAt(first);
      while (last < high.y && runsAt(last) == ends) ++last;
      for (size_t run = 0; run < ends.size(); run += 2) {
        const Cell from(ends[run], first), to(ends[run + 1], last);
        level_.Unseen().Box(Surface::Rock, Point(from, kBedrock), Point(to, kSurface));
        Sheet({Surface::Rock, Rgb(0x2A2422)}, from, to, 0);  // for the mini-map
      }
    }
  }

 private:
  // The lower edges belong to a chamber and the upper ones do not, so chambers that touch share no
  // cell. Null means solid rock.
  const Chamber* ChamberAt(Cell cell) const {
    const auto found = std::ranges::find_if(chambers_, [&](const Chamber& chamber) {
      return cell.x >= chamber.from.x && cell.y >= chamber.from.y && cell.x < chamber.to.x &&
             cell.y < chamber.to.y;
    });
    return found == chambers_.end() ? nullptr : &*found;
  }

  // Faces up when `to` is the greater on both axes.
  void Sheet(Coat coat, Cell from, Cell to, float height) const {
    level_.Detail(coat).Polygon({Point(from, height), Point({from.x, to.y}, height), Point(to, height),
                                 Point({to.x, from.y}, height)});
  }

  // Where a point of the lattice lies on bare rock. It depends on the point alone, so the facets meet.
  Vec3 Roughened(Cell corner, int height) const {
    Vec3 inwards(0);
    int ceiling = 0;
    // The four cells that meet at this corner.
    for (const Cell side : {Cell(0, 0), Cell(-1, 0), Cell(0, -1), Cell(-1, -1)}) {
      const Chamber* chamber = ChamberAt(corner + side);
      if (!chamber) continue;
      // Stays exactly on the lattice at a floor, and along a built wall up to its ceiling, so that
      // rough rock meets the flat sheets without a crack.
      if (height == chamber->floor || (!chamber->lining->rough && height <= chamber->ceiling))
        return Point(corner, height);
      // Adds up the directions towards the open cells. Two of them on the +x side give (2, 0), so
      // at the ceiling the point moves 0.45 inwards and 0.45 down. Four cancel out, and the check
      // for zero then avoids normalizing nothing.
      if (height <= chamber->ceiling) inwards += Point(side * 2 + 1, 0);
      ceiling = std::max(ceiling, chamber->ceiling);
    }
    const auto chance = [&](int axis) { return Speckle(corner.x, corner.y, height * 3 + axis + 50) - 0.5f; };
    const Vec3 vault =
        height == ceiling && inwards != Vec3(0) ? (Normalized(inwards) - kUp) * 0.45f : Vec3(0);
    // With a Speckle from 0 to 1 a point strays by up to 0.18 on each axis, and by up to 0.3 above
    // a height of 2.
    return Point(corner, height) + vault +
           Vec3(chance(0), chance(1), chance(2)) * (height > 2 ? 0.6f : 0.36f);
  }

  void Facets(Coat coat, Vec3 a, Vec3 b, Vec3 c, Vec3 d) const {
    // Four roughened points need not lie in one plane, so the quad is split into two triangles.
    const Modeller rock = level_.Detail(coat);
    rock.Polygon({a, b, c});
    rock.Polygon({a, c, d});
  }

  // Seen from inside, `left` is on the left.
  void Wall(const Lining& lining, Cell left, Cell right, int bottom, int top) const {
    if (lining.rough) {
      for (int y = bottom; y < top; ++y) {
        Facets(lining.walls, Roughened(left, y), Roughened(left, y + 1), Roughened(right, y + 1),
               Roughened(right, y));
      }
      return;
    }
    // Clips a band to the wall and drops it when nothing is left. The heights are absolute and not
    // counted from the chamber's floor: a wall from 0 to 3 gets all three bands, one that starts
    // at 2 gets the last alone.
    const auto band = [&](Coat coat, float from, float to) {
      from = std::max<float>(from, bottom);
      to = std::min<float>(to, top);
      if (from < to)
        level_.Detail(coat).Polygon(
            {Point(left, from), Point(left, to), Point(right, to), Point(right, from)});
    };
    band({lining.walls.surface, lining.dado}, kBedrock, kDadoTop);
    band({Surface::Plaster, lining.stripe}, kDadoTop, kStripeTop);
    band(lining.walls, kStripeTop, kSurface);
  }

  void Line(const Chamber& chamber, Cell cell) const {
    const Lining& lining = *chamber.lining;
    // Side number n runs from corner n to the next one and looks out on beyond[n], so the two
    // lists must keep the same order.
    const Cell corners[] = {cell, cell + Cell(0, 1), cell + 1, cell + Cell(1, 0)};
    const Cell beyond[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (int side = 0; side < 4; ++side) {
      const Chamber* next = ChamberAt(cell + beyond[side]);
      const Cell left = corners[side], right = corners[(side + 1) % 4];
      // Towards another chamber just the step up to its floor and the part above its ceiling are
      // drawn. From floor 0 and ceiling 6 into floor 1 and ceiling 3 that is 0 to 1 and 3 to 6.
      // Seen from the other side both ranges are empty, so nothing is drawn twice.
      Wall(lining, left, right, chamber.floor, next ? next->floor : chamber.ceiling);
      if (next) Wall(lining, left, right, next->ceiling, chamber.ceiling);
    }
    if (!lining.rough) return;
    const auto top = [&](int corner) { return Roughened(corners[corner], chamber.ceiling); };
    // Taken in reverse order, so that the ceiling faces down.
    Facets(lining.walls, top(3), top(2), top(1), top(0));
  }

  // Both refer to what the caller owns, which must outlive this object.
  const Level& level_;
  std::span<const Chamber> chambers_;
};

}  // namespace

void Excavate(const Level& level, std::span<const Chamber> chambers) {
  const Excavation excavation(level, chambers);
  for (const Chamber& chamber : chambers) excavation.Hollow(chamber);
  excavation.FillTheRest();
}

}  // namespace content
