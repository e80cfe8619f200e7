#pragma once

#include "engine/widgets/font.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"

namespace engine {

// A text broken into lines. Widths are fractions of the text size. Each step is redone only when what it
// is given has changed.
struct TextLayout {
  static constexpr float kLineHeight = 1.25f;

  struct Letter : StyledCharacter {
    const Font::Glyph* glyph = nullptr;  // none for a control character
    float advance = 0;
  };
  struct Line {
    size_t from = 0, to = 0;
    float width = 0;  // without trailing spaces, with the ellipsis
    bool ellipsis = false;
  };

  void Shape(const std::string& newText, const TextStyle& newStyle);
  // In units, at the style's size.
  float NaturalWidth() const { return widest_ * style.size; }
  float HeightAt(float width);
  // With `whole`, nothing is cut.
  void Fit(Vec2 box, bool whole);

  std::string text;
  TextStyle style;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  float size = 0;  // after shrinking

 private:
  bool Wraps() const { return style.overflow == Overflow::Wrap || style.overflow == Overflow::WrapAndShrink; }
  std::vector<Line> Broken(float room) const;
  Line Measured(size_t from, size_t to) const;
  void Shorten(Line& line, float room) const;

  float widest_ = 0;
  std::optional<Vec2> measured_;  // a width and the height there
  std::optional<std::pair<Vec2, bool>> fitted_;
};

inline constexpr char32_t kEllipsis = U'…';

}  // namespace engine
