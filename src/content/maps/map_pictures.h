#pragma once

// Pictures of the maps. Taking one costs as much as loading its map, so the build takes them all and leaves
// them beside the programs; one that is missing there is taken when it is first shown.
namespace content {

// What the soldier on the home screen stands before.
inline constexpr char kHomeViewPath[] = "Sprites/MainScreen/View";

// That sprite, and "Sprites/LoadingScreen/<name>" for each map.
void RegisterMapPictures();

// Needs a display. False when a picture cannot be written.
bool WriteMapPictures();

}  // namespace content
