#pragma once

#include <array>
#include <string_view>

#include "content/sounds/instruments.h"

namespace content::sounds {

// Semitones above the key note.
using Scale = std::array<int, 7>;
inline constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10},
    kDorian{0, 2, 3, 5, 7, 9, 10}, kPhrygian{0, 1, 3, 5, 7, 8, 10}, kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

// Patterns have one letter for each sixteenth and repeat until the song ends; spaces are only for the eye.
// '.' is a rest and '-' holds the note before it.

// 'x' is a hard hit and 'o' a soft one.
struct DrumTrack {
  Wave (*drum)();
  float level;
  std::string_view pattern;
  float pan = 0;
};

enum class Voicing {
  Melody,  // the pattern's digits are steps of the scale from the key note, and go on with 'a' for 10
  Figure,  // they are steps from the root of the bar's chord
  Chord,   // as Figure, with the third and fifth above
};

struct NoteTrack {
  Instrument instrument;
  float level;
  Voicing voicing;
  int octave;  // above the key note
  std::string_view pattern;
  float pan = 0;
  float echo = 0;
};

struct Song {
  float beatsPerMinute;
  int key;  // a note in the bass
  Scale scale;
  std::string_view chords;  // for each bar of four beats, the step of the scale on which its chord stands
  float swing = 0;          // how late every other sixteenth comes, as a share of one
  std::vector<DrumTrack> drums;
  std::vector<NoteTrack> notes;

  float Seconds() const { return static_cast<float>(chords.size()) * 4 * 60 / beatsPerMinute; }
};

engine::Samples Perform(const Song& song, float decibels);

}  // namespace content::sounds
