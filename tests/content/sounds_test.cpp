/*
 * Renders every sound and measures its samples for length, loudness, clipping and a clean end,
 * then checks what unknown names fall back to.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <set>

namespace content::sounds {
namespace {

TEST(Sounds, EachIsAudibleUnclippedItsOwnAndEndsWithoutAClick) {
  std::set<std::vector<int16_t>> heard;
  for (const engine::Sound& sound : All()) {
    ASSERT_TRUE(sound);
    SCOPED_TRACE(sound->name);
    const auto [channels, values] = sound->make();
    const size_t frames = values.size() / channels;
    // A frame holds one sample for each channel.
    EXPECT_NEAR(frames, sound->seconds * engine::kSampleRate, 1);

    int peak = 0;
    double sum = 0, energy = 0;
    for (const int value : values) {
      peak = std::max(peak, std::abs(value));
      sum += value;
      energy += value * value;
    }
    const double level = std::sqrt(energy / values.size());
    EXPECT_LT(peak, 30000);
    EXPECT_GT(level, 100);
    // Peak over mean level is 1 for a square wave and 1.41 for a sine.
    EXPECT_GT(peak / level, 2.5) << "as flat as a beep";
    // The mean should be near zero, or the sound would start and stop with a thump.
    EXPECT_LT(std::abs(sum / values.size()), 40);

    // Music runs on into its own start, and an effect into silence.
    const bool isMusic = channels == 2;
    // Samples are interleaved, so the last value and values[1] both belong to the second channel.
    EXPECT_LT(std::abs(values.back() - (isMusic ? values[1] : 0)), isMusic ? peak / 5 : 8);
    EXPECT_TRUE(heard.insert(values).second);
  }
}

TEST(Sounds, AnUnknownItemOrSurfaceHasAStandIn) {
  EXPECT_EQ(Shot("no such gun"), Shot("M4A1"));
  EXPECT_EQ(BulletImpact(""), BulletImpact("Cement"));
  EXPECT_EQ(Dance(99)->seconds, Dance(kDances)->seconds);
}

}  // namespace
}  // namespace content::sounds
