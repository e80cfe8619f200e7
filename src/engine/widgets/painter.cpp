/*
 * Turns the graphics on a canvas into one list of triangles in window pixels, then uploads and
 * draws it. For each shown widget that Enter lets through, the parts paint by calling back into
 * the painter. Their shapes end up in Polygon, which clips and colours them and appends to
 * vertices_ and batches_. Submit walks the batches in that same order, so later graphics cover
 * earlier ones. Polygon relies on the mapping, clip and opacity that Enter set for the current
 * widget.
 */
#include "engine/widgets/painter.h"

#include "engine/app/display.h"
#include "engine/render/gl.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

// From this many pixels on, a plain rectangle is worth a draw call of its own that samples no texture.
constexpr float kLargeArea = 90'000;
// How far a graphic may paint outside its widget and still be sure to be drawn, in units.
constexpr float kOverhang = 64;

// Window pixels count from the bottom left, and clip space runs from -1 to 1: in a window 800
// wide, x = 200 becomes -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 window;
out vec2 place;
out vec4 ink;
void main() {
  place = texel;
  ink = color;
  gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec2 place;
in vec4 ink;
uniform sampler2D picture;
out vec4 result;
void main() {
#ifdef PLAIN
  result = ink;
#else
  result = ink * texture(picture, place);
#endif
})";

Program& ProgramFor(const Texture* texture) {
  static Program textured(kVertexShader, kFragmentShader);
  static Program plain(kVertexShader, kFragmentShader, "#define PLAIN");
  return texture ? textured : plain;
}

// Integer types are normalized, so a colour byte of 255 reaches the shader as 1.0.
void Describe(GLuint attribute, int count, GLenum type, int stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

}  // namespace

void Painter::Draw(Canvas& canvas) {
  Collect(canvas);
  // A restart makes the regions in the collected vertices stale, so everything is painted again.
  if (atlas_.RestartIfFull()) Collect(canvas);
  if (!vertices_.empty()) Submit();
}

void Painter::Collect(Canvas& canvas) {
  vertices_.clear();
  batches_.clear();
  scale_ = Canvas::PixelsPerUnit();
  for (const Widget* widget : canvas.Shown()) {
    if (widget->laid.parts.empty() || !Enter(*widget)) continue;
    for (WidgetPart* part : widget->laid.parts) {
      limits.clear();
      if (part->IsEnabled()) part->Guard("Paint", [&] { part->Paint(*this); });
    }
  }
}

bool Painter::Enter(const Widget& widget) {
  const Widget::Laid& laid = widget.laid;
  const Rect bounds = laid.toScreen.Bounds(laid.size);
  // In pixels, 128 at two pixels per unit. It keeps a widget just outside its clip from being
  // skipped while an overhanging graphic could still show.
  const float reach = kOverhang * scale_;
  const Rect around{bounds.x - reach, bounds.y - reach, bounds.width + 2 * reach, bounds.height + 2 * reach};
  if (laid.opacity <= 0 || !IsFinite(Vec3(bounds.Max(), 0)) || Intersection(around, laid.clip).IsEmpty()) {
    return false;
  }
  opacity_ = laid.opacity;
  clipMin_ = glm::round(laid.clip.Min());
  clipMax_ = glm::round(laid.clip.Max());
  // The layout maps units to pixels, but graphics paint in pixels, so the scale is taken out of
  // the axes: (2, 0) at scale 2 becomes (1, 0).
  toScreen_ = {laid.toScreen.x / scale_, laid.toScreen.y / scale_, laid.toScreen.origin};
  // Rounding the size by itself keeps it the same while the widget moves.
  size_ = glm::round(laid.size * scale_);
  if (glm::distance(toScreen_.x, Vec2(1, 0)) + glm::distance(toScreen_.y, Vec2(0, 1)) < 1e-4f) {
    toScreen_ = {.origin = glm::round(toScreen_.origin)};
  }
  return true;
}

void Painter::Solid(const Rect& rect, const Ink& ink) {
  if (rect.IsEmpty()) return;
  const Vec2 white = atlas_.White();
  // The region has no size, so the corners share one white texel and small rectangles stay in the
  // atlas batch. 300 by 300 pixels just reaches kLargeArea and goes without a texture.
  Quad(rect, {white.x, white.y, 0, 0}, rect.width * rect.height >= kLargeArea ? nullptr : &atlas_.Picture(),
       ink);
}

void Painter::Cell(const Rect& rect, const Atlas::Cell& cell, const Ink& ink) {
  if (cell.size.x > 0) Quad(rect, cell.region, &atlas_.Picture(), ink);
}

void Painter::Quad(const Rect& rect, const Rect& region, Texture* texture, const Ink& ink) {
  const auto corner = [&](Vec2 which) {
    return Point{rect.Min() + rect.Size() * which, region.Min() + region.Size() * which};
  };
  const Point corners[] = {corner(kBottomLeft), corner(kBottomRight), corner(kTopRight), corner(kTopLeft)};
  Polygon(corners, texture, ink);
}

// Clips polygon_ against one edge, building the result in spare_. A convex polygon stays convex,
// and one wholly outside ends up empty.
void Painter::Cut(const Limit& limit) {
  const auto inside = [&](const Point& point) {
    return glm::dot(point.position, limit.normal) - limit.least;
  };
  if (std::ranges::all_of(polygon_, [&](const Point& point) { return inside(point) >= 0; })) return;
  spare_.clear();
  for (size_t i = 0; i < polygon_.size(); ++i) {
    const Point &from = polygon_[i], &to = polygon_[(i + 1) % polygon_.size()];
    if (inside(from) >= 0) spare_.push_back(from);
    if ((inside(from) >= 0) == (inside(to) >= 0)) continue;
    // Distances of 3 and -1 give t = 0.75. One is negative and the other is not, so the divisor
    // cannot be zero.
    const float t = inside(from) / (inside(from) - inside(to));
    spare_.push_back({Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t)});
  }
  polygon_.swap(spare_);
}

void Painter::Polygon(std::span<const Point> points, Texture* texture, const Ink& ink) {
  if (ink.color.a <= 0 && ink.far.a <= 0) return;
  polygon_.assign(points.begin(), points.end());
  for (const Limit& limit : limits) Cut(limit);
  // Clipping here instead of by scissor keeps a list and what surrounds it in one batch.
  for (const int axis : {0, 1}) {
    // The clip is moved into the frame: a window coordinate is dot(position, normal) + origin, so
    // the origin goes to the other side of the comparison.
    const Vec2 normal{toScreen_.x[axis], toScreen_.y[axis]};
    Cut({normal, clipMin_[axis] - toScreen_.origin[axis]});
    Cut({-normal, toScreen_.origin[axis] - clipMax_[axis]});
  }
  if (polygon_.size() < 3) return;

  // Colour is worked out after clipping, from where the point lies, so a cut does not shift the
  // gradient.
  const auto vertex = [&](const Point& point) {
    const Color color = Lerp(ink.color, ink.far, glm::dot(point.position, ink.direction) + ink.start);
    return Vertex{toScreen_(point.position), point.texel, ToPixel(color.WithAlpha(color.a * opacity_))};
  };
  // A fan around the first point, which is why the shape must be convex: five corners give three
  // triangles, so nine vertices.
  const Vertex first = vertex(polygon_[0]);
  Vertex previous = vertex(polygon_[1]);
  for (size_t i = 2; i < polygon_.size(); ++i) {
    vertices_.push_back(first);
    vertices_.push_back(previous);
    vertices_.push_back(previous = vertex(polygon_[i]));
  }
  // A texture may hold transparent pixels, so only plain, fully opaque ink goes without blending.
  const bool blends = texture || std::min(ink.color.a, ink.far.a) * opacity_ < 1;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blends != blends) {
    batches_.push_back({texture, blends, 0});
  }
  batches_.back().count += 3 * static_cast<int>(polygon_.size() - 2);
}

void Painter::Submit() {
  // A texture may draw a model when it is first used, which must not happen between our own calls.
  for (const Batch& batch : batches_) {
    if (batch.texture) batch.texture->Handle();
  }
  if (!buffer_) {
    glGenBuffers(1, &buffer_);
    glGenVertexArrays(1, &layout_);
  }
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  Describe(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Describe(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
  Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 leaves 0.75, where
  // GL_SRC_ALPHA would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  int first = 0;
  for (const Batch& batch : batches_) {
    Program& program = ProgramFor(batch.texture);
    program.Use();
    program.Set("window", Display::size);
    if (batch.texture) batch.texture->Bind();
    batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    DrawTriangles(first, batch.count);
    first += batch.count;
  }
  glBindVertexArray(0);
}

std::vector<Overlay> CanvasOverlays() {
  // One painter serves the canvases in turn, so they share its atlas and buffers. Being static, it
  // is still there when the closures run.
  static Painter painter;
  std::vector<Overlay> overlays;
  for (const auto& canvas : Canvas::InOrder()) {
    overlays.push_back({canvas->depth, [canvas] { painter.Draw(*canvas); }});
  }
  return overlays;
}

}  // namespace engine
