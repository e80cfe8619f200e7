/*
 * Decides when components hear of being created, enabled, started, run and destroyed. Changes to
 * the tree or to a component's switch end up in Refresh, which compares the old flags with the new
 * and makes the callbacks that follow from the difference. RunPass serves the per-frame lists that
 * Refresh maintains. Destruction is put off: Doom queues, and DestroyDoomed later retires whole
 * batches before it frees them.
 */
#include "engine/scene/lifecycle.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

struct State {
  // Live components that override each per-frame callback. One that is disabled leaves a null behind, so
  // that a pass in progress keeps its place.
  std::vector<Component*> passes[3];
  // Refs rather than pointers, as a component may be gone before its turn comes.
  std::deque<Ref<Component>> unstarted;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  uint64_t treeRevision = 0;
};

// Never destroyed, like the objects: their destructors would run after those of the statics they use.
State& TheState() {
  static State& state = *new State;
  return state;
}

std::vector<Component*> ComponentsOf(const std::vector<Ref<Object>>& objects) {
  std::vector<Component*> components;
  for (const auto& object : objects) {
    if (!object) continue;
    object->VisitComponents(Among::All, [&](Component& component) {
      components.push_back(&component);
      return true;
    });
  }
  return components;
}

}  // namespace

const Object& Everything() { return Lifecycle::Top(); }

uint64_t TreeRevision() { return TheState().treeRevision; }

Object& Lifecycle::Top() {
  static Object& top = []() -> Object& {
    // The top has no parent whose flag Propagate could read, so it is made active by hand.
    // KeptHolder and SceneHolder find the two children by index, so their order matters.
    Object& object = *new Object;
    object.activeInTree_ = true;
    object.AddChild("kept");
    object.AddChild("scene");
    return object;
  }();
  return top;
}

Object& Lifecycle::KeptHolder() { return Top().Child(0); }

Object& Lifecycle::SceneHolder() { return Top().Child(1); }

void Lifecycle::NoteTreeChange() { ++TheState().treeRevision; }

void Lifecycle::Propagate(Object& object, std::vector<Component*>& changed) {
  const bool active = object.active_ && !object.asleep_ && object.parent_->activeInTree_;
  // If the flag comes out the same, nothing below can have changed through it, and the whole
  // branch is skipped.
  if (std::exchange(object.activeInTree_, active) == active) return;
  for (const auto& component : object.components_) {
    changed.push_back(component.get());
    if (!active) component->StopSequences();
  }
  for (const auto& child : object.children_) Propagate(*child, changed);
}

// A callback may switch any object again, so each step looks at the flags as they are by then.
void Lifecycle::Refresh(Object& object) {
  NoteTreeChange();
  std::vector<Component*> changed;
  Propagate(object, changed);
  // All are created before any is enabled, so Enabled can count on the Created of its neighbours.
  // The pointers stay good during the callbacks because Remove merely queues.
  for (Component* component : changed) Create(*component);
  for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Added(Component& component) {
  NoteTreeChange();
  Create(component);
  Refresh(component);
}

void Lifecycle::Create(Component& component) {
  if (component.created_ || component.removed_ || !component.owner_->activeInTree_) return;
  // Set before the callback, so that a Refresh from inside Created does not run it again.
  component.created_ = true;
  component.Guard("Created", [&] { component.Created(); });
}

void Lifecycle::Refresh(Component& component) {
  const bool live = component.created_ && component.enabled_ && component.owner_->activeInTree_;
  // The new state is stored before any callback, so a component that switches itself inside one is
  // handled as a fresh change.
  if (std::exchange(component.live_, live) == live) return;
  NoteTreeChange();
  State& state = TheState();
  for (const Pass pass : {kPhysicsStep, kFrame, kAfterFrame}) {
    if (!component.overrides_[pass]) continue;
    auto& members = state.passes[pass];
    if (live) members.push_back(&component);
    // Relies on a live component standing in the list of each pass it overrides; the search has no
    // answer for one that is missing.
    if (!live) *std::ranges::find(members, &component) = nullptr;
  }
  if (!live) return component.Guard("Disabled", [&] { component.Disabled(); });

  if (!component.overrides_[kStarted]) component.started_ = true;
  // Disabling and enabling before the first start queues it twice; RunStarts skips the second
  // entry.
  if (!component.started_) state.unstarted.emplace_back(component);
  component.Guard("Enabled", [&] { component.Enabled(); });
}

void Lifecycle::RunStarts() {
  auto& unstarted = TheState().unstarted;
  // Whatever a Started callback enables joins the end of the queue and starts in this same loop.
  while (!unstarted.empty()) {
    Component* component = unstarted.front().Get();
    unstarted.pop_front();
    // started_ is touched last, so a component that is not live at its turn stays unstarted and is
    // queued again when it next goes live.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    component->Guard("Started", [&] { component->Started(); });
  }
}

void Lifecycle::RunPass(Pass pass) {
  constexpr void (Component::*kCallbacks[])() = {&Component::PhysicsStep, &Component::Frame,
                                                 &Component::AfterFrame};
  constexpr const char* kNames[] = {"PhysicsStep", "Frame", "AfterFrame"};
  // Named first: under UBSan, g++ 12 calls the wrong one when the index stands inside the call.
  const auto callback = kCallbacks[pass];
  // Run before each pass, so that Started comes ahead of a component's first callback of any kind.
  RunStarts();
  auto& members = TheState().passes[pass];
  // Nulls are swept out here, before the walk, because removing them during it would shift the
  // places. The loop goes by index since an Enabled callback may grow the vector and move its
  // storage.
  std::erase(members, nullptr);
  // Those enabled during the pass wait for the next one.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (Component* component = members[i]) component->Guard(kNames[pass], [&] { (component->*callback)(); });
  }
}

void Lifecycle::Doom(Object& object) { TheState().doomedObjects.emplace_back(object); }

void Lifecycle::Doom(Component& component) { TheState().doomedComponents.emplace_back(component); }

void Lifecycle::Retire(Component& component) {
  // From here on neither Create nor SetEnabled can bring the component back. Refresh sends
  // Disabled if it was live, then Destroyed follows if it was ever created, and a second call
  // sends neither.
  component.removed_ = true;
  component.enabled_ = false;
  Refresh(component);
  if (std::exchange(component.created_, false)) component.Guard("Destroyed", [&] { component.Destroyed(); });
  // Comes last, to end sequences that those two callbacks may have started as well.
  component.StopSequences();
}

void Lifecycle::DestroyDoomed() {
  State& state = TheState();
  // Callbacks may doom more, so batches are taken until both queues are empty.
  while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
    const auto objects = std::exchange(state.doomedObjects, {});
    const auto removed = std::exchange(state.doomedComponents, {});
    for (const auto& object : objects) {
      if (!object) continue;
      // Being asleep makes the object inactive whatever its own switch says.
      object->asleep_ = true;
      Refresh(*object);
    }
    for (const auto& component : removed) {
      if (component) Retire(*component);
    }
    // The whole batch is retired before anything is freed, which is why Destroyed can still follow
    // refs to others that go with it.
    for (Component* component : ComponentsOf(objects)) Retire(*component);

    for (const auto& component : removed) {
      if (!component) continue;
      auto& siblings = component->owner_->components_;
      const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
      // Taken out of the list first, so the destructor, at the end of this turn, runs when the
      // siblings are in order again.
      const auto owned = std::move(*place);
      siblings.erase(place);
      owned->EmptyRefs();
      NoteTreeChange();
    }
    // All refs are emptied before the first object goes, so no destructor reaches a neighbour that
    // is already half gone.
    for (Component* component : ComponentsOf(objects)) component->EmptyRefs();
    for (const auto& object : objects) {
      if (object) object->Detach();
    }
  }
}

void Lifecycle::DestroyChildren(Object& holder) {
  // Destroyed callbacks may add new children, so it repeats until none are left.
  while (holder.ChildCount() > 0) {
    for (Object* child : holder.Children()) child->Destroy();
    DestroyDoomed();
  }
}

void Lifecycle::BuildScene(const Template& build) {
  Object& holder = SceneHolder();
  // While the holder counts as inactive, nothing added under it gets a callback. The Refresh at
  // the end wakes the scene as a whole, or as much of it as was built before an exception.
  holder.activeInTree_ = false;
  try {
    build(holder);
  } catch (const std::exception& error) {
    LogError("Building the scene failed: {}", error.what());
  }
  Refresh(holder);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled && !removed_;
  // Without an owner, as in a constructor, just the switch is stored, and it takes effect once the
  // component is added.
  if (owner_) Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::Doom(*this); }

void Component::Report(const char* during, const std::exception& error) const {
  LogError("{} on \"{}\", in {}: {}", TypeName(typeid(*this)), owner_->name, during, error.what());
}

}  // namespace engine
