#pragma once

#include "engine/audio/sound_source.h"
#include "engine/input/raw_input.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline UI {

// For listening to a clip: each click starts it on the object's source, or stops it.
class PlaySound : public Component {
 public:
  Sound sound;

  void Started() override { Owner().Get<SoundSource>()->clip = sound; }

  void Frame() override {
    const bool isDown = RawInput::IsKeyDown("Mouse Left");
    if (!std::exchange(wasDown_, isDown) || isDown) return;
    SoundSource& source = *Owner().Get<SoundSource>();
    source.IsPlaying() ? source.Stop() : source.PlayOnce(sound);
  }

 private:
  bool wasDown_ = false;
};

}  // namespace Tamrick::inline Dunmere::inline UI
