/*
 * Decodes UTF-8 one character at a time, with a replacement character for malformed input.
 */
#pragma once

#include <string_view>

namespace engine {

inline constexpr char32_t kBrokenCharacter = 0xFFFD;

constexpr bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at byte `at`, which is moved past it.
constexpr char32_t NextCharacter(std::string_view text, size_t& at) {
  // Needs `at` to be inside the text.
  const unsigned char lead = text[at++];
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kBrokenCharacter;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // Leaves `at` on the byte that does not belong, so the next call starts there.
    if (at == text.size() || !ContinuesCharacter(text[at])) return kBrokenCharacter;
    character = character << 6 | (text[at++] & 0x3F);
  }
  // Rejects characters written with more bytes than they need.
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character < 0xE000;
  return character < kLeast[following] || surrogate || character > 0x10FFFF ? kBrokenCharacter : character;
}

}  // namespace engine
