/*
 * Keeps the scene tree and its poses. Parents own children through `children_`, and `parent_`
 * points back; Adopt and Detach keep the two in step and report the change to Lifecycle. A pose
 * setter only marks the tree below it, and the next reader of a world pose recomputes it. Whatever
 * can switch an object on or off ends in Lifecycle::Refresh, which does the waking.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

void CollectTagged(const Object& parent, std::string_view tag, std::vector<Ref<Object>>& found) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (child.tag == tag) found.emplace_back(child);
    CollectTagged(child, tag, found);
  }
}

// Delayed calls belong to a component, so DestroyAfter adds this one to have an owner for its
// call.
class Fuse : public Component {};

}  // namespace

Object::~Object() = default;

void Object::SetLayerOfTree(int newLayer) {
  layer = newLayer;
  for (const auto& child : children_) child->SetLayerOfTree(newLayer);
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  Object& child = Adopt(std::unique_ptr<Object>(new Object));
  child.name = std::move(childName);
  child.layer = layer;
  child.position_ = localPosition;
  // Copied without a Refresh, as a new child has no components to wake yet.
  child.activeInTree_ = activeInTree_;
  return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Lifecycle::NoteTreeChange();
  child->parent_ = this;
  return children_.emplace_back(std::move(child))->MarkMoved();
}

std::unique_ptr<Object> Object::Detach() {
  Lifecycle::NoteTreeChange();
  // SiblingIndex reads `parent_`, so the place is found before `parent_` is cleared.
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Lifecycle::Added(*components_.emplace_back(std::move(component)));
}

Ref<Object> Object::Parent() const { return parent_ && !Lifecycle::IsHolder(*parent_) ? parent_ : nullptr; }

Object& Object::Root() { return Parent() ? parent_->Root() : *this; }

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Depth first: a match deep below the first child comes before a second child that matches itself.
Ref<Object> Object::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
    if (auto deeper = child->FindChild(childName)) return deeper;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
  Object& holder = parent ? *parent : Lifecycle::SceneHolder();
  if (&holder == parent_) return;
  // Checked before Detach, since an object adopted below itself would be owned by its own tree.
  if (holder.IsWithin(*this)) throw std::logic_error(name + " cannot become its own descendant");
  // A copy, because the cached pose is overwritten once the object moves.
  const WorldPose before = World();
  holder.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(before.matrix[3]).SetRotation(before.rotation);
    // Only the length of each axis is restored. An object of scale 2 put below a parent of scale 4
    // measures 8, so its scale becomes 2 * 2 / 8 = 0.5. An axis of length zero is left alone to
    // avoid dividing by it.
    for (int axis = 0; axis < 3; ++axis) {
      const float length = Length(WorldMatrix()[axis]);
      if (length > 0) scale_[axis] *= Length(before.matrix[axis]) / length;
    }
    // The loop writes `scale_` directly, so the cached matrix stays the same for all three axes
    // and is marked stale only here.
    MarkMoved();
  }
  Lifecycle::Refresh(*this);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

// The index counts places after the object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// The parent stays the same, so no pose needs marking.
void Object::SetSiblingIndex(int index) {
  Object& parent = *parent_;
  auto self = Detach();
  parent_ = &parent;
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) != active) Lifecycle::Refresh(*this);
}

void Object::Destroy() {
  if (!std::exchange(doomed_, true)) Lifecycle::Doom(*this);
}

void Object::DestroyAfter(float seconds) {
  Add<Fuse>().After(seconds, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() { SetParent(Lifecycle::KeptHolder()); }

// The starting object's own flag is not tested, so an Active search also works from an object that
// is switched off.
bool Object::VisitComponents(Among among, const std::function<bool(Component&)>& visit) const {
  for (const auto& component : components_) {
    if (!visit(*component)) return false;
  }
  return std::ranges::all_of(children_, [&](const auto& child) {
    return (among == Among::Active && !child->active_) || child->VisitComponents(among, visit);
  });
}

// Stores the new value and compares the old one, so setting an equal position leaves the cached
// poses below valid.
Object& Object::SetLocalPosition(Vec3 position) {
  return std::exchange(position_, position) == position ? *this : MarkMoved();
}

Object& Object::SetLocalRotation(Quat rotation) {
  return std::exchange(rotation_, rotation) == rotation ? *this : MarkMoved();
}

Object& Object::SetLocalScale(Vec3 scale) {
  return std::exchange(scale_, scale) == scale ? *this : MarkMoved();
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation)
                                   : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 local = glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
  return IsFinite(local) ? local : Vec3(0);  // An object scaled to nothing has no inside.
}

void Object::UpdateWorld() const {
  const Mat4 local = Compose(position_, rotation_, scale_);
  // Asking the parent brings it up to date first, so no object is unmarked below a marked one.
  // MarkMoved relies on that to stop early.
  world_.matrix = parent_ ? parent_->WorldMatrix() * local : local;
  world_.rotation = parent_ ? parent_->Rotation() * rotation_ : rotation_;
  ++world_.revision;
  moved_ = false;
}

// Below an object that is marked, all are marked already.
Object& Object::MarkMoved() {
  if (!std::exchange(moved_, true)) {
    for (const auto& child : children_) child->MarkMoved();
  }
  return *this;
}

Object& Instantiate(const Template& build, const Ref<Object>& parent) {
  if (!build) throw std::logic_error("instantiated an empty template");
  Object& object = (parent ? *parent : Lifecycle::SceneHolder()).AddChild("object");
  // Set before `build` runs: children copy `activeInTree_`, so the whole new tree stays inactive
  // until the Refresh below.
  object.asleep_ = true;
  object.activeInTree_ = false;
  try {
    build(object);
  } catch (...) {
    // A half-built object is never woken; it is doomed while still asleep, and the caller gets the
    // exception.
    object.Destroy();
    throw;
  }
  object.asleep_ = false;
  Lifecycle::Refresh(object);
  return object;
}

Object& Instantiate(const Template& build, Vec3 position, Quat rotation, const Ref<Object>& parent) {
  const auto placed = [&](Object& object) {
    build(object);
    object.SetPosition(position).SetRotation(rotation);
  };
  // An empty template is passed on as it is, so the other overload throws its own error instead of
  // `placed` calling nothing.
  return Instantiate(build ? placed : build, parent);
}

Ref<Object> FindByTag(std::string_view tag) {
  const auto found = FindAllByTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  CollectTagged(Everything(), tag, found);
  return found;
}

}  // namespace engine
