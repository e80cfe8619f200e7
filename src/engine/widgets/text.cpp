/*
 * Paints a widget's text and caret, and turns a press into a byte of the text. Current brings the
 * shared layout_ up to date with text, style and laid-out box; painting, hit testing and the caret
 * then take their lines from it through LineStart, so they agree on where a letter stands.
 * Positions are in units from the box's bottom left corner, y upwards, until painting scales them
 * to pixels. While a caret is set, lines stay whole and CaretShift slides them to keep it in the
 * box.
 */
#include "engine/widgets/text.h"

#include "engine/widgets/painter.h"
#include "engine/widgets/text_layout.h"

namespace engine {
namespace {

using Line = TextLayout::Line;

constexpr float kCaretWidth = 2;
// Above this size in pixels nobody sees where a glyph starts within a pixel.
constexpr float kLargestPhased = 40;

float LineHeight(const TextLayout& layout) { return layout.size * TextLayout::kLineHeight; }

// The left end of a line, halfway up it, in units.
Vec2 LineStart(const TextLayout& layout, size_t index, Vec2 box) {
  const float height = layout.lines.size() * LineHeight(layout);
  // A single line in a box that is too low for it stays centred.
  const float above = height > box.y && layout.lines.size() == 1 ? 0.5f : 1 - layout.style.align.y;
  // Counts down from the box's top: two lines of 25 units, centred in a box 100 high, have their
  // middles at 62.5 and 37.5.
  return {(box.x - layout.lines[index].width * layout.size) * layout.style.align.x,
          box.y - (box.y - height) * above - (index + 0.5f) * LineHeight(layout)};
}

Vec2 CaretPlace(const TextLayout& layout, int byte, Vec2 box) {
  const size_t letter =
      std::ranges::lower_bound(layout.letters, byte, {}, &StyledCharacter::byte) - layout.letters.begin();
  // The last line that starts at or before the letter, so a caret at a wrap stands at the start of
  // the lower line.
  const size_t index =
      std::ranges::upper_bound(layout.lines, letter, {}, &Line::from) - layout.lines.begin() - 1;
  Vec2 place = LineStart(layout, index, box);
  for (size_t i = layout.lines[index].from; i < letter; ++i)
    place.x += layout.letters[i].advance * layout.size;
  return place;
}

void PaintGlyph(Painter& painter, const Font::Glyph& glyph, float pixelSize, Vec2 pen, Color color) {
  const int phases = pixelSize > kLargestPhased ? 1 : Atlas::kGlyphPhases;
  // With 4 phases, a pen at 10.9 gives 44 steps, so pixel 11 and phase 0. Rounding down keeps the
  // phase from going negative left of 0.
  const float steps = std::round(pen.x * phases), x = std::floor(steps / phases);
  const Atlas::Cell& cell = painter.Cells().Of(glyph, pixelSize, static_cast<int>(steps - x * phases));
  painter.Cell({x + cell.offset.x, std::round(pen.y) + cell.offset.y, cell.size.x, cell.size.y}, cell,
               {color});
}

// `shift` is in pixels. A colour from markup keeps the text's alpha, and takes `tint` like the rest.
void PaintLines(Painter& painter, const TextLayout& layout, Vec2 box, Vec2 shift, Color color, Color tint) {
  Font& font = *layout.style.font;
  const float pixelSize = layout.size * painter.PixelsPerUnit();
  for (size_t index = 0; index < layout.lines.size(); ++index) {
    const Line& line = layout.lines[index];
    Vec2 pen = LineStart(layout, index, box) * painter.PixelsPerUnit() + shift;
    // From the line's middle down to the baseline, so that capitals are centred on the line.
    pen.y -= font.CapitalHeight() * pixelSize / 2;
    for (size_t i = line.from; i < line.to; ++i) {
      const TextLayout::Letter& letter = layout.letters[i];
      const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
      if (letter.glyph) PaintGlyph(painter, *letter.glyph, pixelSize, pen, own * tint);
      pen.x += letter.advance * pixelSize;
    }
    if (line.ellipsis) PaintGlyph(painter, font.GlyphOf(kEllipsis), pixelSize, pen, color * tint);
  }
}

}  // namespace

Text::Text() : layout_(std::make_unique<TextLayout>()) {}

// Stands here because the header only declares TextLayout, and unique_ptr needs the whole type to
// delete it.
Text::~Text() = default;

TextLayout& Text::Current() {
  layout_->Shape(text, style);
  layout_->Fit(Box().laid.size, caret >= 0);
  return *layout_;
}

std::string Text::Plain() const {
  if (!style.markup) return text;
  std::string plain;
  for (const StyledCharacter& one : ReadCharacters(text, true)) plain.append(text, one.byte, one.length);
  return plain;
}

bool Text::IsCut() {
  // Called for its refresh, since Current takes the laid-out size as it stands.
  Box().Size();
  return std::ranges::any_of(Current().lines, &Line::ellipsis);
}

float Text::ContentSize(int axis) {
  layout_->Shape(text, style);
  return axis == 0 ? layout_->NaturalWidth() : layout_->HeightAt(Box().laid.size.x);
}

Vec2 Text::CaretShift() {
  if (caret < 0) return Vec2(0);
  const Vec2 box = Box().laid.size, place = CaretPlace(Current(), caret, box);
  // Lifts the text when the caret's line sinks below the box: with lines of 25 units, a caret at
  // -20 gives 12.5 + 20 = 32.5. A single line is not moved up or down.
  const float below = layout_->lines.size() > 1 ? LineHeight(*layout_) / 2 - place.y : 0;
  return {std::min(box.x - kCaretWidth - place.x, 0.f), std::max(below, 0.f)};
}

int Text::ByteAt(Vec2 pixel) {
  const Vec2 box = Box().Size(), point = Box().FromScreen(pixel) + box / 2.f - CaretShift();
  const TextLayout& layout = Current();
  const float linesDown = std::round((LineStart(layout, 0, box).y - point.y) / LineHeight(layout));
  const auto index = static_cast<size_t>(Clamp(linesDown, 0, layout.lines.size() - 1));
  float x = LineStart(layout, index, box).x;
  size_t i = layout.lines[index].from;
  // Stops at the first letter whose middle is not left of the point: for a letter from 10 to 20, a
  // press at 14 lands before it and one at 16 after it.
  for (; i < layout.lines[index].to && x + layout.letters[i].advance * layout.size / 2 < point.x; ++i) {
    x += layout.letters[i].advance * layout.size;
  }
  return i < layout.letters.size() ? layout.letters[i].byte : static_cast<int>(text.size());
}

void Text::Paint(Painter& painter) {
  if (!style.font || (text.empty() && caret < 0)) return;
  const TextLayout& layout = Current();
  const float scale = painter.PixelsPerUnit();
  const Vec2 box = Box().laid.size, shift = CaretShift() * scale;
  if (shadow) {
    const float drop = std::max(std::round(layout.size * scale / 20), 1.f);
    // The black tint also blots out colours from markup.
    PaintLines(painter, layout, box, shift + Vec2(drop, -drop), color, {0, 0, 0, 0.7f * tint.a});
  }
  PaintLines(painter, layout, box, shift, color, tint);
  if (caret < 0 || !caretLit) return;
  const Vec2 size = glm::round(Vec2(kCaretWidth, layout.size) * scale);
  const Vec2 corner = glm::round(CaretPlace(layout, caret, box) * scale + shift - Vec2(0, size.y / 2));
  painter.Solid({corner.x, corner.y, size.x, size.y}, {color * tint});
}

}  // namespace engine
