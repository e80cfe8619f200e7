/*
 * Turns a scenery plan into GPU data once, then draws it for each view. The constructor sorts the
 * triangles into runs of one index buffer and uploads the textures and the light grid. The shadow
 * map waits until a view asks for one, and is drawn again only when its side changes. Both drawing
 * methods go through Prepare, which sets up the program and textures, and then draw the runs that
 * the view can see.
 */
#include "engine/render/baked_scenery.h"

#include <malloc.h>

#include <bit>
#include <future>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/drawing.h"
#include "engine/render/off_screen.h"
#include "engine/render/shaders.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float kDistrictSide = 15;

// Looks along the sun's rays with an orthographic box fitted around the eight corners of the area.
// Only its depth is widened by kBeyond, so what lies outside it sideways is not on the shadow map.
Mat4 SunView(const Atmosphere& air, const Extent& area) {
  constexpr float kBeyond = 60;  // for tall things outside the area, and the ground behind it
  // The view faces away from the sun, hence the half turn: a bearing of 215 becomes 395, which is
  // 35, and a height of 40 tilts it that far down.
  const Mat4 turn = glm::mat4_cast(glm::inverse(Euler(air.sunHeight, air.sunBearing + 180, 0)));
  Extent seen;
  for (int corner = 0; corner < 8; ++corner) seen.Include(turn * Vec4(area.Corner(corner), 1));
  return glm::orthoLH_NO(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - kBeyond,
                         seen.max.z + kBeyond) *
         turn;
}

void BindTexture(int unit, GLenum kind, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(kind, texture);
}

}  // namespace

void Scenery::Describe(DrawList& list) {
  if (!baked_) {
    // The plan is given away here, so changes made to it after the first call have no effect.
    baked_ = std::make_shared<BakedScenery>(std::exchange(plan, {}));
    malloc_trim(0);  // Baking leaves tens of megabytes of holes in the heap.
  }
  // The list holds a bare pointer, so this scenery must outlive its use of the list.
  list.sceneries.push_back({baked_.get(), Owner().layer});
}

// The light is computed from the plan before the body moves the solid mesh out of it. SunView
// reads air_ and area_, which must therefore stay declared ahead of worldToSun_.
BakedScenery::BakedScenery(SceneryPlan plan)
    : air_(plan.atmosphere), area_(plan.area), light_(plan), worldToSun_(SunView(air_, area_)) {
  // Arrange runs right here, while the capture is made, and fills in the runs as well. The lambda
  // moves its data out, so it can deliver the mesh only once.
  mesh_ = std::make_unique<Mesh>(
      [data = Arrange(std::move(plan.solid), plan.seeThrough)]() mutable { return std::move(data); });
  mesh_->MoveToGpu();
  UploadTextures(plan.textures);
  UploadLight();
}

BakedScenery::~BakedScenery() {
  const GLuint all[] = {textures_, lightCells_, shadowMap_};
  // GL ignores the name 0, so a shadow map that was never drawn needs no check.
  if (Display::canDraw) glDeleteTextures(std::size(all), all);
}

// Puts each solid triangle either in the district of its middle or among the sprawling ones, and
// those seen from above in a second list too. DrawShadowMap relies on the order of the runs:
// districts, sprawling, from above, see-through.
MeshData BakedScenery::Arrange(MeshData solid, const MeshData& seeThrough) {
  std::map<std::pair<int, int>, std::vector<uint32_t>> districts;
  std::vector<uint32_t> sprawling, fromAbove, clear;
  for (auto first = solid.indices.begin(); first != solid.indices.end(); first += 3) {
    const Vec3 a = solid.vertices[first[0]].position, b = solid.vertices[first[1]].position,
               c = solid.vertices[first[2]].position;
    // The margin keeps a middle on the far edge out of an extra district: in an area 30 wide, 30 /
    // 15 would be 2, but 29.99 / 15 is cut to 1.
    const Vec3 middle = glm::clamp((a + b + c) / 3.f, area_.min, area_.max - 0.01f);
    const glm::ivec3 district((middle - area_.min) / kDistrictSide);
    const bool sprawls = std::max({Distance(a, b), Distance(b, c), Distance(c, a)}) > 1.5f * kDistrictSide;
    auto& indices = sprawls ? sprawling : districts[{district.x, district.z}];
    indices.insert(indices.end(), first, first + 3);
    // This y is twice the triangle's area as seen from above. Upright triangles, those facing down
    // and those covering no more than 0.02 square units are left out.
    if (glm::cross(b - a, c - a).y > 0.04f) fromAbove.insert(fromAbove.end(), first, first + 3);
  }
  // The see-through vertices will follow the solid ones, so their indices shift by that count. It
  // must be read before the move below empties the vector.
  for (const uint32_t index : seeThrough.indices) clear.push_back(index + solid.vertices.size());

  MeshData all{std::move(solid.vertices)};
  all.vertices.insert(all.vertices.end(), seeThrough.vertices.begin(), seeThrough.vertices.end());
  const auto append = [&](const std::vector<uint32_t>& indices) {
    Run run{static_cast<int>(all.indices.size()), static_cast<int>(indices.size())};
    for (const uint32_t index : indices) run.bounds.Include(all.vertices[index].position);
    all.indices.insert(all.indices.end(), indices.begin(), indices.end());
    return run;
  };
  for (const auto& [place, indices] : districts) districts_.push_back(append(indices));
  sprawling_ = append(sprawling);
  fromAbove_ = append(fromAbove);
  seeThrough_ = append(clear);
  return all;
}

void BakedScenery::UploadTextures(std::vector<Texture::Maker> makers) {
  // One level for each halving down to a single pixel, as Mipmaps makes them: a side of 256 would
  // need 9.
  constexpr int kSide = SceneryPlan::kTextureSide, kLevels = std::bit_width(unsigned{kSide});
  // GL does not accept an array texture without layers, so an empty plan gets one blank layer.
  if (makers.empty()) makers.push_back([] { return Bitmap(kSide, kSide, ToPixel({})); });
  // Painted one after another, they would be much of a map's loading time.
  std::vector<std::future<std::vector<Bitmap>>> paintings;
  paintings.reserve(makers.size());
  for (const auto& make : makers)
    paintings.push_back(std::async(std::launch::async, [&make] { return make().Mipmaps(); }));

  glGenTextures(1, &textures_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, textures_);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, kSide, kSide, makers.size());
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT, GL_TEXTURE_2D_ARRAY);
  // Only the painting is done on other threads; the GL calls stay on this one, where the context
  // is current.
  for (size_t slot = 0; slot < paintings.size(); ++slot) {
    int level = 0;
    for (const Bitmap& bitmap : paintings[slot].get()) {
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level++, 0, 0, slot, bitmap.width, bitmap.height, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
  }
}

void BakedScenery::UploadLight() {
  const glm::ivec3 size = light_.Size();
  glGenTextures(1, &lightCells_);
  glBindTexture(GL_TEXTURE_3D, lightCells_);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, size.x, size.y, size.z, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               light_.Cells().data());
  // Linear filtering blends neighbouring cells, and clamping gives places outside the grid the
  // light of its border.
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_TEXTURE_3D);
}

void BakedScenery::DrawShadowMap(int side) {
  const KeptGlState kept;
  shadowSide_ = side;
  glDeleteTextures(1, &shadowMap_);
  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // This storage cannot be resized, which is why a new side needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

  GLuint frameBuffer = 0;
  glGenFramebuffers(1, &frameBuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  glViewport(2, 2, side - 4, side - 4);  // The empty rim leaves everything beyond the map in the sun.
  // Clearing the depth obeys this mask, so it has to be on first. The clear ignores the viewport
  // and so covers the rim too.
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushes the stored depths slightly away from the sun, so that lit surfaces do not shadow
  // themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 4);
  Program& program = ShadowProgram();
  program.Use();
  program.Set("worldToClip", worldToSun_);
  mesh_->Bind();
  const DrawCounts counts = Drawing::counts;  // This is part of loading, not of a frame.
  // All solid triangles lie before the from-above run, which only repeats some of them.
  DrawIndexedTriangles(0, fromAbove_.firstIndex);
  Drawing::counts = counts;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDeleteFramebuffers(1, &frameBuffer);
}

void BakedScenery::Prepare(const View& view, bool seeThrough) {
  // A side of 0 stands for no shadow map, either because the sun is almost black or because the
  // quality asks for none.
  const int side = Length(ToVec3(air_.sun)) > 0.02f ? view.quality.shadowSide : 0;
  if (side && side != shadowSide_) DrawShadowMap(side);
  if (!side && shadowMap_) {  // Unused, it would take up to 18 MB.
    glDeleteTextures(1, &shadowMap_);
    shadowMap_ = 0;
    shadowSide_ = 0;
  }
  const Shadows shadows = !side                      ? Shadows::Blurred
                          : view.quality.softShadows ? Shadows::Soft
                                                     : Shadows::Sharp;

  Program& program = SceneryProgram(shadows, seeThrough);
  view.Apply(program, air_);
  program.Set("towardsSun", air_.TowardsSun());
  program.Set("sun", ToVec3(air_.sun));
  // Wrapped before it becomes a float, whose steps would grow coarser as the time grows.
  program.Set("time", static_cast<float>(std::fmod(Clock::Now(), 3600)));
  program.Set("gridOrigin", light_.Origin());
  program.Set("gridSize", Vec3(light_.Size()));
  program.Set("lightCells", 1);
  BindTexture(1, GL_TEXTURE_3D, lightCells_);
  if (side) {
    // Matches the viewport of the shadow map with its rim of 2 texels: for a side of 1024 this is
    // 0.498, so the clip edge -1 lands at 0.00195, which is 2 / 1024.
    const float inner = 0.5f * (side - 4) / side;
    program.Set("worldToShadow", Compose(Vec3(0.5f), kNoTurn, {inner, inner, 0.5f}) * worldToSun_);
    // One texel in texture coordinates, and roughly its size in the world, taking the area's
    // diagonal as the width of the map.
    program.Set("shadowTexel", Vec2(1, Length(area_.Size())) / static_cast<float>(side));
    program.Set("shadowMap", 2);
    BindTexture(2, GL_TEXTURE_2D, shadowMap_);
  }
  BindTexture(0, GL_TEXTURE_2D_ARRAY, textures_);
  mesh_->Bind();
}

void BakedScenery::DrawSolid(const View& view) {
  Prepare(view, false);
  // A map view, within about 2.6 degrees of straight down, needs just the from-above run.
  if (view.lens.orthographic && (view.rotation * kForward).y < -0.999f)
    return DrawIndexedTriangles(fromAbove_.firstIndex, fromAbove_.indexCount);

  std::vector<const Run*> seen;
  for (const Run& run : districts_) {
    if (view.Sees(run.bounds)) seen.push_back(&run);
  }
  // Near districts go first, so that the depth test can reject what they hide. The sprawling
  // triangles follow whatever their distance.
  std::ranges::sort(seen, {}, [&](const Run* run) { return Distance(run->bounds.Centre(), view.position); });
  if (view.Sees(sprawling_.bounds)) seen.push_back(&sprawling_);
  for (const Run* run : seen) DrawIndexedTriangles(run->firstIndex, run->indexCount);
}

void BakedScenery::DrawSeeThrough(const View& view) {
  if (!view.Sees(seeThrough_.bounds)) return;
  Prepare(view, true);
  // These triangles keep the order of the plan; they are not sorted by distance.
  DrawIndexedTriangles(seeThrough_.firstIndex, seeThrough_.indexCount);
}

}  // namespace engine
