#pragma once

#include "engine/scene/object.h"

namespace engine {

// Wakes, steps and destroys objects and components. For the engine's own use.
struct Lifecycle {
  enum Pass { kPhysicsStep, kFrame, kAfterFrame, kStarted };

  // The hidden parents of the scene's top objects and of those kept across scenes, and the one above both.
  static Object& Top();
  static Object& SceneHolder();
  static Object& KeptHolder();
  static bool IsHolder(const Object& object) { return !object.parent_ || !object.parent_->parent_; }

  // Makes whichever of Created, Enabled and Disabled the present flags call for.
  static void Refresh(Object& object);
  static void Refresh(Component& component);
  static void Added(Component& component);
  static void NoteTreeChange();

  static void RunStarts();
  static void RunPass(Pass pass);

  static void Doom(Object& object);
  static void Doom(Component& component);
  static void DestroyDoomed();
  static void DestroyChildren(Object& holder);

  // Runs `build` on the scene's holder while everything in it sleeps, then wakes it all together.
  static void BuildScene(const Template& build);

 private:
  static void Propagate(Object& object, std::vector<Component*>& changed);
  static void Create(Component& component);
  static void Retire(Component& component);
};

}  // namespace engine
