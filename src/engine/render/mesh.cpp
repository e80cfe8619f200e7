/*
 * Builds a mesh on first use and uploads it on the first Bind; later calls reuse both results.
 * MoveToGpu drops the copy in memory but keeps the bounds.
 */
#include "engine/render/mesh.h"

#include "engine/app/display.h"
#include "engine/render/gl.h"

namespace engine {

Mesh::~Mesh() {
  if (!layout_ || !Display::canDraw) return;
  glDeleteVertexArrays(1, &layout_);
  glDeleteBuffers(2, buffers_);
}

const MeshData& Mesh::Data() {
  // Emptying make_ first means that it runs only once, and that Data stays empty after MoveToGpu.
  if (const auto make = std::exchange(make_, nullptr)) {
    data_ = make();
    for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
  }
  return data_;
}

const Extent& Mesh::Bounds() {
  Data();
  return bounds_;
}

void Mesh::MoveToGpu() {
  Bind();
  data_ = {};
}

void Mesh::Bind() {
  if (layout_) return glBindVertexArray(layout_);
  const auto& [vertices, indices] = Data();
  glGenVertexArrays(1, &layout_);
  glBindVertexArray(layout_);
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must already be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
  // The last entry reads shine, glow, texturing and slot as one vector, so those four bytes must
  // stay adjacent and in this order.
  SetAttributes(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {3, GL_FLOAT, offsetof(Vertex, normal)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, shine)}});
}

}  // namespace engine
