#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/image.h"

namespace engine {

class Font;
struct TextLayout;

// What happens to text that is too long for its box. Whatever still does not fit ends in an ellipsis.
enum class Overflow {
  Ellipsis,
  Shrink,  // down to 60 % of its size
  Wrap,
  WrapAndShrink,
  Spill,  // is never cut
};

struct TextStyle {
  std::shared_ptr<Font> font;
  float size = 20;
  Vec2 align = kLeft;
  Overflow overflow = Overflow::Ellipsis;
  float spacing = 0;  // between letters, as a fraction of the size
  // Reads <b> and <color=#RRGGBB>, with an alpha or by a plain name too. Whatever comes from another
  // player or the server must go through EscapeMarkup before it joins such a text.
  bool markup = false;

  bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  std::string text;  // UTF-8; cheap to set every frame
  TextStyle style;
  bool shadow = false;  // for text over the world

  // Without its tags.
  std::string Plain() const;
  // Whether some of it is hidden behind an ellipsis.
  bool IsCut();

  // For a text field: the byte before which a caret stands and is kept in view, or -1.
  int caret = -1;
  bool caretLit = false;
  int ByteAt(Vec2 pixel);

  float ContentSize(int axis) override;
  void Paint(Painter& painter) override;

 private:
  TextLayout& Current();
  Vec2 CaretShift();

  std::unique_ptr<TextLayout> layout_;
};

// Makes a text show as it is inside markup.
std::string EscapeMarkup(std::string_view text);
// `markup` between colour tags.
std::string Colored(std::string_view markup, Color color);

}  // namespace engine
