/*
 * Registers scenes and defers changing between them. Load only records a request, and ApplyChange
 * later replaces the scene's objects, while kept ones stay.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

struct Scene {
  std::string name;
  Template build;
};

std::vector<Scene> scenes;
std::optional<Scene> wanted;
std::string current;

auto Named(std::string_view name) { return std::ranges::find(scenes, name, &Scene::name); }

}  // namespace

void Scenes::Register(std::string name, Template build) {
  if (Exists(name)) {
    // Replaced in place, so the scene keeps its index.
    Named(name)->build = std::move(build);
  } else {
    scenes.push_back({std::move(name), std::move(build)});
  }
}

bool Scenes::Exists(std::string_view name) { return Named(name) != scenes.end(); }

void Scenes::Load(std::string_view name) {
  if (!Exists(name)) return LogError("There is no scene \"{}\"", name);
  // A copy, so later registering cannot disturb the request.
  wanted = *Named(name);
}

void Scenes::Load(int index) {
  if (index < 0 || index >= std::ssize(scenes)) return LogError("There is no scene number {}", index);
  wanted = scenes[index];
}

bool Scenes::IsChangePending() { return wanted.has_value(); }

const std::string& Scenes::Current() { return current; }

void Scenes::ApplyChange() {
  if (!wanted) return;
  // Emptied first, so a Load made while the new scene is built or started waits for the next
  // ApplyChange.
  const Scene scene = *std::exchange(wanted, std::nullopt);
  Lifecycle::DestroyChildren(Lifecycle::SceneHolder());
  // After the destruction, when the old objects have dropped their references, and before the
  // build loads anything.
  Resources::ReleaseUnused();
  current = scene.name;
  Clock::MarkSceneLoaded();
  Lifecycle::BuildScene(scene.build);
  Lifecycle::RunStarts();
  onLoaded(current);
}

void Scenes::Clear() {
  Lifecycle::DestroyChildren(Lifecycle::SceneHolder());
  Lifecycle::DestroyChildren(Lifecycle::KeptHolder());
  // Last, so a request made during the destruction is dropped too.
  wanted.reset();
  current.clear();
}

}  // namespace engine
