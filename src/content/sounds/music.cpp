/*
 * Holds the looping music as data and turns it into clips. A song's chord string sets its length,
 * one digit to a bar, and the drum and note patterns are read against it in sixteenths. DanceSong
 * picks a dance by number, and Music gives Clip the song's length with a closure that runs
 * Perform, so notes are rendered only when that closure is called. The Song itself is built anew
 * on each request, while Clip keeps the first clip made under a name.
 */
#include <fmt/core.h>

#include "content/sounds/recipes.h"
#include "content/sounds/song.h"

namespace content::sounds {
namespace {

using enum Voicing;

// DrumTrack takes a plain function without arguments, so these wrappers fix the parameters.
// Woodblock's partials lie near 880, 2288 and 3608 Hz.
Wave ClosedHat() { return Hat(0.06f); }
Wave OpenHat() { return Hat(0.3f); }
Wave Woodblock() { return Ring(880, {1, 2.6f, 4.1f}, 0.09f); }

// The 0 sounds once and is held for the 15 steps after it, so a chord track with this pattern
// changes exactly at the bar line.
constexpr std::string_view kWholeBar = "0---------------";
constexpr std::string_view kFourBeats = "x...x...x...x...";
constexpr std::string_view kBackbeat = "....x.......x...";
constexpr std::string_view kOffbeats = "..x...x...x...x.";

// clang-format off

// A slow march: eight bars of waiting, then eight with the horns' theme.
Song Menu() {
  // Sixteen chords at 96 beats a minute last 16 * 240 / 96 = 40 seconds. Brass spells out all 16
  // bars and enters on the last beat of the eighth; the shorter patterns repeat beneath it. With a
  // seventeenth chord, Brass would start again from its first bar.
  return {.beatsPerMinute = 96, .key = 38, .scale = kMinor, .chords = "0055336400552634",
      .drums = {{WarDrum, 0.5f, "x.....o.x....... x.....o.x...o.o."},
                {Snare, 0.13f, "....o..o....x.oo ....o..o..o.xooo", 0.2f},
                {ClosedHat, 0.05f, "x.o.x.oox.o.x.oo", -0.4f}},
      .notes = {{DeepBass, 0.2f, Figure, 0, "0--.0-0.0--.0-0."},
                {Strings, 0.3f, Chord, 2, kWholeBar, -0.25f},
                {Stab, 0.15f, Figure, 1, "0.07.04.0.07.040", 0.4f},
                {Guitar, 0.2f, Figure, 3, "0..4..7...4..2.. ................", -0.5f, 0.4f},
                {Brass, 0.36f, Melody, 2,
                 "................ ................ ................ ................"
                 "................ ................ ................ ............4-6-"
                 "7-----4-7---8-9- 8---7---4------. 5-----7-9---8-7- 7-----------..5-"
                 "6-----4-6---9--- 8-----7-6---3--- 5-----4-3---5--- 4-----------....", 0.1f, 0.2f}}};
}

Song MatchEnd() {
  // Eight bars last 8 * 240 / 108 = 17.8 seconds. The Cymbal pattern is four bars long, so its one
  // hit falls on bars 1 and 5.
  return {.beatsPerMinute = 108, .key = 41, .scale = kMajor, .chords = "03405344",
      .drums = {{WarDrum, 0.5f, "x.......x.....o."},
                {Snare, 0.2f, "x..ox.o.x..oxooo", 0.2f},
                {Cymbal, 0.12f, "x............... ................ ................ ................", -0.3f}},
      .notes = {{DeepBass, 0.2f, Figure, 0, "0--.0-..0--.4-.."},
                {Strings, 0.28f, Chord, 1, kWholeBar, -0.3f},
                {Chime, 0.08f, Figure, 3, "0.2.4.7.4.2.4.2.", 0.5f},
                {Brass, 0.38f, Melody, 2,
                 "0--04---4--24--- 5--57---5---3--- 4--46---8---6--- 7-----------...."
                 "5--57---9--87--- 7--57---a---9--- 8-----7-6---4--- 8-------6---4---", 0.1f, 0.15f}}};
}

Song Swagger() {
  // Chord 5 is placed below the key note and 4 above it, so the bass notes that open the bars are
  // 36, 36, 32 and 43. The swing delays odd steps by 0.22 * 15 / 92 = 0.036 seconds.
  return {.beatsPerMinute = 92, .key = 36, .scale = kMinor, .chords = "0054", .swing = 0.22f,
      .drums = {{Kick, 0.7f, "x.....x...x..o.."}, {Snare, 0.42f, kBackbeat}, {ClosedHat, 0.13f, "x.o.x.oox.o.x.oo", 0.3f}},
      .notes = {{DeepBass, 0.34f, Figure, 0, "0----.0-..0--4-."},
                {Keys, 0.25f, Chord, 2, "0--...0-....2-..", -0.35f},
                {Brass, 0.3f, Melody, 2, "7-.7..4-6-7-.... ........9-8-7-4- 5-.5..7-9-7-.... 8--6--4-----....", 0.25f, 0.25f}}};
}

Song Howl() {
  // Melody letters run on past 9: 'b' is eleven scale steps, an octave and a fifth, which makes
  // note 83 here.
  return {.beatsPerMinute = 140, .key = 40, .scale = kMinor, .chords = "0056",
      .drums = {{Kick, 0.6f, "x.x...x.x.x...o."}, {Snare, 0.48f, "....x.......x... ....x.......x.oo"},
                {OpenHat, 0.1f, "x.o.x.o.x.o.x.o.", 0.3f}},
      .notes = {{DeepBass, 0.24f, Figure, 0, "0-0-0-0-0-0-0-0-"},
                {FuzzGuitar, 0.3f, Figure, 1, "0-0.0.0--.0.2-0-", -0.45f},
                {Reed, 0.2f, Melody, 2, "7-----9-a-9-7--- b-------a-9-7--- 9-----7-5---7--- 8-------a---8---", 0.35f, 0.3f}}};
}

Song Laboratory() {
  // "oxoo" is one beat long and repeats sixteen times. Chord 1 of this scale lifts the third bar
  // by a single semitone, from 33 to 34 in the bass.
  return {.beatsPerMinute = 128, .key = 33, .scale = kPhrygian, .chords = "0010",
      .drums = {{Kick, 0.7f, kFourBeats}, {Clap, 0.35f, kBackbeat}, {OpenHat, 0.13f, kOffbeats, 0.3f},
                {ClosedHat, 0.08f, "oxoo", -0.4f}},
      .notes = {{GrowlBass, 0.32f, Figure, 0, ".070.07.0.70.767"},
                {Stab, 0.25f, Chord, 2, "...0..0.......0.", -0.3f, 0.4f},
                {Chime, 0.12f, Figure, 3, "7..4..0..4..7.9.", 0.5f, 0.4f}}};
}

Song Shadow() {
  // Strings hold one note a bar, the fifth of the chord: 69 over chord 0 and 74 over chord 3.
  return {.beatsPerMinute = 116, .key = 38, .scale = kPhrygian, .chords = "0030",
      .drums = {{WarDrum, 0.6f, "x..o..x.x...o.o."}, {Woodblock, 0.2f, "..x..o..x.x...xo", 0.4f}, {Clap, 0.22f, kBackbeat}},
      .notes = {{DeepBass, 0.24f, Figure, 0, "0--...0-0--....."},
                {Strings, 0.14f, Figure, 2, "4---------------", 0.4f},
                {Guitar, 0.6f, Melody, 2, "7.7.8.7.4-..5.4. 3.4.1.0---..0134 7.7.a.8.7-..5.7. 4.543.1.0-------", -0.2f, 0.3f}}};
}

Song Drill() {
  // The sixth step of this scale is 9 semitones, not the 8 of kMinor, so chord 3 comes out major
  // (69, 73, 76 on Guitar) against the minor chord 0.
  return {.beatsPerMinute = 112, .key = 40, .scale = kDorian, .chords = "0303", .swing = 0.12f,
      .drums = {{Kick, 0.65f, "x..o..x...x....."}, {Snare, 0.42f, "....x..o.o..x..o"}, {ClosedHat, 0.12f, "xoxo", 0.3f}},
      .notes = {{GrowlBass, 0.32f, Figure, 0, "0-.7..0..46.7.4."},
                {Guitar, 0.28f, Chord, 2, "..0.0..0..0..0.0", -0.45f},
                {Brass, 0.3f, Melody, 2, "7..7..6-7....... ......4.5.7.9--. 7..7..6-7....... a-9-7-5-4--.....", 0.3f}}};
}

Song Mirrorball() {
  // A scale has seven steps, so 0 and 7 in the bass are an octave apart: 33 and 45 in the first
  // bar.
  return {.beatsPerMinute = 120, .key = 33, .scale = kMinor, .chords = "0362",
      .drums = {{Kick, 0.68f, kFourBeats}, {Clap, 0.36f, kBackbeat}, {OpenHat, 0.16f, kOffbeats, 0.3f}},
      .notes = {{DeepBass, 0.32f, Figure, 0, "0.7.0.7.0.7.0.77"},
                {Keys, 0.26f, Chord, 2, "0-.0..0-..0-.0..", -0.4f},
                {Strings, 0.14f, Chord, 3, kWholeBar, 0.4f},
                {Stab, 0.3f, Melody, 3, "4-.4-.2-4-7-6-4- 5-.5-.3-5-7----- 6-.6-.3-6-8-7-6- 4-.4-.2-4-------", 0.1f, 0.3f}}};
}

Song Carnival() {
  // Swing moves only odd steps. Kick, Snare, bass and Organ start on even ones and stay on the
  // grid, while Woodblock's hits on steps 3, 7 and 11 come 0.011 seconds late.
  return {.beatsPerMinute = 136, .key = 36, .scale = kHarmonicMinor, .chords = "0340", .swing = 0.1f,
      .drums = {{Kick, 0.6f, kFourBeats}, {Snare, 0.26f, kOffbeats}, {Woodblock, 0.16f, "...o...o...o.xxx", -0.4f}},
      .notes = {{DeepBass, 0.32f, Figure, 0, "0-..4-..0-..4-2-"},
                {Organ, 0.24f, Chord, 2, "..0...0...0...0.", -0.35f},
                {Reed, 0.28f, Melody, 2, "7.67..4.9.89..7. a.9a..7.5-7-a-9- 8.78..6.4.5.6.8. 7-4-2-4-0-..4.6.", 0.3f}}};
}

Song Graveyard() {
  // The melody ends on 6, a semitone below the key note in this scale and part of the last chord,
  // which leads back into the loop's start.
  return {.beatsPerMinute = 100, .key = 35, .scale = kHarmonicMinor, .chords = "0534",
      .drums = {{Kick, 0.7f, "x..x....x.x....."}, {Clap, 0.4f, kBackbeat}, {ClosedHat, 0.1f, "x.x.x.xox.x.xooo", 0.3f}},
      .notes = {{GrowlBass, 0.3f, Figure, 0, "0--0--..0-0--.7."},
                {Organ, 0.2f, Chord, 2, kWholeBar, -0.3f},
                {Chime, 0.3f, Melody, 3, "4---2-4-7---6-7- 5---2-5-7------- 5---3-5-7---5-3- 4---1-4-6-------", 0.3f, 0.35f}}};
}

// clang-format on

Song DanceSong(int number) {
  // The position in this table is the dance's number, less one. The array has kDances places, so a
  // new song needs that constant raised too; a place left without a song would be a null pointer.
  constexpr Song (*kSongs[kDances])() = {Swagger, Howl,       Laboratory, Shadow,
                                         Drill,   Mirrorball, Carnival,   Graveyard};
  // Numbers out of range take the nearest end: 0 gives Swagger and 9 gives Graveyard.
  return kSongs[std::clamp(number, 1, kDances) - 1]();
}

// The closure holds its own copy of the song because it outlives this call. The patterns in that
// copy are still string_views, so they have to point at literals or other text that lasts as long.
// The name also seeds the clip's randomness.
engine::Sound Music(const std::string& name, const Song& song, float decibels) {
  return Clip(name, song.Seconds(), [song, decibels] { return Perform(song, decibels); });
}

}  // namespace

// The last argument is the peak level: -14 decibels is about 0.2 of full scale.
engine::Sound MenuMusic() { return Music("music-menu", Menu(), -14); }

engine::Sound MatchEndMusic() { return Music("music-match-end", MatchEnd(), -13); }

engine::Sound Dance(int number) {
  return Music(fmt::format("music-dance-{}", number), DanceSong(number), -12);
}

float DanceBeatsPerMinute(int number) { return DanceSong(number).beatsPerMinute; }

}  // namespace content::sounds
