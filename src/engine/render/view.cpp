/*
 * Paints one view of a draw list into the bound frame buffer. A ViewPainter first settles where
 * light and air come from, then draws in a fixed order: solid meshes and sceneries, the sky behind
 * them, and last, with blending on and depth writes off, whatever can be seen through. View
 * supplies the matrices, the culling tests and the uniforms that the programs share. The painter
 * keeps references to the list and the view and lasts for one call.
 */
#include "engine/render/view.h"

#include "engine/app/display.h"
#include "engine/core/random.h"
#include "engine/render/baked_scenery.h"
#include "engine/render/flats.h"
#include "engine/render/off_screen.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

// Players must be seen in the darkest corner.
constexpr float kLeastModelLight = 0.52f;
// A figure is lit up more and more as it gets smaller on screen: between these heights of the view where it
// stands, in metres.
constexpr float kNearViewHeight = 6, kFarViewHeight = 25;

// Fog begins 100 km away, which in effect turns it off.
Atmosphere Studio() {
  return {.sun{0.66f, 0.62f, 0.55f}, .skyLight{0.74f, 0.77f, 0.83f}, .fogStart = 1e5f, .fogEnd = 2e5f};
}

// Red is the cloud's thickness, and green how much of it faces the light.
Bitmap PaintClouds() {
  constexpr int kSide = 512;
  Bitmap clouds(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 at = Vec2(x * 0.021f, y * 0.03f) + 31.f;
      const float billows = 0.24f * Noise(at.x * 2.7f, at.y * 2.7f) + 0.1f * Noise(at.x * 7.3f, at.y * 7.3f);
      const float thickness = 0.66f * Noise(at.x, at.y) + billows;
      // Thickness up to 0.5 is open sky, and 0.6 gives a red of 0.4. The sky shader starts to show
      // cloud above a red of 0.05.
      clouds.At(x, y) = ToPixel({(thickness - 0.5f) * 4, (billows - 0.08f) * 5, 0, 1});
    }
  }
  return clouds;
}

class ViewPainter {
 public:
  ViewPainter(const DrawList& list, const View& view) : list_(list), view_(view) {
    // The first scenery gives the light even if this view does not see its layer.
    if (!view.lens.studioLight && !list.sceneries.empty()) place_ = list.sceneries.front().baked;
    air_ = place_ ? place_->Air() : Studio();
    // Studio light turns with the view, so a subject is lit from the same side of the picture
    // wherever the camera stands.
    towardsSun_ = place_ ? air_.TowardsSun() : view.rotation * Normalized({-0.5f, 0.68f, -0.54f});
  }

  void Paint() {
    Clear();
    DrawMeshes(false);
    // On screen, a smaller picture is stretched over the window in the same frame, which waits until it is
    // painted: handing over the figures first lets their painting begin while the scenery is worked out.
    // Painting ahead, the window shows an older picture, and another handover would only hold up the next.
    if (view_.quality.resolution < 1 && !Display::paintsAhead) glFlush();
    DrawSceneries(false);
    // Drawn after the solids, so that the depth test spares the pixels they cover. In an
    // orthographic view all rays run the same way, which leaves no sky to show, and the cleared
    // horizon colour remains.
    if (view_.lens.backdrop == Backdrop::Sky && !view_.lens.orthographic) DrawSky();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so solids hide what is behind them, but see-through surfaces no
    // longer hide each other.
    glDepthMask(false);
    DrawSceneries(true);
    DrawMeshes(true);
    glDisable(GL_CULL_FACE);
    DrawFlats(list_.flats, view_, air_, [&](Vec3 point) {
      const LocalLight light = LightAt(point);
      return glm::min(light.ambient + ToVec3(air_.sun) * light.sun * 0.55f, 1.f);
    });
    glDepthMask(true);
  }

 private:
  void Clear() const {
    const Lens& lens = view_.lens;
    const Color color = lens.backdrop == Backdrop::Sky ? air_.horizon : lens.background;
    // The scissor test and the depth mask also limit glClear, so both are reset before it.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // Space is left-handed.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (lens.backdrop == Backdrop::Earlier ? 0 : GL_COLOR_BUFFER_BIT));
  }

  LocalLight LightAt(Vec3 point) const {
    return place_ ? place_->Light().At(point) : LocalLight{ToVec3(air_.skyLight), 1};
  }

  void DrawSceneries(bool seeThrough) const {
    for (const auto& [baked, layer] : list_.sceneries) {
      if (view_.Sees(layer)) seeThrough ? baked->DrawSeeThrough(view_) : baked->DrawSolid(view_);
    }
  }

  void DrawMeshes(bool seeThrough) const {
    std::vector<const MeshDraw*> seen;
    for (const MeshDraw& draw : list_.meshes) {
      if (draw.material.seeThrough == seeThrough && view_.Sees(draw.layer) && view_.Sees(draw.bounds))
        seen.push_back(&draw);
    }
    // Solids go nearest first, so that the depth test rejects what they hide. See-through meshes
    // go farthest first, as blending requires: at distances 2 and 5 the keys are -4 and -25, and
    // the one at 5 is drawn first. Equal distances keep the list's order.
    std::ranges::stable_sort(seen, {}, [&](const MeshDraw* draw) {
      return LengthSquared(draw->bounds.Centre() - view_.position) * (seeThrough ? -1 : 1);
    });
    for (const MeshDraw* draw : seen) DrawMesh(*draw);
  }

  // How tall the view is where the point lies, in metres.
  float ViewHeight(Vec3 point) const {
    // projection[1][1] is one over half the view's height, in perspective at a distance of 1. With
    // a 60 degree lens it is 1.73, so at 10 m the view is 20 / 1.73 = 11.5 m tall.
    if (view_.lens.orthographic) return 2 / view_.projection[1][1];
    return 2 * Distance(point, view_.position) / view_.projection[1][1];
  }

  float Farness(Vec3 point) const {
    if (view_.lens.orthographic) return 0;
    return glm::smoothstep(kNearViewHeight, kFarViewHeight, ViewHeight(point));
  }

  void DrawMesh(const MeshDraw& draw) const {
    const Material& material = draw.material;
    if (material.texture) material.texture->Bind();
    Program& program = ModelProgram(material.texture != nullptr);
    const LocalLight light = LightAt(draw.bounds.Centre());
    const float brightest = std::max({light.ambient.r, light.ambient.g, light.ambient.b});
    // Apply makes the program current, which the uniform calls below depend on.
    view_.Apply(program, air_);
    // From far away, an orthographic view has the same angle on everything.
    program.Set("eye", view_.position - view_.rotation * kForward * (view_.lens.orthographic ? 1e3f : 0));
    program.Set("towardsSun", towardsSun_);
    program.Set("sun", ToVec3(air_.sun) * SmoothStep(light.sun));
    // The shortfall is added equally to all channels: if the brightest is 0.3, each gains 0.22.
    program.Set("ambient", light.ambient + std::max(kLeastModelLight - brightest, 0.f));
    program.Set("lift", draw.isFigure ? Farness(draw.bounds.Centre()) * air_.figureLift : 0.f);
    program.Set("tint", material.color);
    program.Set("seeThrough", material.seeThrough ? 1.f : 0.f);
    // Counts vec4 rows, three to a part. There must be at least one, and no more than the shader's
    // array holds.
    glUniform4fv(program.Uniform("poses"), draw.poses.size(), &draw.poses[0].x);
    const int level = view_.quality.CoarseLevel(ViewHeight(draw.bounds.Centre()));
    // A negative level, or one for which the draw has no coarse mesh, falls back to the full mesh.
    Mesh& mesh = level >= 0 && draw.coarse[level] ? *draw.coarse[level] : *draw.mesh;
    mesh.Bind();
    DrawIndexedTriangles(0, mesh.Data().indices.size());
  }

  void DrawSky() const {
    // The size given here must match the one PaintClouds uses.
    static const auto clouds = Texture::Lazy(512, 512, PaintClouds);
    clouds->Bind();
    Program& program = SkyProgram();
    view_.Apply(program, air_);
    // Dividing by the projection's scale makes the rays at the viewport's edges match the lens:
    // with a scale of 1, the top edge looks 45 degrees up.
    program.Set("right", view_.rotation * kRight / view_.projection[0][0]);
    program.Set("up", view_.rotation * kUp / view_.projection[1][1]);
    program.Set("forward", view_.rotation * kForward);
    program.Set("towardsSun", towardsSun_);
    program.Set("sun", ToVec3(air_.sun));
    program.Set("zenith", ToVec3(air_.zenith));
    program.Set("cloudColor", air_.clouds);
    CoverViewport();
  }

  const DrawList& list_;
  const View& view_;
  const BakedScenery* place_ = nullptr;
  Atmosphere air_;
  Vec3 towardsSun_;
};

}  // namespace

// The lens and quality are kept by reference and must outlive the view. Members are initialised in
// the order they are declared, so projection has to stay ahead of worldToClip.
View::View(const Lens& lens, Vec3 position, Quat rotation, float aspect, const Quality& quality)
    : lens(lens),
      quality(quality),
      position(position),
      rotation(rotation),
      projection(lens.Projection(aspect)),
      worldToClip(projection * glm::inverse(Compose(position, rotation))) {}

// Tests the box against the six planes of the view, taken in world space from sums and differences
// of the matrix's rows. `reach` is how far the box extends towards a plane: with its centre 1
// outside and a reach of 1.5, it still counts as seen. A box near a corner can pass without being
// visible, but one that is visible is not dropped.
bool View::Sees(const Extent& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Mat4 rows = glm::transpose(worldToClip);
  for (int side = 0; side < 6; ++side) {
    const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
    const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() / 2.f);
    if (glm::dot(plane, Vec4(bounds.Centre(), 1)) < -reach) return false;
  }
  return true;
}

void View::Apply(Program& program, const Atmosphere& atmosphere) const {
  program.Use();
  program.Set("worldToClip", worldToClip);
  program.Set("fogColor", ToVec3(atmosphere.horizon));
  // The second value is a reciprocal, to spare the shader a division, so fogEnd must differ from
  // fogStart.
  program.Set("fogRange", Vec2(atmosphere.fogStart, 1 / (atmosphere.fogEnd - atmosphere.fogStart)));
}

void DrawView(const DrawList& list, const View& view) { ViewPainter(list, view).Paint(); }

}  // namespace engine
