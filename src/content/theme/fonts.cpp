/*
 * Loads each of the theme's fonts on its first use and hands out the same shared object from then
 * on.
 */
#include "content/theme/fonts.h"

#include "engine/widgets/font.h"

namespace content::theme {
namespace {

using engine::Font;

// The path is relative to the system's font folder.
std::shared_ptr<Font> Load(const std::string& file, std::shared_ptr<Font> bold = nullptr,
                           std::shared_ptr<Font> fallback = nullptr) {
  auto font = std::make_shared<Font>("/usr/share/fonts/" + file);
  font->bold = std::move(bold);
  font->fallback = std::move(fallback);
  return font;
}

}  // namespace

const std::shared_ptr<Font>& PlainFont() {
  static const auto font = Load("truetype/play/Play-Regular.ttf", Load("truetype/play/Play-Bold.ttf"));
  return font;
}

const std::shared_ptr<Font>& CondensedFont() {
  // There is no separate bold here; the fallback is the bold of the plain font, which this call
  // loads first if need be.
  static const auto font = Load("opentype/bebas-neue/BebasNeue-Bold.otf", nullptr, PlainFont()->bold);
  return font;
}

const std::shared_ptr<Font>& IconFont() {
  static const auto font = Load("truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf");
  return font;
}

}  // namespace content::theme
