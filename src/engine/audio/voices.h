#pragma once

#include "engine/audio/sound_source.h"

// The sounds that are playing. For the engine's own use.
namespace engine {

struct Playing {
  Sound sound;
  Ref<Mixer> mixer = Audio::effects;
  float volume = 1;
  std::optional<Reach> reach{};
  Vec3 position{0};
  // While it is set, the sound follows this source's place and volume.
  Ref<SoundSource> source{};
  bool isSourceClip = false;
  bool loop = false;
};

void StartVoice(Playing playing);
void StopVoices(const std::function<bool(const Playing&)>& chosen);
// What the source started goes on from where it is now.
void ReleaseVoices(const SoundSource& source);

}  // namespace engine
