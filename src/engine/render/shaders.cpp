/*
 * Keeps GLSL source in string pieces and turns them into the programs the world is drawn with.
 * Shared pieces are put in front of the shaders that need them: projection before the mesh and
 * flat vertex shaders, fog before the scenery and model fragment shaders. Vertex shaders pack what
 * they work out into vec4 varyings, which the paired fragment shader must unpack in the same
 * layout. The functions at the end build a pair on the first call and return that same object
 * afterwards, so a GL context must be current by then.
 */
#include "engine/render/shaders.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/render/light_grid.h"
#include "engine/render/model.h"

// Drawn in software, every instruction and every varying of a fragment shader shows in the frame rate.
// Light is added up in sRGB: no conversions, and the colours in the source are the ones on screen.
namespace engine {
namespace {

// Project also returns the fog depth: clip w, in perspective the distance ahead of the eye, scaled
// to 0 where fog starts and 1 where it is full. With fog from 10 to 110, fogRange is (10, 0.01)
// and w = 60 gives 0.5. It stays unclamped so that it interpolates evenly.
const std::string kProjecting = R"(
uniform mat4 worldToClip;
uniform vec2 fogRange;
float Project(vec3 world) {
  gl_Position = worldToClip * vec4(world, 1);
  return (gl_Position.w - fogRange.x) * fogRange.y;
}
)";

// Scenery reads finish.z as scrolling speed and finish.w as a layer of the texture array. Models
// read them as the share of texture and the index of a pose.
const std::string kMeshVertex = kProjecting + R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // shine, glow, texturing, slot
)";

// Fog thickens quickly and then eases off: half way in it is 0.5 * (1.6 - 0.3) = 0.65, and at 1 it
// is exactly 1.
const std::string kFogged = R"(
uniform vec3 fogColor;
out vec4 result;
vec3 Fogged(vec3 color, float depth) {
  float fog = clamp(depth, 0.0, 1.0);
  return mix(color, fogColor, fog * (1.6 - 0.6 * fog));
}
)";

// FACE_DEPTH steps back into the solid first, so that a face right on a cell border counts as part
// of the cell behind it. For an upward face at 5.0 cells and a depth of 0.1 cells, floor(4.9) +
// 0.5 + 1 = 5.5, the middle of the open cell above. The shadow lookup is lifted 1.3 shadow texels
// off the surface, which would otherwise shadow itself.
const std::string kSceneryVertex = kMeshVertex + R"(
uniform vec3 towardsSun, gridOrigin, gridSize;
uniform mat4 worldToShadow;
uniform vec2 shadowTexel;  // in the map, and in metres
uniform float time;
out vec4 texelAndFog, colorAndGlow, cellAndShade, shadowAndSun;
void main() {
  texelAndFog = vec4(uv + finish.z * time * vec2(0.04, 0.025), finish.w * 255.0, Project(position));
  colorAndGlow = vec4(color.rgb, finish.y);

  // A face that is square to the grid looks exactly one cell ahead. Others must clear the cells they cut.
  vec3 cell = (position - normal * FACE_DEPTH - gridOrigin) / CELL;
  vec3 square = step(0.999, abs(normal));
  cell = mix(cell + normal * 1.45, floor(cell) + 0.5 + normal, square);
  // Every side of a box gets a tone of its own, in the shade too.
  float shade = 1.0 + 0.1 * normal.y + 0.06 * abs(normal.x);
  // Sunlit sides are bright enough without the lift that keeps the shade readable.
  shade -= 0.08 * dot(normal, towardsSun);
  cellAndShade = vec4(cell / gridSize, shade * BRIGHTEST);

  float facing = max(dot(normal, towardsSun), 0.0);
  shadowAndSun = vec4(0, 0, 0, facing * (1.7 - 0.7 * facing));
#if SHADOWS
  vec3 lifted = position + normal * shadowTexel.y * 1.3;
  shadowAndSun.xyz = (worldToShadow * vec4(lifted, 1)).xyz;
#endif
}
)";

// The values of SHADOWS are those of the Shadows enum. At 0 no shadow map is read: the cell's
// alpha stands in, dark up to 0.3 and fully sunlit from 0.8. Glow replaces the light with a
// constant, so a glowing surface looks the same in the shade.
const std::string kSceneryFragment = kFogged + R"(
uniform mediump sampler2DArray textures;
uniform mediump sampler3D lightCells;
uniform highp sampler2DShadow shadowMap;
uniform vec3 sun;
uniform vec2 shadowTexel;
in vec4 texelAndFog, colorAndGlow, cellAndShade, shadowAndSun;
float Sunlit(float x, float y) { return texture(shadowMap, shadowAndSun.xyz + vec3(x, y, 0) * shadowTexel.x); }
void main() {
  vec4 texel = texture(textures, texelAndFog.xyz);
  vec4 cell = texture(lightCells, cellAndShade.xyz);
#if SHADOWS == 0
  float sunlit = clamp(cell.a * 2.0 - 0.6, 0.0, 1.0);
#elif SHADOWS == 1
  float sunlit = texture(shadowMap, shadowAndSun.xyz);
#else
  float sunlit = (Sunlit(0.8, 0.3) + Sunlit(-0.3, 0.8) + Sunlit(-0.8, -0.3) + Sunlit(0.3, -0.8)) / 4.0;
#endif
  vec3 light = cell.rgb * cellAndShade.w + sun * (sunlit * shadowAndSun.w);
  light = mix(light, vec3(1.15), colorAndGlow.a);
  result = vec4(Fogged(texel.rgb * colorAndGlow.rgb * light, texelAndFog.w), 1);
#if SEE_THROUGH
  result *= texel.a;
#endif
}
)";

// A pose is three rows of an affine matrix, so part 2 reads poses 6 to 8. Adding 0.5 before int()
// rounds, as a slot that comes back as 1.9999 would otherwise pick the wrong part. Normals go in
// with w = 0 and so ignore the translation.
const std::string kModelVertex = kMeshVertex + R"(
uniform vec4 poses[PARTS * 3];
uniform vec4 tint;
uniform vec3 eye;
out vec4 normalAndShine, toEyeAndFog, paint, texelAndFinish;
void main() {
  int row = int(finish.w * 255.0 + 0.5) * 3;
  mat3x4 pose = mat3x4(poses[row], poses[row + 1], poses[row + 2]);
  vec3 world = vec4(position, 1) * pose;
  normalAndShine = vec4(vec4(normal, 0) * pose, finish.x);
  toEyeAndFog = vec4(eye - world, Project(world));
  paint = color * tint;
  texelAndFinish = vec4(uv, finish.zy);
}
)";

// Squaring the glint three times gives its eighth power without pow(): 0.9 becomes 0.43. With
// seeThrough at 0 the alpha written is 1, whatever the paint or picture holds; at 1 the whole
// colour is multiplied by it.
const std::string kModelFragment = kFogged + R"(
uniform sampler2D picture;
uniform vec3 towardsSun, sun, ambient;
uniform float seeThrough, lift;
in vec4 normalAndShine, toEyeAndFog, paint, texelAndFinish;
void main() {
  vec4 base = paint;
#if TEXTURED
  base *= mix(vec4(1), texture(picture, texelAndFinish.xy), texelAndFinish.z);
#endif
  vec3 normal = normalize(normalAndShine.xyz), toEye = normalize(toEyeAndFog.xyz);
  float shine = normalAndShine.w, facing = max(dot(normal, toEye), 0.0);
  vec3 mirrored = reflect(-toEye, normal);
  vec3 light = ambient * (0.78 + 0.27 * normal.y + 0.36 * facing) + sun * max(dot(normal, towardsSun), 0.0);

  float glint = max(dot(mirrored, towardsSun), 0.0), rim = 1.0 - facing;
  glint *= glint;
  glint *= glint;
  glint *= glint;
  vec3 reflected = sun * glint * 0.9 + ambient * smoothstep(-0.25, 0.8, mirrored.y) * 0.42;
  vec3 color = base.rgb * light + reflected * shine * mix(vec3(0.7), base.rgb + 0.22, shine);
  // A little light along the outline lifts a figure off its background, and a distant one needs more. What
  // glows, like a side's flag, keeps its own colour.
  color += ambient * (rim * rim * rim * 0.2);
  color += (base.rgb * 0.3 + vec3(0.9, 0.42, 0.12) * rim * rim) * lift * step(texelAndFinish.w, 0.1);
  color = Fogged(mix(color, base.rgb, texelAndFinish.w), toEyeAndFog.w * 0.6);
  result = vec4(color, 1) * mix(1.0, base.a, seeThrough);
}
)";

// Fog fades all four channels towards zero instead of towards the fog colour, so a distant flat
// dissolves into whatever is behind it.
const std::string kFlatVertex = kProjecting + R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 paint;
void main() {
  texel = uv;
  paint = color * (1.0 - clamp(Project(position), 0.0, 1.0));
}
)";

// The picture's colour is multiplied by its alpha here, but the paint's is not, so vertex colours
// must come in premultiplied.
constexpr const char* kFlatFragment = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 paint;
out vec4 result;
void main() {
  vec4 shape = texture(picture, texel);
  result = paint * vec4(shape.rgb, 1) * shape.a;
}
)";

// Three vertices without any buffer: IDs 0, 1 and 2 land on (-1, -1), (-1, 3) and (3, -1), one
// clockwise triangle that covers the viewport. Its depth is the far plane's, so under GL_LEQUAL it
// shows only where nothing nearer was drawn.
constexpr const char* kCoverVertex = R"(
uniform vec3 right, up, forward;
out vec2 texel;
out vec3 ray;
void main() {
  texel = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
  gl_Position = vec4(texel * 2.0 - 1.0, 1, 1);
  ray = forward + right * gl_Position.x + up * gl_Position.y;
}
)";

// At the horizon the sky is exactly the fog colour, so that fogged scenery melts into it. Clouds
// lie on a flat layer: straight up reads the middle of the picture, and the horizon reaches 1 /
// 0.3 * 0.15 = 0.5 from there, just its edge.
constexpr const char* kSkyFragment = R"(
uniform sampler2D clouds;
uniform vec3 towardsSun, sun, zenith, fogColor;
uniform vec4 cloudColor;
in vec3 ray;
out vec4 result;
void main() {
  vec3 direction = normalize(ray);
  float height = max(direction.y, 0.0), low = 1.0 - height;
  float haze = low * low * low * low;
  vec3 color = mix(zenith, fogColor, haze);

  vec2 cloud = texture(clouds, direction.xz / (height + 0.3) * 0.15 + 0.5).rg;
  float cover = smoothstep(0.05, 0.55, cloud.r) * min(height * 5.0, 1.0) * cloudColor.a;
  color = mix(color, mix(cloudColor.rgb, color, cloud.r * (1.0 - cloud.g) * 0.8), cover);

  float away = 1.0 - dot(direction, towardsSun);
  float glare = 0.012 / (away + 0.022) + clamp(3.0 - away * 5000.0, 0.0, 1.0) * (2.0 - cover);
  result = vec4(color + sun * glare * min(height * 12.0, 1.0), 1);
}
)";

constexpr const char* kCopyFragment = R"(
uniform sampler2D picture;
in vec2 texel;
out vec4 result;
void main() { result = texture(picture, texel); }
)";

// Software pays for filtering in every sample, so a picture that fits the window a whole number of times over
// is copied in squares of pixels.
constexpr const char* kBlockCopyFragment = R"(
uniform sampler2D picture;
uniform vec2 shrink;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy * shrink), 0); }
)";

}  // namespace

Program& SceneryProgram(Shadows shadows, bool seeThrough) {
  static std::optional<Program> programs[3][2];
  auto& program = programs[static_cast<int>(shadows)][seeThrough];
  if (program) return *program;
  // {:d} prints the bool as 0 or 1, which #if can test, and {:f} keeps a decimal point, so that a
  // whole number such as 2 is still a float in GLSL.
  const std::string defines = fmt::format(
      "#define SHADOWS {}\n#define SEE_THROUGH {:d}\n#define CELL {:f}\n#define FACE_DEPTH {:f}\n"
      "#define BRIGHTEST {:f}",
      static_cast<int>(shadows), seeThrough, LightGrid::kCell, LightGrid::kFaceDepth, LightGrid::kBrightest);
  return program.emplace(kSceneryVertex, kSceneryFragment, defines);
}

Program& ShadowProgram() {
  static Program program(kMeshVertex + "void main() { Project(position); }", "void main() {}");
  return program;
}

Program& ModelProgram(bool textured) {
  static std::optional<Program> programs[2];
  auto& program = programs[textured];
  if (program) return *program;
  return program.emplace(
      kModelVertex, kModelFragment,
      fmt::format("#define TEXTURED {:d}\n#define PARTS {}", textured, PosedModels::kPartsPerDraw));
}

Program& FlatProgram() {
  static Program program(kFlatVertex, kFlatFragment);
  return program;
}

Program& SkyProgram() {
  static Program program(kCoverVertex, kSkyFragment);
  return program;
}

// Block copying finds its texel from the window position, so the viewport must start at (0, 0). At
// three times the size, shrink is 1/3 and the pixel centre 4.5 reads texel 1.
Program& CopyProgram(bool whole) {
  static Program smoothed(kCoverVertex, kCopyFragment), blocks(kCoverVertex, kBlockCopyFragment);
  return whole ? blocks : smoothed;
}

}  // namespace engine
