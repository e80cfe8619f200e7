/*
 * Draws into a texture, directly or through multisampled storage that Finish resolves, and saves
 * and restores the GL state that such a detour disturbs. The first frame buffer always holds the
 * picture; the second is drawn to only when there are samples.
 */
#include "engine/render/off_screen.h"

#include "engine/app/display.h"

namespace engine {

OffScreen::OffScreen(std::shared_ptr<Texture> target, int samples)
    : picture(std::move(target)), samples(samples) {
  const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, picture->Width(), picture->Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  };
  glGenFramebuffers(2, frameBuffers_);
  glGenRenderbuffers(2, storage_);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffers_[0]);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->Handle(), 0);
  // Binds the buffer that will be drawn to, since attach works on the bound one. It stays bound
  // with its viewport set, which Photograph relies on.
  Bind();
  attach(storage_[0], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (samples) attach(storage_[1], GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

OffScreen::~OffScreen() {
  // Without a display there is no context left to delete from.
  if (!Display::canDraw) return;
  glDeleteFramebuffers(2, frameBuffers_);
  glDeleteRenderbuffers(2, storage_);
}

void OffScreen::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffers_[samples ? 1 : 0]);
  glViewport(0, 0, picture->Width(), picture->Height());
}

void OffScreen::Finish() const {
  if (samples) {
    const int width = picture->Width(), height = picture->Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffers_[1]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffers_[0]);
    // Resolving samples needs equal rectangles on both sides, so nothing is scaled here.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffers_[0]);
}

KeptGlState::KeptGlState() {
  for (size_t index = 0; index < kSwitches.size(); ++index)
    switchedOn_[index] = glIsEnabled(kSwitches[index]);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameBuffer_);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout_);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer_);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit_);
  // The active unit is read before this switch, and the texture after it, so that the binding
  // saved is that of unit 0.
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
  glGetIntegerv(GL_DEPTH_WRITEMASK, &writesDepth_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
  GLint* factor = blend_;
  for (const GLenum name : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA})
    glGetIntegerv(name, factor++);
}

KeptGlState::~KeptGlState() {
  for (size_t index = 0; index < kSwitches.size(); ++index)
    switchedOn_[index] ? glEnable(kSwitches[index]) : glDisable(kSwitches[index]);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  glUseProgram(program_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glActiveTexture(GL_TEXTURE0);
  // The texture may have been deleted in the meantime, and its old name must not be bound again.
  glBindTexture(GL_TEXTURE_2D, glIsTexture(texture_) ? texture_ : 0);
  // Only now, as the texture above belongs to unit 0.
  glActiveTexture(unit_);
  glDepthMask(writesDepth_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  glBlendFuncSeparate(blend_[0], blend_[1], blend_[2], blend_[3]);
}

void CoverViewport() {
  // No vertex array supplies any data, so the program in use must place the three corners by their
  // vertex number.
  glBindVertexArray(0);
  DrawTriangles(0, 3);
}

}  // namespace engine
