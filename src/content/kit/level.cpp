/*
 * Draws shapes through a Modeller into the plan of one Scenery component and adds matching static
 * colliders below the same root object. A shape call first asks Detail for a modeller aimed at the
 * plan's solid or see-through mesh, then hands the same dimensions to AddBox or AddHull. Those two
 * walk the modeller's placements, so mesh and colliders are repeated and mirrored alike. Changed
 * copies differ in placement, layer and two flags, but they share one Site and so build into the
 * same map.
 */
#include "content/kit/level.h"

#include "content/kit/hull.h"
#include "content/layers.h"
#include "engine/app/display.h"
#include "engine/physics/collider.h"

namespace content {

// The references point into the scene, so no copy of the Level may build after its root object is
// gone. `textures` runs parallel to `plan.textures`: the same index must mean the same texture in
// both.
struct Level::Site {
  Object& root;
  SceneryPlan& plan;
  std::vector<Bitmap (*)()> textures;

  int SlotOf(Bitmap (*texture)()) {
    // A texture that is not found gives an index equal to the size, which is the slot it then
    // takes. With two textures known, a third gets slot 2 and is appended to both lists at index
    // 2.
    const size_t slot = std::ranges::find(textures, texture) - textures.begin();
    if (slot == textures.size()) plan.textures.emplace_back(textures.emplace_back(texture));
    return slot;
  }

  // Colliders of one tag and layer share an object.
  void AddCollider(const char* tag, int layer, Shape shape) {
    const auto groups = root.Children();
    const auto found = std::ranges::find_if(
        groups, [&](Object* group) { return group->tag == tag && group->layer == layer; });
    Object& group = found != groups.end() ? **found : root.AddChild(tag);
    group.tag = tag;
    group.layer = layer;
    group.Add<Collider>(std::move(shape), ColliderOptions{.isStatic = true});
  }
};

Level::Level(Object& parent, const Atmosphere& atmosphere, const Extent& area) {
  Object& root = parent.AddChild("Level");
  SceneryPlan& plan = root.Add<Scenery>().plan;
  plan.atmosphere = atmosphere;
  plan.area = area;
  site_ = std::make_shared<Site>(Site{root, plan});
}

Object& Level::Root() const { return site_->root; }

Level Level::Placed(Modeller placed) const {
  Level copy = *this;
  copy.placed_ = std::move(placed);
  return copy;
}

Level Level::At(Vec3 position, Vec3 euler) const { return Placed(placed_.At(position, euler)); }
Level Level::Mirrored() const { return Placed(placed_.Mirrored()); }
Level Level::Repeated(int count, Vec3 step) const { return Placed(placed_.Repeated(count, step)); }
Level Level::Around(int count) const { return Placed(placed_.Around(count, kUp)); }

Level Level::Decor() const {
  Level copy = *this;
  copy.solid_ = false;
  return copy;
}

Level Level::Unseen() const {
  Level copy = *this;
  copy.seen_ = false;
  return copy;
}

Level Level::OnLayer(int layer) const {
  Level copy = *this;
  copy.layer_ = layer;
  return copy;
}

Modeller Level::Detail(Coat coat) const {
  // The stored modeller has a null target, so shapes called on it draw nothing. Its placements
  // still hold, and the colliders are made from those in any case.
  if (!seen_ || !Display::canDraw) return placed_;
  const SurfaceKind& kind = KindOf(coat.surface);
  return placed_.Into(kind.seeThrough ? &site_->plan.seeThrough : &site_->plan.solid)
      .With({.color = coat.color.value_or(kind.color),
             .glow = kind.glow,
             .texturing = kind.drift,
             .tile = kind.tile,
             .slot = site_->SlotOf(kind.texture)});
}

void Level::AddBox(const char* tag, const Mat4& pose, Vec3 size) const {
  if (!solid_) return;
  for (const Mat4& placement : placed_.Placements()) {
    // From two of its axes, since a mirrored box is a turned one too.
    const Mat4 world = placement * pose;
    // The size is used unscaled, which holds because a Level can move, turn and mirror but offers
    // no scaling. A flat box is thickened to 0.01 on its thin axis.
    site_->AddCollider(tag, layer_,
                       Shape::Box(glm::max(glm::abs(size), 0.01f), world[3], Facing(world[2], world[1])));
  }
}

void Level::AddHull(const char* tag, const std::vector<Vec3>& points) const {
  if (!solid_) return;
  for (const Mat4& placement : placed_.Placements()) {
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec3 point : points) world.push_back(placement * Vec4(point, 1));
    site_->AddCollider(tag, layer_, Shape::Hull(world));
  }
}

void Level::Box(Coat coat, Vec3 corner, Vec3 opposite, float bevel) const {
  const Vec3 size = glm::abs(opposite - corner);
  // Block wants the middle of the base, so half the height is taken off the centre. Heights of -1
  // and 0 give a size of 1 and a base at (-1 + 0 - 1) / 2 = -1, in whichever order the corners
  // come.
  Block(coat, (corner + opposite - kUp * size.y) / 2.f, size, {bevel});
}

void Level::Block(Coat coat, Vec3 base, Vec3 size, BoxShape shape) const {
  const Vec3 centre = base + kUp * (size.y / 2);
  const char* tag = KindOf(coat.surface).tag;
  Detail(coat).Box(centre, size, shape);
  // A box collider fits only while the sides are upright; a tapered or leaning block needs the
  // hull of its eight corners. Neither follows the bevel.
  if (shape.taper == Vec2(1) && shape.lean == Vec2(0)) return AddBox(tag, Compose(centre, kNoTurn), size);

  std::vector<Vec3> points;
  for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
    // A width of 2 with a taper of 0.5 and a lean of 0.25 has its base at -1 and 1 and its top at
    // -0.25 and 0.75.
    const Vec2 bottom = side * Vec2(size.x, size.z) / 2.f, top = bottom * shape.taper + shape.lean;
    points.insert(points.end(), {base + Vec3(bottom.x, 0, bottom.y), base + Vec3(top.x, size.y, top.y)});
  }
  AddHull(tag, points);
}

// The length goes last in the size because Along turns the local z axis onto the bar's direction.
void Level::Bar(Coat coat, Vec3 from, Vec3 to, Vec2 size) const {
  Detail(coat).Bar(from, to, size);
  AddBox(KindOf(coat.surface).tag, Compose((from + to) / 2.f, Along(to - from)), {size, Distance(from, to)});
}

void Level::Cylinder(Coat coat, Vec3 from, Vec3 to, float radius, RoundShape shape) const {
  Detail(coat).Cylinder(from, to, radius, shape);
  if (!solid_) return;
  // The same circles that the modeller draws from, so the collider has the corners of the visible
  // shape, though not its bevel.
  std::vector<Vec3> points = Circle(from, Along(to - from), radius, shape.sides);
  const float endRadius = shape.endRadius < 0 ? radius : shape.endRadius;
  for (const Vec3 point : Circle(to, Along(to - from), endRadius, shape.sides)) points.push_back(point);
  AddHull(KindOf(coat.surface).tag, points);
}

void Level::Prism(Coat coat, const std::vector<Vec2>& outline, float width, float bevel) const {
  Detail(coat).Extrude(outline, width, bevel);
  std::vector<Vec3> points;
  for (const Vec2 point : outline)
    points.insert(points.end(), {{-width / 2, point.y, point.x}, {width / 2, point.y, point.x}});
  AddHull(KindOf(coat.surface).tag, points);
}

void Level::Ramp(Coat coat, Vec3 size) const { Prism(coat, {{0, 0}, {size.z, size.y}, {size.z, 0}}, size.x); }

void Level::Stairs(Coat coat, Vec3 size) const {
  constexpr float kUsualRise = 0.2f, kNosing = 0.025f;
  // The rise is rounded to whole steps and then shared evenly: a height of 1.1 gives 6 steps of
  // about 0.183. At least one step keeps the division below valid for a very low flight.
  const int count = std::max(static_cast<int>(std::round(size.y / kUsualRise)), 1);
  const Vec2 step = Vec2(size.z, size.y) / static_cast<float>(count);
  std::vector<Vec2> outline{{size.z, size.y}, {size.z, 0}};
  for (int index = 0; index < count; ++index) {
    const Vec2 foot = step * static_cast<float>(index), nose = foot + Vec2(0, step.y);
    // Three points a step: the foot of the riser, then two that cut off the edge, one just below
    // the tread and one just behind its front.
    outline.insert(outline.end(), {foot, nose - Vec2(0, kNosing), nose + Vec2(kNosing, 0)});
  }
  // Only the mesh has steps. The collider's slope starts half a tread before the first riser, so
  // it has risen one full step by the middle of the first tread and meets each later tread at its
  // middle too.
  Detail(coat).Extrude(outline, size.x);
  // Through the middles of the treads.
  Unseen().Prism(coat, {{-step.x / 2, 0}, {size.z - step.x / 2, size.y}, {size.z, size.y}, {size.z, 0}},
                 size.x);
}

void Level::Wall(Coat coat, Vec3 from, Vec3 to, float height, float thickness,
                 const std::vector<Opening>& openings) const {
  // Turned so that local +z runs along the wall: a wall towards +x gets atan2(1, 0), a yaw of 90
  // degrees.
  const Level along = At(from, Degrees(std::atan2(to.x - from.x, to.z - from.z)));
  // Pieces thinner than a millimetre, or of negative size, are dropped. So a door with its bottom
  // at 0 gets no sill, and an opening as high as the wall gets no lintel.
  const auto piece = [&](float start, float end, float bottom, float top) {
    if (end - start > 1e-3f && top - bottom > 1e-3f)
      along.Box(coat, {-thickness / 2, bottom, start}, {thickness / 2, top, end});
  };
  float reached = 0;
  for (const Opening& opening : openings) {
    const float start = opening.at - opening.width / 2, end = start + opening.width;
    // The exchange yields the end of the previous opening and stores this one's. An opening at 2
    // with a width of 1 fills 0 to 1.5 and leaves 2.5 as the next start. Out of order, a later
    // full-height piece would close an earlier opening.
    piece(std::exchange(reached, end), start, 0, height);
    piece(start, end, 0, opening.bottom);
    piece(start, end, opening.top, height);
  }
  piece(reached, Distance(from, to), 0, height);
}

void Level::Blocker(Vec3 corner, Vec3 opposite) const {
  Level barrier = OnLayer(layer::kBarrier);
  // Set again so that a blocker still collides when it is placed through a Decor level.
  barrier.solid_ = true;
  barrier.AddBox("", Compose((corner + opposite) / 2.f, kNoTurn), opposite - corner);
}

// Adds one lamp for each placement, whatever the seen and solid flags say; the copies differ in
// position alone.
void Level::Light(Lamp lamp) const {
  for (const Mat4& placement : placed_.Placements())
    site_->plan.lamps.emplace_back(lamp).position = placement * Vec4(lamp.position, 1);
}

}  // namespace content
