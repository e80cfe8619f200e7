#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every form value and reply of the web service is XORed with one key byte and written as Base64. This keeps
// them from casual eyes only: it is not encryption.
namespace protocol {

inline constexpr std::uint8_t kDefaultScrambleKey = 90;

// One byte for each character of a UTF-8 text; a character outside ASCII becomes '?'.
std::string ToAscii(std::string_view text);

// The text goes through ToAscii first.
std::string Scramble(std::string_view text, std::uint8_t key);

// Skips white space, and reads a byte outside ASCII as '?'. Empty when the text is not Base64.
std::optional<std::string> Unscramble(std::string_view scrambled, std::uint8_t key);

}  // namespace protocol
