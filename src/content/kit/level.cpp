#include "content/kit/level.h"

#include <map>

#include "content/layers.h"
#include "engine/app/display.h"
#include "engine/physics/collider.h"

namespace content {

struct Level::Site {
  Object& root;
  Scenery& scenery;
  std::map<Bitmap (*)(), int> slots;
  // One object holds all the colliders of a tag and a layer.
  std::map<std::pair<std::string, int>, Object*> holders;

  void AddCollider(const char* tag, int layer, Shape shape) {
    Object*& holder = holders[{tag, layer}];
    if (!holder) {
      holder = &root.AddChild("colliders");
      holder->tag = tag;
      holder->layer = layer;
    }
    holder->Add<Collider>(std::move(shape), ColliderOptions{.isStatic = true});
  }
};

Level::Level(Object& parent, const Atmosphere& atmosphere, const Extent& area) {
  Object& root = parent.AddChild("Level");
  site_ = std::make_shared<Site>(Site{root, root.Add<Scenery>()});
  site_->scenery.plan.atmosphere = atmosphere;
  site_->scenery.plan.area = area;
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
  if (!seen_ || !Display::canDraw) return placed_;
  const SurfaceKind& kind = KindOf(coat.surface);
  SceneryPlan& plan = site_->scenery.plan;
  const auto [slot, isNew] = site_->slots.try_emplace(kind.texture, plan.textures.size());
  if (isNew) plan.textures.emplace_back(kind.texture);
  return placed_.Into(kind.seeThrough ? &plan.seeThrough : &plan.solid)
      .With({.color = coat.color.value_or(kind.color),
             .glow = kind.glow,
             .texturing = kind.drift,
             .tile = kind.tile,
             .slot = slot->second});
}

void Level::AddBox(const char* tag, const Mat4& pose, Vec3 size) const {
  if (!solid_) return;
  for (const Mat4& placement : placed_.Placements()) {
    // Two axes tell the turn of a box, mirrored or not.
    const Mat4 world = placement * pose;
    site_->AddCollider(tag, layer_, Shape::Box(glm::max(size, 0.01f), world[3], Facing(world[2], world[1])));
  }
}

void Level::AddHull(const char* tag, const std::vector<Vec3>& points) const {
  if (!solid_) return;
  for (const Mat4& placement : placed_.Placements()) {
    std::vector<Vec3> world = points;
    for (Vec3& point : world) point = placement * Vec4(point, 1);
    site_->AddCollider(tag, layer_, Shape::Hull(world));
  }
}

void Level::Box(Coat coat, Vec3 corner, Vec3 opposite, float bevel) const {
  const Vec3 centre = (corner + opposite) / 2.f, size = glm::abs(opposite - corner);
  Detail(coat).Box(centre, size, {bevel});
  AddBox(KindOf(coat.surface).tag, Compose(centre, kNoTurn), size);
}

void Level::Block(Coat coat, Vec3 base, Vec3 size, BoxShape shape) const {
  if (shape.taper == Vec2(1) && shape.lean == Vec2(0)) {
    return Box(coat, base - Vec3(size.x, 0, size.z) / 2.f, base + size * Vec3(0.5f, 1, 0.5f), shape.bevel);
  }
  Detail(coat).Box(base + kUp * size.y / 2.f, size, shape);
  std::vector<Vec3> corners;
  for (const Vec2 signs : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 foot = signs * Vec2(size.x, size.z) / 2.f, top = foot * shape.taper + shape.lean;
    corners.insert(corners.end(), {base + Vec3(foot.x, 0, foot.y), base + Vec3(top.x, size.y, top.y)});
  }
  AddHull(KindOf(coat.surface).tag, corners);
}

void Level::Bar(Coat coat, Vec3 from, Vec3 to, Vec2 size) const {
  Detail(coat).Bar(from, to, size);
  AddBox(KindOf(coat.surface).tag, Compose((from + to) / 2.f, Facing(to - from)), {size, Distance(from, to)});
}

void Level::Cylinder(Coat coat, Vec3 from, Vec3 to, float radius, RoundShape shape) const {
  Detail(coat).Cylinder(from, to, radius, shape);
  const float endRadius = shape.endRadius < 0 ? radius : shape.endRadius;
  const Quat facing = Facing(to - from);
  const int sides = std::min(shape.sides, 16);
  std::vector<Vec3> points;
  for (int side = 0; side < sides; ++side) {
    const Vec3 out = facing * AxisAngle(kForward, 360 * (side + 0.5f) / sides) * -kUp;
    points.insert(points.end(), {from + out * radius, to + out * endRadius});
  }
  AddHull(KindOf(coat.surface).tag, points);
}

void Level::Prism(Coat coat, const std::vector<Vec2>& outline, float width, float bevel) const {
  Detail(coat).Extrude(outline, width, bevel);
  std::vector<Vec3> points;
  for (const Vec2 point : outline) {
    points.insert(points.end(), {{-width / 2, point.y, point.x}, {width / 2, point.y, point.x}});
  }
  AddHull(KindOf(coat.surface).tag, points);
}

void Level::Ramp(Coat coat, Vec3 size) const { Prism(coat, {{0, 0}, {size.z, size.y}, {size.z, 0}}, size.x); }

void Level::Stairs(Coat coat, Vec3 size) const {
  constexpr float kRise = 0.2f;
  const int steps = std::max(1, static_cast<int>(std::round(size.y / kRise)));
  const Vec2 step = Vec2(size.z, size.y) / float(steps);
  // The ramp runs through the middle of each tread.
  std::vector<Vec2> outline{{size.z, size.y}, {size.z, 0}};
  for (int i = 0; i < steps; ++i) {
    outline.insert(outline.end(), {step * Vec2(i + 0.5f, i), step * Vec2(i + 0.5f, i + 1)});
  }
  Detail(coat).Extrude(outline, size.x);
  Unseen().Ramp(coat, size);
}

void Level::Wall(Coat coat, Vec3 from, Vec3 to, float height, float thickness,
                 const std::vector<Opening>& openings) const {
  const Level along = At(from, EulerAngles(Facing(to - from)));
  const auto piece = [&](float start, float end, float bottom, float top) {
    if (end - start < 0.01f || top - bottom < 0.01f) return;
    along.Box(coat, {-thickness / 2, bottom, start}, {thickness / 2, top, end});
  };
  float built = 0;
  for (const Opening& opening : openings) {
    const float start = opening.at - opening.width / 2, end = start + opening.width;
    piece(std::exchange(built, end), start, 0, height);
    piece(start, end, 0, opening.bottom);
    piece(start, end, opening.top, height);
  }
  piece(built, Distance(from, to), 0, height);
}

void Level::Blocker(Vec3 corner, Vec3 opposite) const {
  Level barrier = OnLayer(layer::kBarrier);
  barrier.solid_ = true;
  barrier.AddBox("", Compose((corner + opposite) / 2.f, kNoTurn), glm::abs(opposite - corner));
}

void Level::Light(Lamp lamp) const {
  for (const Mat4& placement : placed_.Placements()) {
    site_->scenery.plan.lamps.emplace_back(lamp).position = placement * Vec4(lamp.position, 1);
  }
}

}  // namespace content
