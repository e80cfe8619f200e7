/*
 * Works out once, from a plan's solid triangles, sky, sun and lamps, how much light stands in each
 * half-metre cell, and then answers lookups from the result. The constructor runs everything in
 * order: surfaces become clear_, the clearness of each cell, which the sky, sun and lamp passes
 * read to dim light on its way. Those passes add into arrays laid out like clear_, and Store packs
 * them into the pixels of cells_. At later blends these pixels around a point. The outermost layer
 * of cells is a rim that holds open sky, so neighbour lookups need no bounds check.
 */
#include "engine/render/light_grid.h"

#include "engine/core/random.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

using Cell = glm::ivec3;

// Kerbs and plates lower than this share the cells of the floor they lie on, and so cast no dark halo.
constexpr float kFloorClearance = 0.2f;
// Scales the light that a cell full of surface borrows from its brightest neighbour.
constexpr float kCornerShade = 0.5f;

// What hides the sky also throws light back, so half of the sky gives nearly all of its light.
float WithBounces(float skyShare) {
  // A share of 0.25 gives 0.675, 0.5 gives about 0.85, and 0 and 1 stay as they are.
  const float root = std::sqrt(skyShare);
  return root * (1.7f - 0.7f * root);
}

// Several times faster than glm::floor, and called millions of times.
inline Cell Floor(Vec3 point) {
  // The cast cuts towards zero, so negative fractions need one less: -1.2 becomes -1, then -2,
  // while -2.0 stays -2.
  const auto down = [](float value) { return static_cast<int>(value) - (value < static_cast<int>(value)); };
  return {down(point.x), down(point.y), down(point.z)};
}

}  // namespace

// The origin is snapped to whole cells, then lowered by 0.3 along kUp, so that a cell's border
// lies 0.2 above each multiple of 0.5. The size is computed from origin_, which therefore has to
// stay declared before size_. Three cells a side is the least that leaves an inner one.
LightGrid::LightGrid(const SceneryPlan& plan)
    : origin_(glm::floor(plan.area.min / kCell) * kCell + kUp * (kFloorClearance - kCell)),
      size_(glm::max(Floor((plan.area.max - origin_) / kCell) + 1, Cell(3))) {
  const Atmosphere& air = plan.atmosphere;
  // Has to come first: it sizes and fills clear_, which all the later steps read.
  FindSurfaces(plan.solid);

  std::vector<Vec3> light(clear_.size());
  std::vector<float> share = SkyShare();
  for (size_t index = 0; index < light.size(); ++index)
    light[index] = Lerp(ToVec3(air.indoorLight), ToVec3(air.skyLight), WithBounces(share[index]));
  for (const Lamp& lamp : plan.lamps) AddLamp(lamp, light);

  // The same buffer now serves for the sun. AddLightFrom only adds, so the sky's share must be
  // wiped first.
  std::ranges::fill(share, 0);
  AddLightFrom(air.TowardsSun(), 1, share);
  Store(light, share, ToVec3(air.skyLight));
}

bool LightGrid::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < size_.x && cell.y < size_.y &&
         cell.z < size_.z;
}

// Visits the cells that have all six neighbours, passing each cell, its index and theirs. The
// index can simply count along with x because x runs fastest.
template <class Visit>
void LightGrid::ForInnerCells(Visit visit) const {
  const int row = size_.x, slice = size_.x * size_.y;
  for (int z = 1; z < size_.z - 1; ++z) {
    for (int y = 1; y < size_.y - 1; ++y) {
      for (int x = 1, at = Index({1, y, z}); x < size_.x - 1; ++x, ++at)
        visit(Cell(x, y, z), at, std::array{at - 1, at + 1, at - row, at + row, at - slice, at + slice});
    }
  }
}

void LightGrid::FindSurfaces(const MeshData& mesh) {
  // Until the last loop this holds surface area, in units of a cell's face, and not clearness.
  clear_.assign(size_.x * size_.y * size_.z, 0);
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    Vec3 corners[3];
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = mesh.vertices[mesh.indices[first + corner]];
      corners[corner] = (vertex.position - vertex.normal * kFaceDepth - origin_) / kCell;
    }
    AddArea(corners[0], corners[1], corners[2], clear_);
  }
  // A wall's face gives about 1 and must be tight; rails and poles give less and should hardly count.
  for (float& cell : clear_) cell = 1 - SmoothStep(InverseLerp(0.15f, 0.75f, cell));
}

// In cells. Halves the triangle across its longest side until it is small.
void LightGrid::AddArea(Vec3 a, Vec3 b, Vec3 c, std::vector<float>& areas) const {
  const Cell low = Floor(glm::min(a, glm::min(b, c))), high = Floor(glm::max(a, glm::max(b, c)));
  // Drops whole branches of the recursion that lie outside the grid.
  if (glm::any(glm::lessThan(high, Cell(0))) || glm::any(glm::greaterThanEqual(low, size_))) return;
  const float ab = LengthSquared(a - b), bc = LengthSquared(b - c), ca = LengthSquared(c - a);
  const float area = Length(glm::cross(b - a, c - a)) / 2;
  // Written as a negation so that an area that is not a number is dropped as well.
  if (!(area > 0.002f)) return;
  // A piece within one cell, or with no side longer than about 0.74 cells, counts wholly for the
  // cell at its centre.
  if (low == high || std::max({ab, bc, ca}) < 0.55f) {
    const Cell cell = Floor((a + b + c) / 3.f);
    if (Contains(cell)) areas[Index(cell)] += area;
    return;
  }
  // Renames the corners so that the longest side is a to b. This may turn the triangle over, which
  // does not matter as only its area is used.
  if (bc > ab && bc >= ca) {
    std::swap(a, c);
  } else if (ca > ab) {
    std::swap(b, c);
  }
  AddArea(a, (a + b) / 2.f, c, areas);
  AddArea((a + b) / 2.f, b, c, areas);
}

// Carries parallel light through the grid a slice at a time. It blurs as it goes, like light from a wide
// source.
void LightGrid::AddLightFrom(Vec3 direction, float strength, std::vector<float>& total) const {
  // The direction points towards the source. The grid is crossed along its largest component, so
  // light shifts sideways by at most one cell a slice.
  const Vec3 lengths = glm::abs(direction);
  const int along = lengths.y >= std::max(lengths.x, lengths.z) ? 1 : lengths.x > lengths.z ? 0 : 2;
  const int u = along == 0 ? 1 : 0, v = along == 2 ? 1 : 2;
  const Cell strides(1, size_.x, size_.x * size_.y);
  // Where to look in the slice nearer the source, split into a whole step of -1 or 0 and a
  // fraction. A shift of -0.25 gives -1 and 0.75: a quarter comes from cell i - 1 and the rest
  // from i. The upper limit stays below 1 because a whole step of 1 would read beyond the rim.
  const Vec2 shift = glm::clamp(Vec2(direction[u], direction[v]) / lengths[along], -1.f, 0.999f);
  const glm::ivec2 whole(glm::floor(shift));
  const Vec2 part = shift - Vec2(whole);

  const int row = size_[u] + 2;  // with a rim that is always lit
  // Only the inside of either buffer is ever written, so the rim keeps its 1 through all the swaps
  // and light also enters from the sides.
  std::vector<float> upstream(row * (size_[v] + 2), 1), leaving = upstream;
  for (int step = 0; step < size_[along]; ++step) {
    const int slice = direction[along] > 0 ? size_[along] - 1 - step : step;
    for (int j = 0; j < size_[v]; ++j) {
      const float* from = &upstream[(j + 1 + whole.y) * row + 1 + whole.x];
      float* to = &leaving[(j + 1) * row + 1];
      for (int i = 0, at = slice * strides[along] + j * strides[v]; i < size_[u]; ++i, at += strides[u]) {
        const float arriving = glm::mix(glm::mix(from[i], from[i + 1], part.x),
                                        glm::mix(from[i + row], from[i + row + 1], part.x), part.y);
        // Counted before the cell dims it, so a wall's own cell is lit and the ones behind it are
        // dark.
        total[at] += arriving * strength;
        to[i] = arriving < 1e-4f ? 0 : arriving * clear_[at];
      }
    }
    std::swap(upstream, leaving);
  }
}

std::vector<float> LightGrid::SkyShare() const {
  // The steep and the low directions carry half of the strength each, so a cell with nothing in
  // the way sums to 1.
  constexpr int kSteep = 4, kLow = 6, kBounces = 3;
  std::vector<float> share(clear_.size());
  for (int turn = 0; turn < kSteep; ++turn)
    AddLightFrom(Euler(-55, 40 + turn * 360.f / kSteep, 0) * kForward, 0.5f / kSteep, share);
  for (int turn = 0; turn < kLow; ++turn)
    AddLightFrom(Euler(-20, 15 + turn * 360.f / kLow, 0) * kForward, 0.5f / kLow, share);

  for (int bounce = 0; bounce < kBounces; ++bounce) {
    // Works in place, so a cell already sees the new values of neighbours visited before it.
    ForInnerCells([&](Cell, int at, const auto& neighbours) {
      if (share[at] > 0.97f) return;
      float sum = share[at], weight = 1;
      for (const int other : neighbours) {
        sum += share[other] * clear_[other];
        weight += clear_[other];
      }
      // Neighbours count by their clearness, so nothing leaks out of walls, and a solid cell keeps
      // its own share.
      share[at] = glm::mix(share[at], sum / weight, clear_[at]);
    });
  }
  return share;
}

void LightGrid::AddLamp(const Lamp& lamp, std::vector<Vec3>& light) const {
  const Vec3 source = (lamp.position - origin_) / kCell;
  const float range = lamp.range / kCell;
  // Clamped to the grid. A lamp out of reach leaves low above high, and the loops do not run.
  const Cell low = glm::max(Floor(source - range), Cell(0)),
             high = glm::min(Floor(source + range), size_ - 1);
  for (int z = low.z; z <= high.z; ++z) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 centre = Vec3(x, y, z) + 0.5f;
        const float distance = Distance(centre, source);
        if (distance >= range) continue;
        const float nearness = 1 - distance / range;
        // At half the range this gives 1.25 * 0.5 * 0.71, about 0.44 of the strength.
        float arriving = 1.25f * lamp.strength * nearness * std::sqrt(nearness);
        // The last cell is the lamp's own fitting.
        for (float way = 1; way < distance - 1.2f && arriving > 0.004f; ++way) {
          // Walks towards the lamp one cell's length at a time, starting a step away so that the
          // lit cell does not dim itself.
          const Cell between(glm::mix(centre, source, way / distance));
          if (Contains(between)) arriving *= clear_[Index(between)];
        }
        light[Index({x, y, z})] += ToVec3(lamp.color) * arriving;
      }
    }
  }
}

void LightGrid::Store(const std::vector<Vec3>& light, const std::vector<float>& sun, Vec3 open) {
  const auto stored = [](Vec4 cell) {
    return ToPixel({cell.r / kBrightest, cell.g / kBrightest, cell.b / kBrightest, cell.a});
  };
  // Broad, faint patches hide how the textures repeat.
  std::vector<float> patches;
  // One factor for each column of cells, the same at every height, in the order that z * size_.x +
  // x finds it.
  for (int z = 0; z < size_.z; ++z) {
    for (int x = 0; x < size_.x; ++x) patches.push_back(0.86f + 0.28f * Noise(x * 0.11f, z * 0.11f));
  }

  cells_.assign(light.size(), stored({open, 1}));  // The rim stands for everything beyond.
  ForInnerCells([&](Cell cell, int at, const auto& neighbours) {
    Vec4 value(light[at], sun[at]);
    // A surface cell borrows from its clear neighbours. If it is solid with 0.6 of its own light
    // beside a clear cell of 0.8, it takes the larger of 0.3 and 0.8 and stores 0.4.
    if (clear_[at] < 1) {
      Vec3 brightest = light[at] * std::max(clear_[at], 0.5f);
      // The small weight of its own keeps the division defined when all the neighbours are solid.
      float sunSum = sun[at] * 0.01f, weight = 0.01f;
      for (const int other : neighbours) {
        brightest = glm::max(brightest, light[other] * clear_[other]);
        sunSum += sun[other] * clear_[other];
        weight += clear_[other];
      }
      value = glm::mix(Vec4(brightest * kCornerShade, sunSum / weight), value, clear_[at]);
    }
    cells_[at] = stored(value * Vec4(Vec3(patches[cell.z * size_.x + cell.x]), 1));
  });
}

LocalLight LightGrid::At(Vec3 point) const {
  // Cell values stand for cell centres, hence the half. The upper limit keeps the second cell on
  // each axis inside: with 3 cells, 1.999 blends cells 1 and 2.
  const Vec3 place = glm::clamp((point - origin_) / kCell - 0.5f, Vec3(0), Vec3(size_) - 1.001f);
  Vec4 sum(0);
  float total = 0;
  // The bits of corner choose the nearer or farther cell on x, y and z. A place that is not finite
  // skips the loop and gets an ambient light of 1 without sun.
  for (int corner = 0; corner < 8 && IsFinite(place); ++corner) {
    const Cell cell = Floor(place) + Cell(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec3 nearness = 1.f - glm::abs(Vec3(cell) - place);
    // Solid cells hardly count, so walls do not darken what stands beside them, but the 0.02 still
    // gives an answer when all eight are solid.
    const float weight = nearness.x * nearness.y * nearness.z * (clear_[Index(cell)] + 0.02f);
    const Color color = ToColor(cells_[Index(cell)]);
    sum += Vec4(ToVec3(color) * kBrightest, color.a) * weight;
    total += weight;
  }
  return total > 0 ? LocalLight{Vec3(sum) / total, sum.a / total} : LocalLight{Vec3(1), 0};
}

}  // namespace engine
