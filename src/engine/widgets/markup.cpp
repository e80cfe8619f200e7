/*
 * Splits text with simple tags into characters that each carry their style, and writes such text.
 * ReadCharacters walks through the bytes once while OpenTags keeps the styles in force; whatever
 * is no known tag stays as ordinary text. EscapeMarkup and Colored produce what it reads.
 */
#include "engine/widgets/markup.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/widgets/text.h"
#include "engine/widgets/utf8.h"

namespace engine {
namespace {

// The closing bracket must come within this many bytes, so a lone '<' never costs a search through
// a long text. The longest colour, eight digits, makes a tag of 17.
constexpr size_t kLongestTag = 20;

// Lighter than the pure colours, to be read on a dark ground.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x93A1AE},   {"red", 0xF0453A},  {"green", 0x5FCB6B},
    {"blue", 0x3D8BFF},  {"yellow", 0xF2C230}, {"orange", 0xF27A1A}, {"cyan", 0x35C4F0},
};

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, value] : kNamedColors) {
    if (text == name) return Rgb(value);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* const end = text.data() + text.size();
  // Stopping before the end means that some character was no hex digit.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // With eight digits the last two are the alpha: #FF000080 is red at 128 / 255.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.f);
}

// Bold is a count and colours are a stack, so nested tags close one level at a time. A closing tag
// with nothing open is still taken out of the text but changes nothing.
struct OpenTags {
  int bold = 0;
  std::vector<Color> colors;

  // The length of the tag that `text` starts with, or 0 when it starts with none.
  size_t Read(std::string_view text) {
    const size_t end = text.substr(0, kLongestTag).find('>');
    if (end == text.npos) return 0;
    const std::string_view tag = text.substr(1, end - 1);
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b") {
      bold = std::max(bold - 1, 0);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const auto color = tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt) {
      colors.push_back(*color);
    } else {
      return 0;
    }
    return end + 1;
  }
};

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool markup) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  OpenTags open;
  for (size_t at = 0; at < text.size();) {
    if (markup && text.substr(at).starts_with("<<")) {
      // Skips the first of the two, so the second is read below as a plain character and cannot
      // open a tag.
      ++at;
    } else if (const size_t tag = markup && text[at] == '<' ? open.Read(text.substr(at)) : 0) {
      at += tag;
      continue;
    }
    StyledCharacter& next = characters.emplace_back();
    // Position and length count bytes of the text as given, tags included, so they can point back
    // into it. NextCharacter moves `at` on, which is what advances the loop.
    next.byte = static_cast<int>(at);
    next.character = NextCharacter(text, at);
    next.length = static_cast<int>(at) - next.byte;
    next.bold = open.bold > 0;
    if (!open.colors.empty()) next.color = open.colors.back();
  }
  return characters;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // In UTF-8 this byte is never part of a longer character, so going byte by byte is enough: a<b
  // becomes a<<b.
  for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
  return escaped;
}

// The text goes in as it is: tags within it keep working, and plain text has to pass through
// EscapeMarkup first.
std::string Colored(std::string_view markup, Color color) {
  const Pixel pixel = ToPixel(color);
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", pixel.r, pixel.g, pixel.b, pixel.a,
                     markup);
}

}  // namespace engine
