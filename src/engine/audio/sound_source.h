#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

// Plays sounds from its object. Nothing starts while it is not live.
class SoundSource : public Component {
 public:
  Sound clip;
  Ref<Mixer> mixer = Audio::effects;
  float volume = 1;
  // Set for a sound that is heard from the object's place; empty for music, clicks and one's own weapon.
  std::optional<Reach> reach;
  bool loop = false;
  bool playOnEnable = false;
  // Whether what is playing goes on to its end when the source is switched off. A loop never does.
  bool ringsOut = true;

  // Starts `clip`, and cuts off what the previous Play started.
  void Play();
  // Over whatever else is playing.
  void PlayOnce(const Sound& sound, float volumeScale = 1);
  void Stop();
  // Goes by the clips' lengths, so it answers the same when nothing can be heard.
  bool IsPlaying() const;

  void Enabled() override;
  void Disabled() override;

 private:
  double clipEndsAt_ = 0, onceEndsAt_ = 0;
};

// The ears; it belongs on a camera. Of several, the live one that was enabled last hears.
class SoundListener : public Component {
 public:
  static Ref<SoundListener> Current();

  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
