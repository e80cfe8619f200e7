#pragma once

#include <array>
#include <memory>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {

// A frame buffer with depth whose picture ends up in a texture.
class OffScreen {
 public:
  OffScreen(std::shared_ptr<Texture> picture, int samples);
  OffScreen(const OffScreen&) = delete;
  OffScreen& operator=(const OffScreen&) = delete;
  ~OffScreen();

  // With a viewport that fills it.
  void Bind() const;
  // Brings the picture up to date, and leaves it bound for reading.
  void Finish() const;

  const std::shared_ptr<Texture> picture;
  const int samples;

 private:
  GLuint frameBuffers_[2] = {};  // the picture's, and the multisampled one
  GLuint storage_[2] = {};       // depth, and multisampled colour
};

// Puts back, when it ends, what drawing that is under way relies on.
class KeptGlState {
 public:
  KeptGlState();
  KeptGlState(const KeptGlState&) = delete;
  KeptGlState& operator=(const KeptGlState&) = delete;
  ~KeptGlState();

 private:
  static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};

  std::array<bool, kSwitches.size()> switchedOn_;
  GLint frameBuffer_, program_, layout_, buffer_, unit_, texture_, writesDepth_, viewport_[4], blend_[4];
};

// One triangle over the whole viewport, for a program that needs no vertices.
void CoverViewport();

}  // namespace engine
