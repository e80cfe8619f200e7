/*
 * Text is reduced to ASCII before it is scrambled, so ASCII text survives Scramble and Unscramble
 * under one key unchanged, while other characters come back as question marks.
 */
#include "protocol/scramble.h"

#include <sodium.h>

#include <algorithm>

namespace protocol {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

bool IsAscii(char byte) { return (byte & 0x80) == 0; }
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string ToAscii(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  bool inCharacter = false;
  for (const char byte : text) {
    // The bytes C3 A9 of one character give a single '?': C3 writes it and A9 is dropped. A
    // continuation byte right after an ASCII one has no character to belong to and gets its own
    // '?'.
    if (!(inCharacter && ContinuesCharacter(byte))) ascii += IsAscii(byte) ? byte : '?';
    inCharacter = !IsAscii(byte);
  }
  return ascii;
}

std::string Scramble(std::string_view text, std::uint8_t key) {
  std::string bytes = ToAscii(text);
  for (char& byte : bytes) byte ^= key;
  // The length counts a terminating NUL, which libsodium writes too: one byte takes 5, four digits
  // and the NUL.
  std::string scrambled(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(scrambled.data(), scrambled.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), kBase64);
  scrambled.pop_back();  // the terminator
  return scrambled;
}

std::optional<std::string> Unscramble(std::string_view scrambled, std::uint8_t key) {
  // libsodium would skip a NUL like white space, and takes some bytes outside ASCII for digits.
  if (std::ranges::any_of(scrambled, [](char byte) { return byte == '\0' || !IsAscii(byte); })) return {};
  // Four digits decode to at most three bytes, so the input's size is always room enough; the real
  // length is set below.
  std::string text(scrambled.size(), '\0');
  std::size_t length = 0;
  // With no end pointer passed, libsodium fails on trailing bytes that it cannot read instead of
  // stopping there.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(text.data()), text.size(), scrambled.data(),
                        scrambled.size(), " \t\r\n", &length, nullptr, kBase64) != 0) {
    return {};
  }
  text.resize(length);
  for (char& byte : text) {
    byte ^= key;
    // Tested after the XOR, as only then is it a byte of the text. Unlike in ToAscii, a character
    // of two bytes gives two marks here.
    if (!IsAscii(byte)) byte = '?';
  }
  return text;
}

}  // namespace protocol
