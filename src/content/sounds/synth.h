#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/audio/sound_clip.h"

// A small synthesiser. Times are seconds, pitches hertz, and a decay is the time to fall by 60 dB.
namespace content::sounds {

// A pitch that starts at `from` and has gone about two thirds of the way to `to` after `seconds`.
struct Glide {
  Glide(float steady) : from(steady), to(steady) {}
  Glide(float from, float to, float seconds) : from(from), to(to), seconds(seconds) {}

  float from, to, seconds = 1;
};

enum class Pass { Low, Band, High };
enum class Shape { Sine, Triangle, Saw, Square };

struct Room {
  float decay = 0.5f;
  float wet = 0.2f;
  float size = 1;           // stretches the echoes' spacing
  float brightness = 4000;  // what lies above dies sooner
};

// One channel of sound. Every operation changes it in place and can be chained.
class Wave {
 public:
  Wave() = default;
  explicit Wave(float seconds);

  std::vector<float> samples;

  // Grows as needed.
  Wave& Add(const Wave& other, float gain = 1, float at = 0);
  Wave& Filter(Pass pass, Glide pitch, float resonance = 0.7f);
  // Rises for `attack` and then dies away.
  Wave& Strike(float attack, float decay);
  // Keeps its level between a rise at its start and a fall at its end.
  Wave& Fade(float in, float out);
  Wave& Tremble(Glide rate, float depth);
  // Scales to full level and presses it into a soft limit, which adds weight and grit.
  Wave& Saturate(float drive);
  Wave& Echo(float delay, float gain, int repeats = 1);
  Wave& Reverberate(const Room& room);
  Wave& Scale(float gain);
  Wave& Normalize(float peak = 1);
  float Peak() const;
};

// Chance is kept for each thread, so a clip that starts from its own seed is the same in every run.
void SeedChance(uint32_t seed);
float Chance(float low, float high);

Wave Hiss(float seconds);
Wave Tone(Shape shape, Glide pitch, float seconds);
// A sine whose phase is bent by another at `ratio` times its pitch, less and less as it dies away.
Wave Bell(float pitch, float ratio, float depth, float decay);
Wave PluckedString(float pitch, float decay);
// Only the room's answer to `dry`.
Wave Reverb(const Wave& dry, const Room& room);

// The layers of an effect, each with a peak of 1.
Wave Burst(Pass pass, Glide pitch, float decay, float resonance = 0.7f);
Wave Swish(Glide pitch, float rise, float fall, float resonance = 1.2f);
Wave Thump(Glide pitch, float decay);
// A struck body: partials at these multiples of the pitch, the higher ones shorter.
Wave Ring(float pitch, std::initializer_list<float> partials, float decay);
// Grains that thin out: gravel, splinters, sparks.
Wave Crackle(float pitch, int grains, float seconds);
// Two pieces of steel that meet.
Wave Clack(float pitch, float decay = 0.07f);

// A finished effect of exactly that length and peak level.
engine::Samples Master(Wave wave, float seconds, float decibels);
// Exactly that long, with what sounds past the end folded into the start, so that it loops without a seam.
engine::Samples MasterLoop(Wave left, Wave right, float seconds, float decibels);

}  // namespace content::sounds
