#pragma once

// For the engine's own sources only: no public header includes this one.
#include <GLES3/gl3.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A linked pair of shaders that lasts as long as the GL context. The sources come without a version or a
// precision line. Throws with the compiler's log when they do not compile.
class Program {
 public:
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = "");

  void Use() const { glUseProgram(handle_); }

  // On the program in use. Names are string literals: they are remembered by address.
  GLint Uniform(const char* name);
  void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
  void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) { glUniform3fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Color value) { glUniform4fv(Uniform(name), 1, &value.r); }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Uniform(name), 1, false, &value[0].x); }

 private:
  GLuint handle_;
  std::vector<std::pair<const char*, GLint>> uniforms_;
};

inline Vec3 ToVec3(Color color) { return {color.r, color.g, color.b}; }

// Of the bound texture.
void SetSampling(GLenum shrunk, GLenum enlarged, GLenum wrap, GLenum kind = GL_TEXTURE_2D);

struct Attribute {
  int count;
  GLenum type;  // bytes are read as 0 to 1
  size_t offset;
};
// Locations from 0 on, out of the bound buffer into the bound vertex array.
void SetAttributes(size_t stride, std::initializer_list<Attribute> attributes);

// Every draw goes through one of these two, which count it.
void DrawTriangles(int firstVertex, int vertexCount);
void DrawIndexedTriangles(int firstIndex, int indexCount, GLenum indexType = GL_UNSIGNED_INT);

}  // namespace engine
