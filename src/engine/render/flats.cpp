/*
 * Draws see-through rectangles in blending order. DrawFlats drops those out of view, sorts the
 * rest, turns them into triangles in one buffer, and draws neighbours that share a texture with
 * one call. The vertex order must stay that of the sorted list, since the draw ranges are counted
 * from it.
 */
#include "engine/render/flats.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  Pixel color;  // premultiplied, so that paint and added light blend alike
};

Texture& SoftSpot() {
  constexpr int kSide = 32;
  static const auto spot = Texture::Lazy(kSide, kSide, [] {
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Maps pixels 0 to 31 onto -1 to 1, so that the spot is centred between the middle pixels
        // and its rim touches the sides.
        const float radius = glm::length(Vec2(x, y) * (2.f / (kSide - 1)) - 1.f);
        bitmap.At(x, y) = ToPixel({1, 1, 1, SmoothStep(1 - radius)});
      }
    }
    return bitmap;
  });
  return *spot;
}

Texture& TextureOf(const FlatDraw& flat) { return *flat.sprite ? *flat.sprite->texture : SoftSpot(); }

void AddCorners(const FlatDraw& flat, const View& view, Vec3 light, std::vector<FlatVertex>& vertices) {
  Vec3 right = flat.right, up = flat.up;
  if (flat.kind == FlatDraw::kFacing) {
    right = view.rotation * right;
    up = view.rotation * up;
  } else if (flat.kind == FlatDraw::kRibbon) {
    // Across the ribbon and square to the line of sight, so that its broad side faces the camera.
    right = Normalized(glm::cross(Normalized(up), flat.centre - view.position)) * Length(right);
  }
  const Vec3 shown = ToVec3(flat.color) * Lerp(light, Vec3(1), flat.glow * 2) * flat.color.a;
  // Glow takes away the alpha but not the colour. At 1 the alpha is 0, so that what lies behind is
  // kept in full and the colour is added to it.
  const Pixel color = ToPixel({shown.r, shown.g, shown.b, flat.color.a * (1 - flat.glow)});
  const Rect& region = flat.sprite->region;
  // Two triangles. A corner serves twice: as the place in the sprite's region, and, stretched to
  // -1 to 1, as the side of the centre.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
    vertices.push_back({flat.centre + right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1),
                        region.Min() + region.Size() * corner, color});
  }
}

void Upload(const std::vector<FlatVertex>& vertices) {
  static GLuint layout = 0, buffer = 0;
  if (!layout) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
  }
  // The layout must be bound before the attributes are set, because it records them together with
  // the bound buffer. It stays bound for the draw calls that follow.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(FlatVertex), vertices.data(), GL_STREAM_DRAW);
  SetAttributes(sizeof(FlatVertex), {{3, GL_FLOAT, offsetof(FlatVertex, position)},
                                     {2, GL_FLOAT, offsetof(FlatVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color)}});
}

}  // namespace

void DrawFlats(const std::vector<FlatDraw>& flats, const View& view, const Atmosphere& atmosphere,
               const std::function<Vec3(Vec3)>& lightAt) {
  std::vector<const FlatDraw*> seen;
  for (const FlatDraw& flat : flats) {
    // The sum of both lengths bounds the rectangle whichever way it is turned, which matters for
    // facing ones, whose sides are not yet in world space.
    const float reach = Length(flat.right) + Length(flat.up);
    if (view.Sees(flat.layer) && view.Sees({flat.centre - reach, flat.centre + reach})) seen.push_back(&flat);
  }
  if (seen.empty()) return;
  std::ranges::stable_sort(seen, {}, [&](const FlatDraw* flat) {
    // Shadows come first, then laid ones, both in the order given. Facing ones and ribbons share a
    // rank and go by negated squared distance: 5 m away gives -25, ahead of -4 for 2 m.
    const bool floats = flat->kind >= FlatDraw::kFacing;
    return std::pair(std::min(flat->kind, FlatDraw::kFacing),
                     floats ? -LengthSquared(flat->centre - view.position) : 0);
  });

  std::vector<FlatVertex> vertices;
  for (const FlatDraw* flat : seen) AddCorners(*flat, view, lightAt(flat->centre), vertices);
  Upload(vertices);
  view.Apply(FlatProgram(), atmosphere);
  // Joins just neighbours, since gathering all flats of a texture would break the order from back
  // to front.
  for (size_t first = 0, end = 0; first < seen.size(); first = end) {
    Texture& texture = TextureOf(*seen[first]);
    while (end < seen.size() && &TextureOf(*seen[end]) == &texture) ++end;
    texture.Bind();
    // A flat has six vertices: flats 2 to 4 are 18 vertices from number 12.
    DrawTriangles(first * 6, (end - first) * 6);
  }
}

}  // namespace engine
