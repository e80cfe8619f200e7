/*
 * Reads a typeface through FreeType and hands out its glyphs in three forms: index and advance for
 * laying out text, a coverage bitmap for drawing it, and a vector path. All fonts share one
 * library, made on first use. Within a font each load overwrites the same glyph slot of the face,
 * so every method copies what it needs before it returns.
 */
#include "engine/widgets/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace engine {
namespace {

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

// Collects an outline in font units, turned to run down the page.
struct Tracer {
  // Font units run up from the baseline and a Path runs down, hence the minus.
  static Vec2 Point(const FT_Vector* point) { return {point->x, -point->y}; }
  static Path& Into(void* path) { return *static_cast<Path*>(path); }

  // FreeType calls these four while it walks an outline, a move first for each contour. Returning
  // 0 tells it to go on.
  static int Move(const FT_Vector* to, void* path) {
    Into(path).outlines.push_back({Point(to)});
    return 0;
  }
  static int Line(const FT_Vector* to, void* path) {
    Into(path).outlines.back().push_back(Point(to));
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* path) {
    Into(path).CurveTo(Point(control), Point(to));
    return 0;
  }
  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
    Into(path).CurveTo(Point(first), Point(second), Point(to));
    return 0;
  }
};

}  // namespace

Font::Font(const std::string& file) {
  if (FT_New_Face(Library(), file.c_str(), 0, &face_))
    throw std::runtime_error("cannot read the font " + file);
  // The top of an unscaled H over the em: 1434 of 2048 units give 0.7. A font without an H keeps
  // the default.
  if (FT_Get_Char_Index(face_, 'H') && !FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE)) {
    capitalHeight_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
  }
}

Font::~Font() { FT_Done_Face(face_); }

// Looks in the cache, in this face, in the fallback and then for a question mark. What another
// call finds is not stored here under this character. If even '?' is missing, the search ends with
// glyph 0, the font's own sign for a missing glyph.
const Font::Glyph& Font::GlyphOf(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  Glyph glyph{this, FT_Get_Char_Index(face_, character)};
  if (!glyph.index && fallback) return fallback->GlyphOf(character);
  if (!glyph.index && character != '?') return GlyphOf('?');
  if (!FT_Load_Glyph(face_, glyph.index, FT_LOAD_NO_SCALE)) {
    glyph.advance = static_cast<float>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
  }
  return glyphs_[character] = glyph;
}

// FreeType counts in 64ths: at 72 dots per inch a point is a pixel, so 16 pixels are passed as
// 1024. Any failure gives an empty coverage.
Font::Coverage Font::Render(unsigned index, float pixelSize, float shift) {
  // Light hinting sharpens horizontal strokes only, so the advances stay those that were laid out.
  if (FT_Set_Char_Size(face_, 0, std::lround(pixelSize * 64), 72, 72) ||
      FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_GlyphSlot slot = face_->glyph;
  // Must come between loading and rendering, as it moves the outline that is then turned into
  // pixels. A shift of 0.25 is 16 units.
  FT_Outline_Translate(&slot->outline, std::lround(shift * 64), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};
  Coverage coverage{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
                    slot->bitmap_left, slot->bitmap_top};
  for (int y = 0; y < coverage.height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one by
    // one.
    const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
    coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
  }
  return coverage;
}

// Uses this face alone, without the fallback; a character it lacks gives the shape of glyph 0.
Path Font::Outline(char32_t character, float size) {
  Path path;
  if (FT_Load_Char(face_, character, FT_LOAD_NO_SCALE)) return path;
  const FT_Outline_Funcs tracer{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic, 0, 0};
  FT_Outline_Decompose(&face_->glyph->outline, &tracer, &path);
  return path.Scaled(Vec2(size / face_->units_per_EM), Vec2(0));
}

}  // namespace engine
