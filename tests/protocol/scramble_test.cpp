/*
 * Pins the scrambled text format by fixed examples, round trips and malformed input.
 */
#include "protocol/scramble.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

TEST(Scramble, IsBase64OfTheBytesXoredWithTheKey) {
  // '1' is 0x31, and 0x31 ^ 0x5A gives 0x6B; the three bytes 6B 6A 6E encode as "a2pu".
  EXPECT_EQ(Scramble("104", 90), "a2pu");
  EXPECT_EQ(Scramble("Z", 90), "AA==");
  EXPECT_EQ(Scramble("", 90), "");
}

TEST(Scramble, GivesBackEveryAsciiTextUnderEveryKey) {
  std::string text;
  for (int character = 0; character < 128; ++character) text += static_cast<char>(character);
  for (int key = 0; key < 256; ++key) EXPECT_EQ(Unscramble(Scramble(text, key), key), text) << key;
}

TEST(Scramble, TurnsEachCharacterOutsideAsciiIntoOneQuestionMark) {
  // Characters count, not bytes: ë takes two bytes in UTF-8 yet yields one mark.
  EXPECT_EQ(Unscramble(Scramble("Zoë 日本.", 90), 90), "Zo? ??.");
  EXPECT_EQ(Unscramble("/w==", 0), "?");
}

TEST(Scramble, SkipsWhiteSpaceAndRefusesWhatIsNotBase64) {
  EXPECT_EQ(Unscramble(" a2\tpu\r\n", 90), "104");
  EXPECT_EQ(Unscramble("AA==\n", 90), "Z");
  // Among these, "a2p" lacks a fourth character and "AA==AA==" goes on after its padding.
  for (const char* text : {"a2p", "<html>", "a2pu!", "AA==AA==", "a2pé"})
    EXPECT_FALSE(Unscramble(text, 90)) << text;
}

}  // namespace
}  // namespace protocol
