#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Fills an object that is not awake yet: adds children and components, sets their fields, binds buttons.
using Template = std::function<void(Object&)>;

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(std::integral auto... layers) { return (0u | ... | (1u << layers)); }

enum class Among { Active, All };
enum class Keep { WorldPose, LocalPose };

// A node of the scene: a transform with children and components. Its parent owns it.
class Object final : public Referable {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  std::string name;
  std::string tag;
  int layer = 0;
  void SetLayerOfTree(int newLayer);

  // Below an active object, a new child is active and a new component wakes, both at once. To set fields
  // first, use Instantiate.
  Object& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);

  // At the top of a scene, the parent is empty and the root is the object itself.
  Ref<Object> Parent() const;
  Object& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  // The first descendant of that name, active or not.
  Ref<Object> FindChild(std::string_view childName) const;
  bool IsWithin(const Object& ancestor) const;
  // An empty parent means the top of the scene.
  void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
  int SiblingIndex() const;
  // An index beyond the end means last.
  void SetSiblingIndex(int index);

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);
  // At the end of the frame, with its whole tree.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsDoomed() const { return doomed_; }
  // Moves the object to the top, where scene changes leave it alone.
  void KeepAcrossScenes();

  // T is a component class or an interface that a component implements. Searches include this object;
  // among its children, Active means those that are active whenever this one is.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren(Among among = Among::Active) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const;
  // The tree's components, depth first, until `visit` returns false. `visit` must not change the tree.
  bool VisitComponents(Among among, const std::function<bool(Component&)>& visit) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return EulerAngles(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
  Object& SetLocalScale(Vec3 scale);

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Position() const { return World().matrix[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& LookAt(Vec3 point) { return SetRotation(Facing(point - Position())); }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Differs from its last reading when the world pose may have changed.
  uint32_t PoseRevision() const { return World().revision; }

 private:
  friend struct Lifecycle;
  friend Object& Instantiate(const Template&, const Ref<Object>&);

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoTurn;
    uint32_t revision = 0;
  };

  Object() = default;
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void Attach(std::unique_ptr<Component> component);
  const WorldPose& World() const {
    if (moved_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  Object& MarkMoved();

  template <class T>
  static Ref<T> Cast(Component& component) {
    T* const match = dynamic_cast<T*>(&component);
    return match ? Ref<T>(match, component) : Ref<T>();
  }

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_ = kNoTurn;
  Vec3 scale_{1};
  mutable WorldPose world_;
  mutable bool moved_ = true;
  bool active_ = true, activeInTree_ = false, asleep_ = false, doomed_ = false;
};

// Builds a new object from the template and only then wakes it. An empty template throws.
Object& Instantiate(const Template& build, const Ref<Object>& parent = nullptr);
Object& Instantiate(const Template& build, Vec3 position, Quat rotation, const Ref<Object>& parent = nullptr);

// Above every object, those kept across scenes included. For searching only.
const Object& Everything();

// By tag, inactive objects are found too.
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

template <class T>
Ref<T> Find(Among among = Among::Active) {
  return Everything().GetInChildren<T>(among);
}

template <class T>
std::vector<Ref<T>> FindAll(Among among = Among::Active) {
  return Everything().GetAllInChildren<T>(among);
}

// Differs from its last reading when an object or component has come, gone, moved in the tree, or been
// switched on or off.
uint64_t TreeRevision();

// Gives a component `T::instance()`: the one that set `current`, or else the first active one there is.
template <class T>
class SingleInstance {
 public:
  static Ref<T> instance() {
    if (!current) current = Find<T>();
    return current;
  }

 protected:
  static inline Ref<T> current;
};

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *owned;
  // A callback that T inherits unchanged still has Component's type.
  using Inherited = void (Component::*)();
  bool* overrides = static_cast<Component&>(added).overrides_;
  overrides[0] = !requires { requires std::same_as<decltype(&T::PhysicsStep), Inherited>; };
  overrides[1] = !requires { requires std::same_as<decltype(&T::Frame), Inherited>; };
  overrides[2] = !requires { requires std::same_as<decltype(&T::AfterFrame), Inherited>; };
  overrides[3] = !requires { requires std::same_as<decltype(&T::Started), Inherited>; };
  Attach(std::move(owned));
  return added;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components_) {
    if (auto match = Cast<T>(*component)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (auto match = Cast<T>(*component)) found.push_back(std::move(match));
  }
  return found;
}

template <class T>
Ref<T> Object::GetInParents() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (auto match = object->Get<T>()) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInChildren(Among among) const {
  Ref<T> found;
  VisitComponents(among, [&](Component& component) { return !(found = Cast<T>(component)); });
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Among among) const {
  std::vector<Ref<T>> found;
  VisitComponents(among, [&](Component& component) {
    if (auto match = Cast<T>(component)) found.push_back(std::move(match));
    return true;
  });
  return found;
}

}  // namespace engine
