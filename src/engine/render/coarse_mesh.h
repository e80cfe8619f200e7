#pragma once

#include "engine/render/mesh.h"

namespace engine {

// The same shape with fewer triangles, for where it is small on screen: corners of a part (a vertex's slot)
// that lie in one cube of `cell` metres and face about the same way become one, and triangles that shrink
// to a line go. Faces that point different ways keep their own corners, so hard edges stay hard.
MeshData Coarsened(const MeshData& mesh, float cell);

}  // namespace engine
