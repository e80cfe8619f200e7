#pragma once

#include "engine/render/view.h"

namespace engine {

// Those that the view sees, from back to front, in as few draw calls as their textures allow.
void DrawFlats(const std::vector<FlatDraw>& flats, const View& view, const Atmosphere& atmosphere,
               const std::function<Vec3(Vec3)>& lightAt);

}  // namespace engine
