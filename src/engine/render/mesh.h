#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// An axis-aligned box. It starts out empty.
struct Extent {
  Vec3 min{1e9f}, max{-1e9f};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  // From 0 to 7.
  Vec3 Corner(int index) const { return glm::mix(min, max, Vec3(index & 1, index >> 1 & 1, index >> 2)); }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

struct Vertex {
  Vec3 position{0}, normal = kUp;
  Vec2 uv{0};
  Pixel color{255, 255, 255, 255};
  uint8_t shine = 0;  // from matt to polished metal
  uint8_t glow = 0;   // how far it ignores the light
  // On a model, how much of the material's texture shows. In scenery, how fast the texture drifts.
  uint8_t texturing = 0;
  // In scenery, which of its textures. A figure keeps the number of the part here.
  uint8_t slot = 0;
};

// The front of a triangle a, b, c is the side that cross(b - a, c - a) points to.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Triangles that do not change. They are made when first drawn, so never without a display.
class Mesh {
 public:
  explicit Mesh(std::function<MeshData()> make) : make_(std::move(make)) {}
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  const MeshData& Data();
  const Extent& Bounds();

  // For the engine's drawing code.
  void Bind();
  // Leaves Data empty.
  void MoveToGpu();

 private:
  std::function<MeshData()> make_;
  MeshData data_;
  Extent bounds_;
  unsigned layout_ = 0, buffers_[2] = {};
};

}  // namespace engine
