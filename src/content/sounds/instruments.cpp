/*
 * Turns note numbers into hertz, and a pitch with a held time into a Wave; the drums need no
 * pitch. The instruments start from plain tones, bells or plucked strings and shape them with
 * filters, saturation and fades. Where Normalize is used it comes last, since the steps before it
 * can change the peak.
 */
#include "content/sounds/instruments.h"

#include <cmath>

namespace content::sounds {
namespace {

using enum Pass;
using enum Shape;

// Three saws a little out of tune with each other, which start `scoop` below the note.
Wave Section(float hertz, float seconds, float spread, float scoop = 0) {
  Wave wave;
  // The steps down and up differ, so the two outer saws beat against the middle one at different
  // rates: at 440 Hz and a spread of 0.005, 2.2 and about 2.5 times a second.
  for (const float tuning : {1 - spread, 1.f, 1 + spread * 1.13f}) {
    wave.Add(Tone(Saw, {hertz * tuning * (1 - scoop), hertz * tuning, 0.025f}, seconds));
  }
  return wave;
}

}  // namespace

// Note 69 is 440 Hz, and 12 notes more double it: 81 gives 880.
float Hertz(float note) { return 440 * std::exp2((note - 69) / 12); }

// The saturation gives it the overtones by which a small speaker can show it.
Wave DeepBass(float hertz, float seconds) {
  return Tone(Sine, hertz, seconds)
      .Add(Tone(Saw, hertz, seconds).Filter(Low, {hertz * 9, hertz * 4, 0.08f}), 0.5f)
      .Saturate(1.6f)
      .Fade(0.005f, 0.04f);
}

Wave GrowlBass(float hertz, float seconds) {
  return Tone(Saw, hertz, seconds)
      .Filter(Low, {2400, hertz * 3, 0.06f}, 3.2f)
      .Add(Tone(Sine, hertz, seconds), 0.6f)
      .Saturate(2)
      .Fade(0.003f, 0.03f);
}

Wave Strings(float hertz, float seconds) {
  // The extra 0.45 s carries the fade-out of 0.55 s, which so begins 0.1 s before the held time
  // ends. A note of 0.2 s fades in over 0.1 s, not 0.4.
  return Section(hertz, seconds + 0.45f, 0.005f)
      .Filter(Low, {700, 1900, 0.6f})
      .Fade(std::min(0.4f, seconds / 2), 0.55f)
      .Normalize();
}

Wave Brass(float hertz, float seconds) {
  return Section(hertz, seconds + 0.09f, 0.0025f, 0.03f)
      .Filter(Low, {hertz * 1.2f, hertz * 9, 0.05f}, 1.1f)
      .Filter(Low, {6000, 1900, 0.35f})
      .Fade(0.02f, 0.13f)
      .Normalize();
}

Wave Stab(float hertz, float seconds) {
  return Section(hertz, seconds + 0.15f, 0.007f)
      .Filter(Low, {6500, hertz * 2, 0.07f}, 1.5f)
      .Strike(0.003f, seconds * 2 + 0.4f)
      .Fade(0, 0.1f)
      .Normalize();
}

Wave Organ(float hertz, float seconds) {
  Wave wave;
  for (const float pipe : {1.f, 2.f, 3.f, 4.f, 6.f})
    wave.Add(Tone(Sine, hertz * pipe, seconds + 0.03f), 1 / std::sqrt(pipe));
  return wave.Tremble(6.2f, 0.25f).Fade(0.008f, 0.05f).Normalize();
}

Wave Reed(float hertz, float seconds) {
  return Tone(Square, {hertz * 0.97f, hertz, 0.02f}, seconds + 0.04f)
      .Add(Tone(Triangle, hertz * 2.006f, seconds + 0.04f), 0.5f)
      .Filter(Low, {hertz * 8, hertz * 4, 0.15f}, 1.2f)
      .Tremble(5.5f, 0.2f)
      .Fade(0.01f, 0.07f)
      .Normalize();
}

Wave Keys(float hertz, float seconds) {
  return Bell(hertz, 1, 2.2f, seconds * 1.5f + 0.7f).Add(Bell(hertz * 4, 1, 0.5f, 0.14f), 0.18f);
}

Wave Chime(float hertz, float seconds) {
  // A note held for 0 seconds still rings for 0.6 s.
  const float decay = seconds + 0.6f;
  return Bell(hertz, 3.5f, 1.1f, decay).Add(Bell(hertz * 2.004f, 2, 0.6f, decay * 0.6f), 0.35f).Normalize();
}

Wave Guitar(float hertz, float seconds) { return PluckedString(hertz, seconds * 1.5f + 0.7f); }

Wave FuzzGuitar(float hertz, float seconds) {
  Wave wave = PluckedString(hertz, seconds * 3 + 0.5f).Add(PluckedString(hertz * 1.498f, seconds * 3 + 0.5f));
  // The strings are plucked for longer than needed and cut here, which avoids their faint end. The
  // blank Wave serves only to count samples. The cut must precede Fade, or the fade-out would be
  // cut off.
  wave.samples.resize(Wave(seconds + 0.03f).samples.size());
  return wave.Saturate(14).Filter(Low, 3300, 1.1f).Filter(Low, 5000).Fade(0.002f, 0.04f).Normalize();
}

Wave Kick() { return Thump({190, 50, 0.02f}, 0.36f).Add(Burst(Band, 2600, 0.015f), 0.25f).Saturate(1.7f); }

Wave WarDrum() {
  return Thump({135, 62, 0.03f}, 0.8f)
      .Add(Ring(108, {1, 1.59f, 2.14f, 2.65f}, 0.45f), 0.45f)
      .Add(Burst(Low, {1800, 300, 0.03f}, 0.25f), 0.5f)
      .Saturate(1.4f);
}

Wave Snare() {
  return Burst(Band, 3800, 0.24f, 0.5f).Add(Thump({290, 185, 0.012f}, 0.13f), 0.75f).Saturate(1.5f);
}

Wave Clap() {
  Wave clap;
  // Three bursts within 19 ms run together as one clap, and the tail follows at 26 ms.
  for (const float at : {0.f, 0.009f, 0.019f}) clap.Add(Burst(Band, 1400, 0.03f, 1.3f), 0.8f, at);
  return clap.Add(Burst(Band, 1700, 0.22f, 1), 1, 0.026f).Normalize();
}

Wave Hat(float decay) {
  return Burst(High, 7500, decay).Add(Ring(6100, {1, 1.29f, 1.53f, 1.87f}, decay), 0.25f).Normalize();
}

Wave Cymbal() {
  return Burst(Band, {8500, 5500, 0.6f}, 1.9f, 0.8f)
      .Add(Ring(3100, {1, 1.23f, 1.51f, 1.79f, 2.27f, 2.9f}, 1.3f), 0.18f)
      .Normalize();
}

}  // namespace content::sounds
