/*
 * Holds two registries: templates by path, and resources by type and path. A resource is made on
 * its first load and cached until ReleaseUnused finds no other holder; its maker stays, so a later
 * load makes it again.
 */
#include "engine/scene/resources.h"

#include <map>

namespace engine {
namespace {

struct RegisteredTemplate {
  Template build;
  std::string kind;
};

struct Resource {
  std::function<std::shared_ptr<const void>()> make;
  std::shared_ptr<const void> made;
};

// Never destroyed: what they hold may belong to a device that is gone by then.
auto& templates = *new std::map<std::string, RegisteredTemplate, std::less<>>;
auto& resources = *new std::map<std::pair<std::type_index, std::string>, Resource>;

}  // namespace

void Templates::Register(std::string path, Template build, std::string kind) {
  // Registering a path again replaces its template and kind.
  templates[std::move(path)] = {std::move(build), std::move(kind)};
}

Template Templates::Find(std::string_view path, std::string_view kind) {
  const auto found = templates.find(path);
  return found != templates.end() && (kind.empty() || kind == found->second.kind) ? found->second.build
                                                                                  : nullptr;
}

void Resources::ReleaseUnused() {
  for (auto& [key, resource] : resources) {
    // A count of 1 is the registry's own reference.
    if (resource.made.use_count() == 1) resource.made.reset();
  }
}

void Resources::Add(std::type_index type, std::string path,
                    std::function<std::shared_ptr<const void>()> make) {
  // Clears what was made before, so the next load uses the new maker; earlier holders keep theirs.
  resources[{type, std::move(path)}] = {std::move(make), nullptr};
}

std::shared_ptr<const void> Resources::Made(std::type_index type, std::string_view path) {
  const auto found = resources.find({type, std::string(path)});
  if (found == resources.end()) return nullptr;
  Resource& resource = found->second;
  // A null result is not cached, so the next load calls the maker again.
  if (!resource.made) resource.made = resource.make();
  return resource.made;
}

}  // namespace engine
