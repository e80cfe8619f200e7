/*
 * Composes the cues of menus and match from instruments, noise and metallic clicks, and lists them
 * in kCues with a name, a Finish and a maker. Phrase and Chord turn note numbers into a Wave with
 * its peak evened out, so the level given to Add means the same whatever the notes. A cue layers
 * its parts by level and by delay in seconds, then ends in one of two rooms, kBooth or kHall.
 * Helpers such as Tap, Coins and Fanfare leave the room to their callers.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

// The cues of the menus and the match. Their notes are those of D minor, like the menu's music.
namespace content::sounds {
namespace {

using enum Pass;

constexpr Room kBooth{.decay = 0.2f, .wet = 0.12f, .size = 0.35f, .brightness = 7000};
constexpr Room kHall{.decay = 1.1f, .wet = 0.3f, .size = 1.1f, .brightness = 6000};

// The notes start `gap` apart, and each is held for `seconds`.
Wave Phrase(Instrument instrument, std::initializer_list<float> notes, float gap, float seconds) {
  Wave wave;
  float at = 0;
  for (const float note : notes) {
    wave.Add(instrument(Hertz(note), seconds), 1, at);
    at += gap;
  }
  return wave.Normalize();
}

Wave Chord(Instrument instrument, std::initializer_list<float> notes, float seconds) {
  // The 4 ms between notes keep their attacks apart but are too short to hear as a run: four notes
  // start within 12 ms.
  return Phrase(instrument, notes, 0.004f, seconds);
}

Wave Coins(int count, float seconds) {
  Wave wave;
  for (int i = 0; i < count; ++i) {
    const Wave coin = Ring(Chance(3300, 5200), {1, 1.73f, 2.33f}, 0.25f).Add(Burst(High, 5000, 0.008f), 0.6f);
    // Each coin has its own slot of seconds / count and starts somewhere in the first 0.8 of it,
    // so they stay in order without an even beat. For 7 coins in 0.3 s a slot is 43 ms.
    wave.Add(coin, Chance(0.4f, 1), seconds * (i + Chance(0, 0.8f)) / count);
  }
  return wave.Normalize();
}

Wave Tap(float pitch) {
  return Burst(Band, pitch * 3, 0.018f, 1.4f)
      .Add(Ring(pitch, {1, 2.4f, 3.9f}, 0.05f), 0.7f)
      .Add(Thump({pitch * 0.4f, pitch * 0.2f, 0.008f}, 0.045f), 0.5f);
}

Wave HitMarker() {
  return Clack(2900, 0.05f).Add(Thump({620, 330, 0.008f}, 0.05f), 0.6f).Reverberate(kBooth);
}

Wave Kill() {
  // The chimes are held for 0 seconds and sound by their ringing alone.
  return Clack(1700, 0.09f)
      .Add(Thump({240, 75, 0.02f}, 0.25f), 0.9f)
      .Add(Phrase(Chime, {81, 86}, 0.07f, 0), 0.7f, 0.02f)
      .Reverberate(kBooth);
}

Wave Badge() {
  return Swish({500, 5000, 0.12f}, 0.11f, 0.03f)
      .Scale(0.35f)
      .Add(WarDrum(), 0.7f, 0.12f)
      .Add(Clack(1300, 0.5f), 0.5f, 0.12f)
      .Add(Chord(Brass, {50, 57, 62, 69}, 0.3f), 0.8f, 0.12f)
      .Reverberate(kHall);
}

Wave Pickup() {
  return Coins(3, 0.1f)
      .Scale(0.5f)
      .Add(Phrase(Chime, {81, 84, 89}, 0.045f, 0))
      .Add(Rustle(0.12f), 0.25f)
      .Reverberate(kBooth);
}

Wave Respawn() {
  return Swish({250, 3000, 0.35f}, 0.34f, 0.1f, 2)
      .Scale(0.5f)
      .Add(Chord(Strings, {50, 57, 62}, 0.2f), 0.5f)
      .Add(Kick(), 0.7f, 0.36f)
      .Add(Clack(1800, 0.12f), 0.6f, 0.36f)
      .Reverberate(kHall);
}

// Two notes over an opening radio channel.
Wave Dispatch(float first, float second) {
  // The second note is doubled an octave below and comes 0.16 s after the first, which is held for
  // 0.12 s.
  return Burst(Band, 2100, 0.09f, 2)
      .Scale(0.4f)
      .Add(Phrase(Brass, {first}, 0, 0.12f), 0.8f, 0.05f)
      .Add(Chord(Brass, {second, second - 12}, 0.36f), 1, 0.21f)
      .Add(WarDrum(), 0.5f, 0.21f)
      .Reverberate(kHall);
}

Wave Fanfare(std::initializer_list<float> run, std::initializer_list<float> chord) {
  // The chord, drum and cymbal come one step after the last note of the run: at 0.44 s for four
  // notes. The second snare falls on that last note, so `run` needs at least one.
  const float arrival = 0.11f * run.size();
  return Phrase(Brass, run, 0.11f, 0.07f)
      .Scale(0.65f)
      .Add(Snare(), 0.25f)
      .Add(Snare(), 0.3f, arrival - 0.11f)
      .Add(Chord(Brass, chord, 0.75f), 1, arrival)
      .Add(WarDrum(), 0.6f, arrival)
      .Add(Cymbal(), 0.22f, arrival);
}

Wave RoundStart() {
  return Chord(Brass, {38, 50, 57, 62}, 0.65f).Add(WarDrum(), 0.9f).Add(Cymbal(), 0.2f).Reverberate(kHall);
}

Wave PopupOpen() {
  return Swish({500, 3200, 0.09f}, 0.07f, 0.08f, 1.6f)
      .Scale(0.6f)
      .Add(Tap(880), 0.5f, 0.08f)
      .Add(Bell(Hertz(74), 2, 1, 0.22f), 0.4f, 0.08f)
      .Reverberate(kBooth);
}

Wave Refused() {
  // Both pairs are a semitone apart, which grates, and the second pair is lower. The filter comes
  // after the Adds, so it dulls the tap as well.
  return Chord(Stab, {50, 51}, 0.04f)
      .Add(Chord(Stab, {46, 47}, 0.1f), 1, 0.13f)
      .Add(Tap(420), 0.4f)
      .Filter(Low, 2200)
      .Reverberate(kBooth);
}

Wave Equip() {
  return Rustle(0.16f)
      .Scale(0.3f)
      .Add(Clack(2200, 0.05f), 0.6f, 0.02f)
      .Add(Clack(1250, 0.14f), 1, 0.12f)
      .Add(Thump({220, 100, 0.012f}, 0.12f), 0.6f, 0.12f)
      .Reverberate(kBooth);
}

Wave ChangeCharacter() {
  return Swish({3800, 450, 0.18f}, 0.05f, 0.45f)
      .Add(Thump({170, 60, 0.03f}, 0.3f), 0.7f, 0.03f)
      .Add(Phrase(Chime, {86, 89, 93}, 0.05f, 0), 0.2f, 0.1f)
      .Reverberate(kHall);
}

Wave Purchase() {
  return Clack(1150, 0.1f)
      .Scale(0.7f)
      .Add(Coins(7, 0.3f), 0.55f, 0.05f)
      .Add(Phrase(Chime, {84, 89}, 0.09f, 0.3f), 1, 0.07f)
      .Reverberate(kHall);
}

Wave EnergySpent() {
  // Falls from 880 Hz towards 147 Hz while the filter closes with it. The filter, Tremble and
  // Strike change the peak, so Normalize brings it to a known level before it joins the crackle.
  const Wave drain = Tone(Shape::Saw, {880, 147, 0.11f}, 0.5f)
                         .Filter(Low, {6000, 500, 0.14f}, 3)
                         .Tremble({55, 18, 0.2f}, 0.6f)
                         .Strike(0.004f, 0.5f)
                         .Normalize();
  return Crackle(5200, 26, 0.22f)
      .Scale(0.45f)
      .Add(drain)
      .Add(Thump({200, 73, 0.02f}, 0.2f), 0.5f)
      .Reverberate(kBooth);
}

Wave Reward() {
  // The notes are those of an F major chord, which D minor's scale also holds; LevelUp arrives on
  // the same chord.
  return Phrase(Chime, {77, 81, 84, 89, 93}, 0.07f, 0.3f)
      .Add(Chord(Strings, {53, 60, 69}, 0.35f), 0.4f)
      .Add(Coins(9, 0.55f), 0.3f, 0.2f)
      .Reverberate(kHall);
}

Wave LevelUp() {
  // The chimes start at 0.5 s, just after the chord arrives at 0.44 s, and are added before the
  // room so that it covers both.
  return Fanfare({60, 65, 69, 72}, {53, 65, 69, 72, 77})
      .Add(Phrase(Chime, {84, 89, 93, 96}, 0.08f, 0.3f), 0.3f, 0.5f)
      .Reverberate(kHall);
}

// The lambdas capture nothing, so they can stand in a constexpr table next to plain functions.
constexpr CueRecipe kCues[] = {
    {Cue::HitMarker, "hit-marker", {0.12f, -8, 0.03f}, HitMarker},
    {Cue::Kill, "kill", {0.65f, -7}, Kill},
    {Cue::Badge, "badge", {1.3f, -7}, Badge},
    {Cue::Pickup, "pickup", {0.65f, -12, 0.01f}, Pickup},
    {Cue::Respawn, "respawn", {1.1f, -11}, Respawn},
    {Cue::FlagTaken, "flag-taken", {1.3f, -8}, [] { return Dispatch(62, 69); }},
    {Cue::FlagDropped, "flag-dropped", {1.3f, -9}, [] { return Dispatch(64, 58); }},
    {Cue::FlagCaptured,
     "flag-captured",
     {2, -6},
     [] {
       return Fanfare({62, 62, 69}, {50, 62, 66, 69, 74}).Reverberate(kHall);
     }},
    {Cue::CountdownTick,
     "countdown-tick",
     {0.3f, -14},
     [] { return Tap(1175).Add(Bell(Hertz(74), 2, 1.4f, 0.25f), 0.8f).Reverberate(kBooth); }},
    {Cue::RoundStart, "round-start", {1.7f, -7}, RoundStart},
    {Cue::Click,
     "click",
     {0.12f, -10, 0.02f},
     [] { return Tap(1050).Add(Tap(1500), 0.3f, 0.032f).Reverberate(kBooth); }},
    {Cue::Tab,
     "tab",
     {0.16f, -12, 0.02f},
     [] {
       return Tap(760).Add(Swish({1500, 4500, 0.05f}, 0.025f, 0.06f), 0.25f).Reverberate(kBooth);
     }},
    {Cue::PopupOpen, "popup-open", {0.34f, -14}, PopupOpen},
    {Cue::Refused, "refused", {0.45f, -13}, Refused},
    {Cue::Equip, "equip", {0.34f, -11, 0.02f}, Equip},
    {Cue::ChangeCharacter, "change-character", {1, -12}, ChangeCharacter},
    {Cue::Purchase, "purchase", {1.2f, -9}, Purchase},
    {Cue::EnergySpent, "energy-spent", {0.55f, -7}, EnergySpent},
    {Cue::Reward, "reward", {1.5f, -9}, Reward},
    {Cue::LevelUp, "level-up", {2.2f, -6}, LevelUp},
    {Cue::ChatMessage,
     "chat-message",
     {0.7f, -20},
     [] {
       return Phrase(Keys, {81, 86}, 0.07f, 0).Add(Tap(900), 0.2f).Reverberate(kBooth);
     }},
};

}  // namespace

std::span<const CueRecipe> InterfaceCues() { return kCues; }

}  // namespace content::sounds
