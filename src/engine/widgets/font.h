#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/widgets/figure.h"

struct FT_FaceRec_;

namespace engine {

// One typeface. Measures are fractions of the text size.
class Font {
 public:
  struct Glyph {
    Font* font = nullptr;  // this one or its fallback
    unsigned index = 0;
    float advance = 0;
  };
  struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;        // of the picture, from the pen on the baseline
    std::vector<uint8_t> pixels;  // the top row first
  };

  // Throws when the file is no font.
  explicit Font(const std::string& file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  std::shared_ptr<Font> bold;
  std::shared_ptr<Font> fallback;

  // A question mark for a character that neither has.
  const Glyph& GlyphOf(char32_t character);
  float CapitalHeight() const { return capitalHeight_; }
  // `shift` moves it right by a fraction of a pixel.
  Coverage Render(unsigned index, float pixelSize, float shift);
  // The character's shape at that size, with the pen at the origin.
  Path Outline(char32_t character, float size);

 private:
  FT_FaceRec_* face_ = nullptr;
  float capitalHeight_ = 0.7f;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
