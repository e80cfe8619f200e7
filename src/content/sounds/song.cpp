/*
 * Renders a Song to stereo samples. Each track's pattern is spelled out over the whole song, and
 * its hits or notes are added at their steps into one mono Wave. Perform then spreads these over
 * left, right and a shared reverb send, and MasterLoop folds whatever rings past the end back into
 * the start. Small random differences come from Chance, so the order of tracks and calls affects
 * the result.
 */
#include "content/sounds/song.h"

#include <cmath>
#include <map>
#include <string>

namespace content::sounds {
namespace {

constexpr int kStepsInBar = 16;

int StepCount(const Song& song) { return static_cast<int>(song.chords.size()) * kStepsInBar; }
// A beat is 60 / beatsPerMinute seconds and has four steps, hence 15.
float StepSeconds(const Song& song) { return 15 / song.beatsPerMinute; }
float StartOf(const Song& song, int step) { return (step + step % 2 * song.swing) * StepSeconds(song); }
int Digit(char letter) { return letter >= 'a' ? letter - 'a' + 10 : letter - '0'; }

// One letter for each step of the song.
std::string Spelled(const Song& song, std::string_view pattern) {
  std::string once(pattern), whole;
  // The pattern needs at least one letter besides spaces, or the loop below would never end. One
  // that doesn't divide the song evenly is cut off at its end.
  std::erase(once, ' ');
  while (std::ssize(whole) < StepCount(song)) whole += once;
  return whole.substr(0, StepCount(song));
}

Wave PlayDrum(const Song& song, const DrumTrack& track) {
  const std::string steps = Spelled(song, track.pattern);
  // Three takes in rotation keep repeated hits from sounding identical: steps 0, 4, 8 and 12 use
  // takes 0, 1, 2 and 0.
  const Wave takes[] = {track.drum(), track.drum(), track.drum()};
  Wave wave;
  for (int step = 0; step < StepCount(song); ++step) {
    if (steps[step] == '.') continue;
    wave.Add(takes[step % 3], (steps[step] == 'x' ? 1 : 0.45f) * Chance(0.9f, 1), StartOf(song, step));
  }
  return wave;
}

// The notes of one letter. Chords on the upper steps are played an octave lower, which keeps them close.
std::vector<int> NotesOf(const Song& song, const NoteTrack& track, int step, char letter) {
  const int chord = Digit(song.chords[step / kStepsInBar]);
  const int root = track.voicing == Voicing::Melody ? 0 : chord > 4 ? chord - 7 : chord;
  std::vector<int> notes;
  for (int above = 0; above <= (track.voicing == Voicing::Chord ? 4 : 0); above += 2) {
    // The added 7 keeps the degree positive when the root is below the key note, and the octave -
    // 1 takes it back. With key 38, kMinor, octave 2 and chord 5, the degrees 5, 7 and 9 give
    // notes 58, 62 and 65.
    const int degree = 7 + root + Digit(letter) + above;
    notes.push_back(song.key + 12 * (track.octave - 1 + degree / 7) + song.scale[degree % 7]);
  }
  return notes;
}

Wave PlayNotes(const Song& song, const NoteTrack& track) {
  // The extra rest ends a note held to the song's last step, so the search below always finds
  // something.
  const std::string steps = Spelled(song, track.pattern) + '.';
  std::map<std::pair<int, int>, Wave> played;
  Wave wave;
  for (int step = 0; step < StepCount(song); ++step) {
    if (steps[step] == '.' || steps[step] == '-') continue;
    const int length = static_cast<int>(steps.find_first_not_of('-', step + 1)) - step;
    const std::vector<int> notes = NotesOf(song, track, step, steps[step]);
    const float accent = (step % 4 == 0 ? 1 : 0.85f) * Chance(0.92f, 1) / std::sqrt(float(notes.size()));
    for (const int note : notes) {
      // Each pitch and length is rendered once and reused; an empty Wave marks a new pair.
      Wave& sound = played[{note, length}];
      if (sound.samples.empty()) sound = track.instrument(Hertz(note), (length - 0.1f) * StepSeconds(song));
      wave.Add(sound, accent, StartOf(song, step));
    }
  }
  if (track.echo > 0) wave.Echo(3 * StepSeconds(song), track.echo, 2);
  return wave;
}

}  // namespace

engine::Samples Perform(const Song& song, float decibels) {
  Wave left, right, toRoom;
  // The squares of the two gains add up to 2 at any pan, so a track keeps its power as it moves.
  // Pan must stay within -1 and 1.
  const auto mix = [&](const Wave& track, float level, float pan, float send) {
    left.Add(track, level * std::sqrt(1 - pan));
    right.Add(track, level * std::sqrt(1 + pan));
    toRoom.Add(track, level * send);
  };
  for (const DrumTrack& track : song.drums) mix(PlayDrum(song, track), track.level, track.pan, 0.35f);
  for (const NoteTrack& track : song.notes) {
    mix(PlayNotes(song, track), track.level, track.pan, track.octave > 0 ? 1 : 0.1f);
  }
  // Two rooms of different sizes give the sound its width.
  left.Add(Reverb(toRoom, {.decay = 1.6f, .wet = 0.35f, .size = 1.21f, .brightness = 5000}));
  right.Add(Reverb(toRoom, {.decay = 1.6f, .wet = 0.35f, .size = 1.37f, .brightness = 5000}));
  return MasterLoop(std::move(left), std::move(right), song.Seconds(), decibels);
}

}  // namespace content::sounds
