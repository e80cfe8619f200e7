/*
 * Lists one picture for the home screen and one for each map, and registers them as sprites whose
 * pixels are fetched lazily. Fetching reads the stored PNG and falls back to photographing the
 * map; WriteMapPictures stores those same photographs beforehand, so both share one list of paths
 * and framings.
 */
#include "content/maps/map_pictures.h"

#include "content/kit/pictures.h"
#include "content/maps/maps.h"
#include "engine/core/files.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

struct MapPicture {
  std::string path, fileName;
  const MapDefinition* map;
  PlaceFraming framing;

  // Found from the running program's own path, so the working directory does not matter. This
  // relies on Linux's /proc.
  std::filesystem::path File() const {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures" / (fileName + ".png");
  }
  Bitmap Take() const { return PhotographPlace(map->build, framing); }
  Bitmap Load() const {
    // A missing, undecodable or wrongly sized file leads to a new photograph: the texture has
    // already been announced with the framing's size.
    auto taken = Bitmap::Decode(ReadFile(File()).value_or(""));
    return taken && taken->width == framing.width && taken->height == framing.height ? *std::move(taken)
                                                                                     : Take();
  }
};

// From where a player would stand. Being small, the picture looks out of focus behind the soldier.
MapPicture HomeView(const MapDefinition& map) {
  const Stand stand = map.layout().spawns.front();
  const Vec3 eye = stand.position + kUp * 1.2f;
  return {kHomeViewPath, "home", &map, {512, 288, eye, eye + Euler(-8, stand.yaw, 0) * kForward, 48}};
}

std::vector<MapPicture> AllPictures() {
  std::vector<MapPicture> pictures{HomeView(AllMaps().front())};
  for (const MapDefinition& map : AllMaps()) {
    const std::string name(map.name);
    const MapLayout layout = map.layout();
    pictures.push_back(
        {"Sprites/LoadingScreen/" + name, name, &map, {1280, 720, layout.overview, layout.overviewTarget}});
  }
  return pictures;
}

}  // namespace

void RegisterMapPictures() {
  for (const MapPicture& picture : AllPictures()) {
    // Captured by value, because the list is gone when the sprite is first wanted.
    Resources::Register<Sprite>(picture.path, [picture] {
      return std::make_shared<Sprite>(
          Sprite{Texture::Lazy(picture.framing.width, picture.framing.height,
                               [picture] { return picture.Load(); }, {.mipmaps = true})});
    });
  }
}

bool WriteMapPictures() {
  // Stops at the first picture that fails.
  return std::ranges::all_of(AllPictures(), [](const MapPicture& picture) {
    std::filesystem::create_directories(picture.File().parent_path());
    return picture.Take().WritePng(picture.File());
  });
}

}  // namespace content
