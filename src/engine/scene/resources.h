#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/object.h"

// Content by resource path. A path is a key in these registries and never a file name, so one that comes
// from a peer can select nothing but registered content of the kind asked for.
namespace engine {

struct Templates {
  static void Register(std::string path, Template build, std::string kind = "");
  // Empty when the path is unknown or, if a kind is given, was registered as another kind.
  static Template Find(std::string_view path, std::string_view kind = "");
};

// Textures, sprites, sounds and the like, each made when first loaded and kept at least until the scene
// changes.
class Resources {
 public:
  // `path` is moved: clang-tidy 16 misses a move in a call that depends on T.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    Add(typeid(T), std::move(path), [make = std::move(make)] { return std::shared_ptr<const void>(make()); });
  }

  // Null when no T has that path.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(std::const_pointer_cast<void>(Made(typeid(T), path)));
  }

  // Lets go of those that nobody else holds.
  static void ReleaseUnused();

 private:
  static void Add(std::type_index type, std::string path, std::function<std::shared_ptr<const void>()> make);
  static std::shared_ptr<const void> Made(std::type_index type, std::string_view path);
};

}  // namespace engine
