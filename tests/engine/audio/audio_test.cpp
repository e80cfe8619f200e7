/*
 * Listens to the mixer without a speaker: MixTest opens a loopback device, renders short blocks
 * itself and compares the peaks of the left and right sides. Hum makes a sine wave whose samples
 * are produced only when its maker runs, which lets one test count the makings and another play a
 * clip that is not ready yet.
 */
#include "engine/app/app.h"
#include "engine/audio/sound_source.h"
#include "engine/world_test.h"

namespace engine {
namespace {

// The maker keeps the timesMade pointer, so the counter has to outlive the clip.
Sound Hum(float seconds, int* timesMade = nullptr) {
  return std::make_shared<SoundClip>("hum", seconds, [=] {
    if (timesMade) ++*timesMade;
    Samples samples;
    for (int i = 0; i < seconds * kSampleRate; ++i)
      samples.values.push_back(static_cast<int16_t>(12000 * std::sin(i * 0.05)));
    return samples;
  });
}

using SilenceTest = WorldTest;

TEST_F(SilenceTest, WithoutASoundCardNothingIsMadeAndOneLineIsPrinted) {
  // This style runs the test program anew for the child, so the child does not inherit the state
  // of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto play = [] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    App::headless = false;
    int timesMade = 0;
    auto& source = NewObject().Add<SoundSource>();
    for (int i = 0; i < 3; ++i) source.PlayOnce(Hum(1, &timesMade));
    Audio::Update();
    // The exit code is 0 only if no samples were made and the source still reports that it plays.
    std::exit(timesMade + !source.IsPlaying());
  };
  EXPECT_EXIT(play(), ::testing::ExitedWithCode(0), "^[^\n]*No sound card[^\n]*\n$");
}

class MixTest : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Audio::OpenLoopback());
    ears.Add<SoundListener>();
    hum->Prepare();
    // Waiting for the buffer keeps the tests from measuring silence while the clip is still being
    // made.
    ASSERT_TRUE(RunUntil([&] { return hum->Buffer() != 0; }));
  }

  // The peak of each side over a tenth of a second, once changes have settled.
  static Vec2 Loudness() {
    Frames(1);
    Audio::RenderLoopback(0.1f);
    Vec2 peak(0);
    for (const Vec2 frame : Audio::RenderLoopback(0.1f)) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }

  SoundSource& Looping(std::optional<Reach> reach = {}) {
    auto& source = NewObject().Add<SoundSource>();
    source.clip = hum;
    source.loop = true;
    source.reach = reach;
    source.Play();
    return source;
  }

  static constexpr float kSilence = 1e-3f;
  Object& ears = NewObject();
  Sound hum = Hum(1);
};

TEST_F(MixTest, ASoundIsHeardFromWhereItIs) {
  Object& object = Looping(Reach{3, 45}).Owner();
  object.SetPosition({-3, 0, 0});
  const Vec2 near = Loudness();
  EXPECT_GT(near.x, 2 * near.y);

  // Facing the other way swaps the sides: the sound on the left is now louder on the right.
  ears.SetLocalEuler({0, 180, 0});
  const Vec2 turned = Loudness();
  EXPECT_GT(turned.y, 2 * turned.x);

  object.SetPosition({-20, 0, 0});
  EXPECT_LT(Loudness().y, turned.y / 2);
  EXPECT_GT(Loudness().y, kSilence);
  // 20 metres was within the reach of 45 and faint; 50 is past it and silent.
  object.SetPosition({-50, 0, 0});
  EXPECT_LT(Loudness().y, kSilence);
}

TEST_F(MixTest, AMixersVolumeTurnsDownOnlyItsOwnSounds) {
  Looping();
  const float full = Loudness().x;
  Audio::music.SetParameter("Volume", Mixer::kSilent);
  EXPECT_NEAR(Loudness().x, full, 0.01f);
  // -6 decibels is a factor of about 0.501, hence half the peak.
  Audio::effects.SetParameter("Volume", -6);
  EXPECT_NEAR(Loudness().x, full / 2, 0.01f);
  Audio::effects.SetParameter("Volume", Mixer::kSilent);
  EXPECT_LT(Loudness().x, kSilence);
  // The mixers are shared by all tests, so their volumes are put back.
  Audio::effects = Audio::music = {};
}

TEST_F(MixTest, ALoopEndsWithItsObjectAndAShotRingsOut) {
  Looping().Owner().SetActive(false);
  EXPECT_LT(Loudness().x, kSilence);

  auto& gun = NewObject().Add<SoundSource>();
  gun.PlayOnce(hum);
  // Only the one-shot outlives its owner. It lasts a second, so rendering one more second takes it
  // past its end.
  gun.Owner().Destroy();
  EXPECT_GT(Loudness().x, 0.1f);
  Audio::RenderLoopback(1);
  EXPECT_LT(Loudness().x, kSilence);
}

TEST_F(MixTest, ManySoundsAtOnceDoNotClip) {
  auto& source = NewObject().Add<SoundSource>();
  // One hum peaks at 12000 of 32767, about 0.37; 300 in step would add up to about 110 if nothing
  // held them down.
  for (int i = 0; i < 300; ++i) source.PlayOnce(hum);
  const float peak = Loudness().x;
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, 1.001f);
  source.Stop();
}

TEST_F(MixTest, MusicStartsOnceItsClipIsMade) {
  // This new clip has not been prepared, so Play is called before there are samples to play.
  hum = Hum(5);
  Looping();
  ASSERT_TRUE(RunUntil([] { return !Audio::IsWaitingForClips(); }));
  EXPECT_GT(Loudness().x, 0.1f);
}

}  // namespace
}  // namespace engine
