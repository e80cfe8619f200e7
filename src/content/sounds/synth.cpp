/*
 * Builds sounds from noise and oscillators and turns them into 16-bit samples. Hiss and Tone
 * create raw Waves, the Wave methods shape them in place, and the layer functions chain both and
 * usually normalize, so that callers can mix them by gain alone. Master and MasterLoop come last
 * and set the final length and level. All randomness comes from the thread's one Chance sequence,
 * so adding, removing or reordering a draw changes whatever is drawn after it.
 */
#include "content/sounds/synth.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace content::sounds {
namespace {

using engine::kPi;

constexpr float kRate = engine::kSampleRate;
constexpr float kSixtyDecibels = 6.908f;  // ln 1000

thread_local uint32_t chanceState = 1;

// Rounds to the nearest sample. Times must not be negative, since the result is unsigned.
size_t Count(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// The factor for each sample of something that takes `decay` to die away.
float Falloff(float decay) { return std::exp(-kSixtyDecibels / (decay * kRate)); }

// Closes in on the target by a constant factor a step. The first value is exactly `from`; a glide
// from 200 to 50 over 0.1 seconds stands at 50 + 150 * 0.37 = 105 after that time. Callers that
// step once a block pass its length as samplesPerStep.
class Glider {
 public:
  explicit Glider(Glide glide, float samplesPerStep = 1)
      : to_(glide.to),
        left_(glide.from - glide.to),
        keep_(std::exp(-samplesPerStep / (glide.seconds * kRate))) {}

  float Next() {
    const float now = to_ + left_;
    // A remainder this small is dropped, so the value settles on the target and the product
    // doesn't shrink into denormal numbers.
    left_ = std::abs(left_) < 1e-3f ? 0 : left_ * keep_;
    return now;
  }

 private:
  float to_, left_, keep_;
};

// Rounds off the jump of a saw or square wave, which would otherwise fold back as off-key whistling.
float EdgeCorrection(float phase, float step) {
  // Phase runs from 0 to 1 and `step` is its advance in a sample, so only the samples beside the
  // jump change. With step 0.01, phase 0.995 gives 0.25 and 0.005 gives -0.25, which turns the
  // saw's 0.99 and -0.99 into 0.74 and -0.74.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float Oscillate(Shape shape, float phase, float step) {
  const auto saw = [step](float at) { return 2 * at - 1 - EdgeCorrection(at, step); };
  switch (shape) {
    case Shape::Sine:
      return std::sin(2 * kPi * phase);
    case Shape::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Shape::Saw:
      return saw(phase);
    case Shape::Square:
      // Two saws half a period apart differ by a constant -1 in the first half and 1 in the
      // second, and each brings the correction for its own edge.
      return saw(phase) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
  }
  return 0;
}

// A ring buffer in which the slot to be overwritten next holds the oldest value. Oldest has to be
// read before Push in each sample. The extra element keeps the line from being empty, even for
// zero seconds.
class DelayLine {
 public:
  explicit DelayLine(float seconds) : line_(Count(seconds) + 1) {}

  float Oldest() const { return line_[at_]; }
  void Push(float value) {
    line_[at_] = value;
    if (++at_ == line_.size()) at_ = 0;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

// Added inside feedback loops, it keeps them out of the denormal numbers, which are very slow.
constexpr float kFloor = 1e-12f;

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
// Expects values from -1 to 1; the callers scale to a peak first.
int16_t Quantized(float value) { return static_cast<int16_t>(std::lround(value * 32767)); }

}  // namespace

Wave::Wave(float seconds) : samples(Count(seconds)) {}

// `other` must be a different Wave when `at` is above 0, because the resize would lengthen it as
// well.
Wave& Wave::Add(const Wave& other, float gain, float at) {
  const size_t start = Count(at);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
  return *this;
}

// A state-variable filter in its trapezoidal form, which stays stable however fast it is swept.
Wave& Wave::Filter(Pass pass, Glide pitch, float resonance) {
  // The cutoff is worked out once for each block, as a tangent for every sample would be slow. The
  // Glider is told the block's length so that its timing still holds.
  constexpr size_t kBlock = 16;
  Glider glider(pitch, kBlock);
  const float damping = 1 / resonance;
  float band = 0, low = 0;
  for (size_t start = 0; start < samples.size(); start += kBlock) {
    // The limit of 0.45 keeps the tangent away from half the sample rate, where it grows without
    // bound.
    const float g = std::tan(kPi * std::min(glider.Next() / kRate, 0.45f)),
                scale = 1 / (1 + g * (g + damping));
    for (size_t i = start; i < std::min(start + kBlock, samples.size()); ++i) {
      const float in = samples[i] + kFloor;
      const float nowBand = (band + g * (in - low)) * scale, nowLow = low + g * nowBand;
      band = 2 * nowBand - band;
      low = 2 * nowLow - low;
      // The three outputs add up to the input. Scaling the band by the damping keeps its peak at
      // the same level whatever the resonance.
      samples[i] = pass == Pass::Low    ? nowLow
                   : pass == Pass::Band ? damping * nowBand
                                        : in - damping * nowBand - nowLow;
    }
  }
  return *this;
}

// Cuts the wave to attack plus decay but never lengthens it. The rise is linear, and the fall
// reaches a thousandth of full level after `decay`. With no attack the division is never reached.
Wave& Wave::Strike(float attack, float decay) {
  const size_t rise = Count(attack);
  samples.resize(std::min(samples.size(), rise + Count(decay)));
  const float falloff = Falloff(decay);
  float level = 1;
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= i < rise ? float(i) / rise : level *= falloff;
  return *this;
}

Wave& Wave::Fade(float in, float out) {
  // Each ramp is limited to the wave's length. Where the two overlap, both apply.
  const size_t rise = std::min(Count(in), samples.size()), fall = std::min(Count(out), samples.size());
  for (size_t i = 0; i < rise; ++i) samples[i] *= engine::SmoothStep(float(i) / rise);
  for (size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= engine::SmoothStep(float(i) / fall);
  return *this;
}

Wave& Wave::Tremble(Glide rate, float depth) {
  // The extra hundredth of a second makes sure that rounding can't leave the swing shorter than
  // the wave. The gain moves between 1 - depth and 1.
  const Wave swing = Tone(Shape::Sine, rate, samples.size() / kRate + 0.01f);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 - depth * (0.5f - 0.5f * swing.samples[i]);
  return *this;
}

Wave& Wave::Saturate(float drive) {
  // The drive is the peak going into the curve, so loudness beforehand doesn't matter. At 1.3, a
  // sample at half the peak ends at tanh(0.65) / tanh(1.3) = 0.66 of it.
  Normalize(drive);
  for (float& sample : samples) sample = std::tanh(sample);
  return Normalize();
}

Wave& Wave::Echo(float delay, float gain, int repeats) {
  // Repeats are made from a copy, so they don't echo each other. Filter and gain build up on it: a
  // gain of 0.4 gives 0.4, then 0.16, each duller than the last.
  Wave echo = *this;
  for (int i = 1; i <= repeats; ++i) Add(echo.Filter(Pass::Low, 2600).Scale(gain), 1, delay * i);
  return *this;
}

Wave& Wave::Reverberate(const Room& room) { return Add(Reverb(*this, room)); }

Wave& Wave::Scale(float gain) {
  for (float& sample : samples) sample *= gain;
  return *this;
}

// The floor avoids a division by zero for silence.
Wave& Wave::Normalize(float peak) { return Scale(peak / std::max(Peak(), 1e-6f)); }

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The multiplication spreads similar seeds apart. The last bit is set because a state of zero
// would stay zero for good.
void SeedChance(uint32_t seed) { chanceState = seed * 2654435761u | 1; }

float Chance(float low, float high) {
  chanceState ^= chanceState << 13;
  chanceState ^= chanceState >> 17;
  chanceState ^= chanceState << 5;
  // Only the upper 24 bits are used, which a float holds exactly, so the fraction stays below 1.
  return low + (high - low) * float(chanceState >> 8) / (1 << 24);
}

Wave Hiss(float seconds) {
  Wave wave(seconds);
  for (float& sample : wave.samples) sample = Chance(-1, 1);
  return wave;
}

Wave Tone(Shape shape, Glide pitch, float seconds) {
  Wave wave(seconds);
  Glider glider(pitch);
  // Stacked saws that all start together would begin with a spike.
  float phase = shape == Shape::Sine ? 0 : Chance(0, 1);
  for (float& sample : wave.samples) {
    const float step = glider.Next() / kRate;
    sample = Oscillate(shape, phase, step);
    phase += step;
    // One subtraction is enough as long as the pitch is below the sample rate.
    if (phase >= 1) phase -= 1;
  }
  return wave;
}

Wave Bell(float pitch, float ratio, float depth, float decay) {
  Wave wave = Tone(Shape::Sine, pitch * ratio, decay);
  // The bending dies away faster than the tone, so the bell ends as a nearly pure sine. Phase is
  // in radians here, unlike in Tone.
  const float falloff = Falloff(decay * 0.8f), step = 2 * kPi * pitch / kRate;
  float phase = 0;
  for (float& sample : wave.samples) {
    sample = std::sin(phase + sample * (depth *= falloff));
    phase += step;
    if (phase > 2 * kPi) phase -= 2 * kPi;
  }
  return wave.Strike(0.002f, decay);
}

// A burst of noise that circles in a softening loop one period long.
Wave PluckedString(float pitch, float decay) {
  const float period = kRate / pitch - 0.5f;  // the averaging delays by half a sample
  const auto whole = static_cast<size_t>(period);
  const float part = period - whole;
  Wave wave = Hiss(1 / pitch).Filter(Pass::Low, pitch * 7);
  std::vector<float>& s = wave.samples;
  s.resize(Count(decay));
  for (size_t i = whole + 2; i < s.size(); ++i) {
    // The three taps share out the fraction of a sample, which keeps the string in tune. For a
    // period of 100.3 the weights are 0.35, 0.5 and 0.15 at delays of 100, 101 and 102.
    s[i] += 0.5f * ((1 - part) * s[i - whole] + s[i - whole - 1] + part * s[i - whole - 2]);
  }
  // The loop doesn't weaken a constant offset, since its weights add up to 1; the high pass takes
  // it out.
  return wave.Filter(Pass::High, pitch / 2).Strike(0.001f, decay).Normalize();
}

// Three smearing stages, then eight delay lines that all feed each other.
Wave Reverb(const Wave& dry, const Room& room) {
  constexpr std::array kSpacing = {0.0233f, 0.0297f, 0.0371f, 0.0411f, 0.0479f, 0.0537f, 0.0613f, 0.0719f};
  std::array smears = {DelayLine(0.0017f * room.size), DelayLine(0.0049f * room.size),
                       DelayLine(0.0113f * room.size)};
  std::vector<DelayLine> lines;
  std::array<float, kSpacing.size()> keep{}, soft{};
  for (const float spacing : kSpacing) {
    // Longer lines lose more on each pass, so that all fall by 60 dB in the same time. At size
    // 1.21 and decay 1.6 the shortest keeps 0.89 and the longest 0.69.
    keep[lines.size()] = std::exp(-kSixtyDecibels * spacing * room.size / room.decay);
    lines.emplace_back(spacing * room.size);
  }
  const float softening = 1 - std::exp(-2 * kPi * room.brightness / kRate);

  Wave wet = dry;
  wet.samples.resize(dry.samples.size() + Count(room.decay));
  for (float& sample : wet.Filter(Pass::High, 110).samples) {
    float in = sample + kFloor, sum = 0, out = 0;
    for (DelayLine& smear : smears) {
      // Each stage passes all pitches at equal strength but spreads a click out in time.
      const float delayed = smear.Oldest(), fed = in + 0.6f * delayed;
      smear.Push(fed);
      in = delayed - 0.6f * fed;
    }
    for (size_t i = 0; i < soft.size(); ++i) {
      soft[i] += (lines[i].Oldest() * keep[i] - soft[i]) * softening;
      sum += soft[i];
      out += i % 2 ? soft[i] : -soft[i];
    }
    // Taking away a quarter of the sum keeps the energy of the eight values unchanged, so only
    // `keep` and the softening make the sound die. The 4 is half the number of lines and must
    // change with it. All lines are read before any is pushed.
    for (size_t i = 0; i < soft.size(); ++i) lines[i].Push(in + soft[(i + 3) % soft.size()] - sum / 4);
    sample = out * room.wet * 0.4f;
  }
  return wet;
}

Wave Burst(Pass pass, Glide pitch, float decay, float resonance) {
  return Hiss(decay).Filter(pass, pitch, resonance).Strike(0.0004f, decay).Normalize();
}

Wave Swish(Glide pitch, float rise, float fall, float resonance) {
  return Hiss(rise + fall)
      .Filter(Pass::Band, pitch, resonance)
      .Filter(Pass::Low, 9000)
      .Fade(rise, fall)
      .Normalize();
}

Wave Thump(Glide pitch, float decay) {
  return Tone(Shape::Sine, pitch, decay).Strike(0.001f, decay).Normalize();
}

Wave Ring(float pitch, std::initializer_list<float> partials, float decay) {
  Wave wave;
  for (const float partial : partials) {
    // Partial 4 lasts half as long as partial 1. The slight detuning makes each take differ.
    const float length = decay / std::sqrt(partial), hertz = pitch * partial * Chance(0.985f, 1.015f);
    if (hertz > 17000) continue;
    wave.Add(Tone(Shape::Sine, hertz, length).Strike(0.0003f, length), Chance(0.6f, 1) / std::sqrt(partial));
  }
  return wave.Normalize();
}

Wave Crackle(float pitch, int grains, float seconds) {
  Wave wave;
  for (int i = 0; i < grains; ++i) {
    // The power crowds grains towards the start: a draw of 0.5 lands at 0.31 of the time. Later
    // ones are also quieter, and pitches spread 0.9 octaves either way.
    const float late = std::pow(Chance(0, 1), 1.7f), hertz = pitch * std::exp2(Chance(-0.9f, 0.9f));
    const Wave grain = Burst(Pass::Band, hertz, Chance(0.006f, 0.022f), 2.5f);
    wave.Add(grain, Chance(0.25f, 1) * (1 - 0.9f * late), late * seconds);
  }
  return wave.Normalize();
}

Wave Clack(float pitch, float decay) {
  return Ring(pitch, {1, 1.47f, 2.09f, 2.83f, 3.71f}, decay)
      .Scale(0.55f)
      .Add(Burst(Pass::Band, pitch * 1.6f, decay * 0.45f, 0.9f))
      .Add(Burst(Pass::Band, pitch * 0.3f, decay * 0.6f, 2), 0.45f)
      .Normalize();
}

engine::Samples Master(Wave wave, float seconds, float decibels) {
  wave.samples.resize(Count(seconds));
  // Normalizing comes last because the filter and the fades change the peak.
  wave.Filter(Pass::High, 28).Fade(0.0002f, seconds * 0.15f).Normalize(FromDecibels(decibels));
  engine::Samples made;
  made.values.reserve(wave.samples.size());
  for (const float sample : wave.samples) made.values.push_back(Quantized(sample));
  return made;
}

engine::Samples MasterLoop(Wave left, Wave right, float seconds, float decibels) {
  const size_t length = Count(seconds);
  Wave both;
  both.samples.resize(2 * length);
  for (Wave* side : {&left, &right}) {
    // Filtering comes before the fold. Afterwards, the filter would start from rest at the loop's
    // first sample and leave a seam.
    side->Filter(Pass::High, 28);
    for (size_t i = 0; i < side->samples.size(); ++i)
      both.samples[i % length * 2 + (side == &right)] += side->samples[i];
  }
  engine::Samples made{.channels = 2, .values = {}};
  made.values.reserve(both.samples.size());
  // Both sides are saturated as one interleaved wave, so they share a gain and the stereo balance
  // holds.
  for (const float sample : both.Saturate(1.3f).Scale(FromDecibels(decibels)).samples) {
    made.values.push_back(Quantized(sample));
  }
  return made;
}

}  // namespace content::sounds
