/*
 * Wraps the OpenGL calls for building shader programs, setting up textures and vertex layouts, and
 * drawing triangles. Program compiles both stages with the same defines, links them and remembers
 * uniform locations. Both draw functions add to Drawing::counts, so a draw made past them goes
 * uncounted. A context must be current throughout.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/drawing.h"

namespace engine {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL wants the version before anything else, and the defines must precede the body that tests
  // them.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char log[2048] = "";
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is merely marked here. It goes once it is no longer attached to a program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

void Count(int corners) {
  ++Drawing::counts.drawCalls;
  Drawing::counts.triangles += corners / 3;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : handle_(glCreateProgram()) {
  AttachShader(handle_, GL_VERTEX_SHADER, defines, vertex);
  AttachShader(handle_, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(handle_);
  char log[2048] = "";
  GLint linked = 0;
  glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(handle_, sizeof log, nullptr, log);
  if (!linked) throw std::runtime_error(fmt::format("shaders do not link: {}", log));
}

GLint Program::Uniform(const char* name) {
  for (const auto& [known, location] : uniforms_) {
    if (known == name) return location;
  }
  // A name that the program does not use gets -1, which is remembered too, and OpenGL ignores
  // values set there.
  return uniforms_.emplace_back(name, glGetUniformLocation(handle_, name)).second;
}

// Applies to the texture now bound to `kind`.
void SetSampling(GLenum shrunk, GLenum enlarged, GLenum wrap, GLenum kind) {
  glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, shrunk);
  glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, enlarged);
  glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(kind, GL_TEXTURE_WRAP_R, wrap);
}

void SetAttributes(size_t stride, std::initializer_list<Attribute> attributes) {
  GLuint location = 0;
  for (const auto& [count, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    // Locations follow the order of the list from 0, so the shaders must number their inputs
    // likewise. Types other than float are normalized: a colour byte of 255 arrives as 1.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
  }
}

void DrawTriangles(int firstVertex, int vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  Count(vertexCount);
}

void DrawIndexedTriangles(int firstIndex, int indexCount, GLenum indexType) {
  // OpenGL takes the start in bytes into the bound index buffer: index 6 is byte 12 with 16-bit
  // indices and byte 24 with 32-bit ones.
  const size_t offset = static_cast<size_t>(firstIndex) * (indexType == GL_UNSIGNED_INT ? 4 : 2);
  glDrawElements(GL_TRIANGLES, indexCount, indexType, reinterpret_cast<const void*>(offset));
  Count(indexCount);
}

}  // namespace engine
