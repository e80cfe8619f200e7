#pragma once

#include "content/sounds/synth.h"

namespace content::sounds {

// Notes count in semitones: 60 is middle C.
float Hertz(float note);

// A note that is held for `seconds`, with a peak of about 1. It may ring on beyond that.
using Instrument = Wave (*)(float hertz, float seconds);

Wave DeepBass(float hertz, float seconds);
Wave GrowlBass(float hertz, float seconds);
Wave Strings(float hertz, float seconds);
Wave Brass(float hertz, float seconds);
Wave Stab(float hertz, float seconds);
Wave Organ(float hertz, float seconds);
Wave Reed(float hertz, float seconds);
Wave Keys(float hertz, float seconds);
Wave Chime(float hertz, float seconds);
Wave Guitar(float hertz, float seconds);
Wave FuzzGuitar(float hertz, float seconds);

Wave Kick();
Wave WarDrum();
Wave Snare();
Wave Clap();
Wave Hat(float decay);
Wave Cymbal();

}  // namespace content::sounds
