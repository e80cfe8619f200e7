/*
 * Turns a styled text into measured letters, and these into lines that fit a box. Shape comes
 * first, as it fills the letters and drops the cached results that HeightAt and Fit keep. HeightAt
 * only measures, at the style's own size, while Fit settles the final size and lines and adds any
 * ellipsis. Both break lines through Broken, so they follow the same rules.
 */
#include "engine/widgets/text_layout.h"

namespace engine {
namespace {

constexpr float kSmallest = 0.6f;
// In units: a box made to measure must not be a rounding error too narrow.
constexpr float kSlack = 0.05f;

}  // namespace

void TextLayout::Shape(const std::string& newText, const TextStyle& newStyle) {
  if (newText == text && newStyle == style) return;
  text = newText;
  style = newStyle;
  measured_.reset();
  fitted_.reset();
  letters.clear();
  for (const StyledCharacter& character : ReadCharacters(text, style.markup)) {
    Letter& letter = letters.emplace_back(character);
    // Stays in `letters` without glyph or advance, so that line breaks and byte positions are
    // still found.
    if (!style.font || character.character < ' ') continue;
    Font& font = character.bold && style.font->bold ? *style.font->bold : *style.font;
    letter.glyph = &font.GlyphOf(character.character);
    letter.advance = letter.glyph->advance + style.spacing;
  }
  // With endless room only line breaks in the text divide it.
  widest_ = std::ranges::max(Broken(INFINITY), {}, &Line::width).width;
}

TextLayout::Line TextLayout::Measured(size_t from, size_t to) const {
  Line line{from, to};
  float pen = 0;
  for (size_t i = from; i < to; ++i) {
    pen += letters[i].advance;
    // Trailing spaces and the spacing after the last letter do not count: "ab " with advances of
    // 0.6, 0.1 of it spacing, is 1.1 wide.
    if (letters[i].character != ' ') line.width = pen - style.spacing;
  }
  return line;
}

// After a space where it can, and within a word that is longer than a line.
std::vector<TextLayout::Line> TextLayout::Broken(float room) const {
  std::vector<Line> broken;
  size_t from = 0, wordStart = 0;
  float pen = 0, penAtWord = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.character == '\n') {
      broken.push_back(Measured(from, i));
      from = i + 1;
      pen = 0;
      continue;
    }
    // A space may hang over the edge, and each line keeps at least one letter, so this ends. With
    // room for 5 and advances of 1, "ab cdef" breaks at the e: the first line takes letters 0 to
    // 2, and the pen falls from 5 to 2. It loops because the moved word may itself be too long.
    while (Wraps() && letter.character != ' ' && i > from && pen + letter.advance - style.spacing > room) {
      const bool atWord = wordStart > from;
      broken.push_back(Measured(from, atWord ? wordStart : i));
      from = broken.back().to;
      pen = atWord ? pen - penAtWord : 0;
    }
    pen += letter.advance;
    if (letter.character == ' ') {
      wordStart = i + 1;
      penAtWord = pen;
    }
  }
  broken.push_back(Measured(from, letters.size()));
  return broken;
}

float TextLayout::HeightAt(float width) {
  if (!measured_ || measured_->x != width) {
    measured_ = Vec2(width, Broken((width + kSlack) / style.size).size() * kLineHeight * style.size);
  }
  return measured_->y;
}

void TextLayout::Shorten(Line& line, float room) const {
  const float dots = style.font ? style.font->GlyphOf(kEllipsis).advance : 0;
  size_t to = line.from;
  // The pen starts behind the dots, which reserves their room: with room for 10, dots of 1 and
  // advances of 0.5, 18 letters stay.
  for (float pen = dots; to < line.to && (pen += letters[to].advance) <= room;) ++to;
  while (to > line.from && letters[to - 1].character == ' ') --to;
  line = Measured(line.from, to);
  line.width += dots;
  line.ellipsis = true;
}

void TextLayout::Fit(Vec2 box, bool whole) {
  if (fitted_ == std::pair(box, whole)) return;
  fitted_ = {box, whole};
  const auto room = [&] { return (box.x + kSlack) / size; };
  // The space between lines may stick out.
  const auto mostLines = [&] {
    // At size 20 a line takes 25 units, so a box 45 high gives 1.8 + 0.25 and holds two. One line
    // is kept however low the box.
    return static_cast<size_t>(Clamp(box.y / (size * kLineHeight) + 0.25f, 1, 1e6f));
  };
  const bool shrinks = style.overflow == Overflow::Shrink || style.overflow == Overflow::WrapAndShrink;
  for (size = style.size;; size -= 1) {
    lines = Broken(room());
    const bool fits = lines.size() <= mostLines() && (Wraps() || widest_ <= room());
    // From 24 this goes down to 15, as 14 is below 60 %. The negated comparison also stops on a
    // size that is not a number.
    if (fits || !shrinks || !(size - 1 >= style.size * kSmallest)) break;
  }
  if (whole || style.overflow == Overflow::Spill) return;
  if (lines.size() > mostLines()) {
    lines.resize(mostLines());
    Shorten(lines.back(), room());
  }
  for (Line& line : lines) {
    if (line.width > room() + 1e-3f) Shorten(line, room());
  }
}

}  // namespace engine
