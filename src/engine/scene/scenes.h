#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

struct Scenes {
  // `build` adds the scene's top objects as children of the object it is given, and puts nothing on that
  // object itself. A scene's index is its place in the order of registering.
  static void Register(std::string name, Template build);
  static bool Exists(std::string_view name);

  // The change happens at the end of the frame; the last request wins. An unknown scene is a logged error.
  static void Load(std::string_view name);
  static void Load(int index);
  static bool IsChangePending();
  static const std::string& Current();

  // After the new scene's components have been created, enabled and started.
  static inline Event<const std::string&> onLoaded;

  // For the frame loop.
  static void ApplyChange();
  // Destroys every object, those kept across scenes last.
  static void Clear();
};

}  // namespace engine
