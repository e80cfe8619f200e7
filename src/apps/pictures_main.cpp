#include "content/maps/map_pictures.h"
#include "engine/app/window.h"
#include "engine/core/log.h"

// A step of the build. It never fails it: without these pictures the game is only slower to show them.
int main() try {
  const engine::Window window({.offScreen = true});
  if (!content::WriteMapPictures()) engine::LogWarning("The maps' pictures cannot be written");
} catch (const std::exception& error) {
  engine::LogWarning("The maps' pictures are left to the game: {}", error.what());
}
