/*
 * Simplifies a mesh by merging vertices that share a key of grid cell, slot and facing. The first
 * loop gives old vertices their merged corner and sums positions and normals, the second turns the
 * sums into averages, and the third rebuilds the triangles through that mapping.
 */
#include "engine/render/coarse_mesh.h"

#include <unordered_map>

namespace engine {
namespace {

// One of six: the axis that a normal leans along most, and its sign.
int Facing(Vec3 normal) {
  const Vec3 size = glm::abs(normal);
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  // Even numbers lean along the positive axis, odd ones along the negative: (0, -1, 0) gives 1 * 2
  // + 1 = 3.
  return axis * 2 + (normal[axis] < 0);
}

uint64_t KeyOf(const Vertex& vertex, float cell) {
  // Rounding down keeps the cells on both sides of zero apart: -0.5 goes to -1 and 0.5 to 0.
  const glm::ivec3 at = glm::floor(vertex.position / cell);
  const auto bits = [](int value) { return static_cast<uint64_t>(value & 0xFFFF); };
  return bits(at.x) | bits(at.y) << 16 | bits(at.z) << 32 | uint64_t{vertex.slot} << 48 |
         static_cast<uint64_t>(Facing(vertex.normal)) << 56;
}

}  // namespace

MeshData Coarsened(const MeshData& mesh, float cell) {
  MeshData coarse;
  std::unordered_map<uint64_t, uint32_t> merged;
  std::vector<uint32_t> into(mesh.vertices.size());
  std::vector<Vec3> positions, normals;
  std::vector<int> counts;
  for (size_t index = 0; index < mesh.vertices.size(); ++index) {
    const Vertex& vertex = mesh.vertices[index];
    const auto [entry, isNew] = merged.try_emplace(KeyOf(vertex, cell), coarse.vertices.size());
    if (isNew) {
      coarse.vertices.push_back(vertex);
      positions.emplace_back(0);
      normals.emplace_back(0);
      counts.push_back(0);
    }
    const uint32_t corner = into[index] = entry->second;
    positions[corner] += vertex.position;
    normals[corner] += vertex.normal;
    ++counts[corner];
  }
  for (size_t corner = 0; corner < coarse.vertices.size(); ++corner) {
    coarse.vertices[corner].position = positions[corner] / static_cast<float>(counts[corner]);
    // Normals that cancel out have no direction to normalize, so the first vertex's normal stays.
    if (LengthSquared(normals[corner]) > 1e-8f) coarse.vertices[corner].normal = Normalized(normals[corner]);
  }
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const uint32_t a = into[mesh.indices[first]], b = into[mesh.indices[first + 1]],
                   c = into[mesh.indices[first + 2]];
    if (a != b && b != c && c != a) coarse.indices.insert(coarse.indices.end(), {a, b, c});
  }
  return coarse;
}

}  // namespace engine
