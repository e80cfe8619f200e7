#pragma once

#include <iterator>

#include "engine/render/mesh.h"

namespace engine {

// The same shape with fewer triangles, for where it is small on screen: corners of a part (a vertex's slot)
// that lie in one cube of `cell` metres and face about the same way become one, and triangles that shrink
// to a line go. Faces that point different ways keep their own corners, so hard edges stay hard.
MeshData Coarsened(const MeshData& mesh, float cell);

// The cells of a figure's coarse levels, finest first: for the weapon before the eyes, for a player a few
// metres off, and for one across the map.
inline constexpr float kCoarseCells[] = {0.006f, 0.07f, 0.14f};
inline constexpr int kCoarseLevels = std::size(kCoarseCells);

}  // namespace engine
