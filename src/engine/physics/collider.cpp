/*
 * Keeps the process-wide set of live colliders and answers which of them a swept box may touch.
 * Static colliders wait in a list until the next search, which fixes their world volume and puts
 * them in a bounding-volume tree. The others stay in a plain list and are tested by rough bounds,
 * worked out again when their object's pose has changed. Enabled and Disabled put a collider into
 * this set and take it out. Searches share one result buffer, so a caller must finish with its
 * span before anything searches again.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <stdexcept>

#include "engine/physics/collider_index.h"

namespace engine {
namespace {

struct Index {
  btDbvt tree;
  // Static colliders join the tree at the next search, by when their objects have been put in place.
  std::vector<PlacedCollider*> waiting;
  std::vector<PlacedCollider*> moving, found;
};

// Never destroyed, like the objects.
Index& TheIndex() {
  static Index& index = *new Index;
  return index;
}

void AdmitWaiting(Index& index) {
  for (PlacedCollider* placed : index.waiting) {
    // Has to come before `leaf` is set, because from then on Volume() hands back the stored volume
    // without looking at the pose.
    const auto [low, high] = placed->Volume().Bounds();
    placed->leaf =
        index.tree.insert(btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z}), placed);
  }
  // A level arrives in the order it was built in, which makes a lopsided tree.
  if (index.waiting.size() > 64) index.tree.optimizeTopDown(8);
  index.waiting.clear();
}

// Finds the stretch of travel during which the boxes overlap on every axis: `enter` is the latest
// start, `leave` the earliest end. A box from 0 to 1 moving at +1 towards a target from 3 to 4 has
// near 2 and far 4, so it overlaps from travel 2 to 4, and a reach of 1.5 misses.
bool Reaches(const ColliderSearch& search, const Region& target) {
  double enter = 0, leave = search.reach;
  for (int axis = 0; axis < 3; ++axis) {
    const double near = target.low[axis] - search.bounds.high[axis];
    const double far = target.high[axis] - search.bounds.low[axis];
    const double speed = search.direction[axis];
    // Without movement on this axis there is nothing to divide by, and the boxes must overlap on
    // it already. With the default zero direction, the whole test becomes a plain overlap.
    if (speed == 0) {
      if (near > 0 || far < 0) return false;
    } else {
      enter = std::max(enter, (speed > 0 ? near : far) / speed);
      leave = std::min(leave, (speed > 0 ? far : near) / speed);
    }
  }
  return enter <= leave;
}

bool IsOfWantedSort(const ColliderSearch& search, const PlacedCollider& placed) {
  return (search.kinds & placed.kind) && (search.filter.layers & MaskOf(placed.collider.Owner().layer));
}

void Offer(const ColliderSearch& search, PlacedCollider& placed) {
  if (!search.filter.ignore || !placed.collider.Owner().IsWithin(*search.filter.ignore))
    TheIndex().found.push_back(&placed);
}

void SearchBelow(const btDbvtNode& node, const ColliderSearch& search) {
  const btVector3 &low = node.volume.Mins(), &high = node.volume.Maxs();
  if (!Reaches(search, {{low.x(), low.y(), low.z()}, {high.x(), high.y(), high.z()}})) return;
  if (node.isinternal()) {
    for (const btDbvtNode* child : node.childs) SearchBelow(*child, search);
  } else if (auto& placed = *static_cast<PlacedCollider*>(node.data); IsOfWantedSort(search, placed)) {
    Offer(search, placed);
  }
}

}  // namespace

void PlacedCollider::SetShape(Shape newShape) {
  // Convex reads its first point unchecked, so an empty shape must be stopped here, before the old
  // one is replaced.
  if (newShape.points.empty()) throw std::invalid_argument("a collider needs a shape");
  shape = std::move(newShape);
  middle_ = Vec3(0);
  for (const Vec3 point : shape.points) middle_ += point / static_cast<float>(shape.points.size());
  outerRadius_ = 0;
  for (const Vec3 point : shape.points)
    outerRadius_ = std::max(outerRadius_, Distance(point, middle_) + shape.radius);
  // The object need not have moved, so both revisions are cleared to make the next calls work from
  // the new shape.
  roughPose_ = volumePose_ = std::nullopt;
}

Mat4 PlacedCollider::Matrix() const {
  const Object& object = collider.Owner();
  return kind == kCharacter ? Compose(object.Position(), kNoTurn) : object.WorldMatrix();
}

const Region& PlacedCollider::RoughBounds() const {
  const uint32_t pose = collider.Owner().PoseRevision();
  // Stores the current revision and compares the previous one in a single step. An empty optional
  // equals no revision, so the first call always computes.
  if (std::exchange(roughPose_, pose) != pose) {
    const Mat4 matrix = Matrix();
    const Vec3d middle{Vec3(matrix * Vec4(middle_, 1))};
    // No less than the most that the matrix stretches anything, even when it shears.
    const float stretch =
        std::sqrt(LengthSquared(matrix[0]) + LengthSquared(matrix[1]) + LengthSquared(matrix[2]));
    roughBounds_ = Region{middle, middle}.Grown(outerRadius_ * stretch);
  }
  return roughBounds_;
}

const Convex& PlacedCollider::Volume() const {
  if (leaf) return volume_;
  const uint32_t pose = collider.Owner().PoseRevision();
  if (std::exchange(volumePose_, pose) != pose) volume_.Place(shape, Matrix());
  return volume_;
}

void ColliderIndex::Add(PlacedCollider& placed) {
  (placed.isStatic ? TheIndex().waiting : TheIndex().moving).push_back(&placed);
}

void ColliderIndex::Remove(PlacedCollider& placed) {
  Index& index = TheIndex();
  if (placed.leaf) {
    // Clearing `leaf` lets Volume() follow the object again, so a later Add admits the collider at
    // its new pose.
    index.tree.remove(std::exchange(placed.leaf, nullptr));
  } else {
    std::erase(placed.isStatic ? index.waiting : index.moving, &placed);
  }
}

std::span<PlacedCollider* const> ColliderIndex::Search(const ColliderSearch& search) {
  Index& index = TheIndex();
  AdmitWaiting(index);
  index.found.clear();
  if (index.tree.m_root) SearchBelow(*index.tree.m_root, search);
  for (PlacedCollider* placed : index.moving) {
    // The mask test goes first, which spares unwanted colliders the work of renewing their bounds.
    if (IsOfWantedSort(search, *placed) && Reaches(search, placed->RoughBounds())) Offer(search, *placed);
  }
  return index.found;
}

std::span<PlacedCollider* const> ColliderIndex::Moving() { return TheIndex().moving; }

Collider::Collider(Shape shape, ColliderOptions options)
    : placed_(std::make_unique<PlacedCollider>(*this, options)) {
  placed_->SetShape(std::move(shape));
}

Collider::~Collider() = default;

bool Collider::IsTrigger() const { return placed_->kind == PlacedCollider::kTrigger; }

const Shape& Collider::GetShape() const { return placed_->shape; }

// Outside the tree, the cleared revisions are enough. A leaf holds bounds and a volume made from
// the old shape, so it is taken out and waits to be admitted again at the next search.
void Collider::SetShape(Shape shape) {
  placed_->SetShape(std::move(shape));
  if (!placed_->leaf) return;
  ColliderIndex::Remove(*placed_);
  ColliderIndex::Add(*placed_);
}

void Collider::Enabled() {
  // The first Ref to a thing allocates, and a cast must not.
  Life();
  Owner().Life();
  ColliderIndex::Add(*placed_);
}

void Collider::Disabled() {
  ColliderIndex::Remove(*placed_);
  ForgetTriggerContacts(*this);
}

}  // namespace engine
