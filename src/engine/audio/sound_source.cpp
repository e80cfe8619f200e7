/*
 * Starts and stops voices on behalf of a component, and keeps the list of enabled listeners, the
 * last of which hears. Whether a source is playing is told from end times on the real clock, never
 * from the voices.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/voices.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<Ref<SoundListener>> listeners;

}  // namespace

void SoundSource::Play() {
  if (!IsLive()) return;
  // Sounds from PlayOnce lack isSourceClip and play on.
  StopVoices([&](const Playing& playing) { return playing.source.Get() == this && playing.isSourceClip; });
  clipEndsAt_ = !clip ? 0 : loop ? HUGE_VAL : Clock::RealNow() + clip->seconds;
  StartVoice(
      {.sound = clip, .mixer = mixer, .reach = reach, .source = this, .isSourceClip = true, .loop = loop});
}

void SoundSource::PlayOnce(const Sound& sound, float volumeScale) {
  if (!IsLive() || !sound) return;
  // The longest of several overlapping sounds decides, not the latest.
  onceEndsAt_ = std::max(onceEndsAt_, Clock::RealNow() + sound->seconds);
  StartVoice({.sound = sound, .mixer = mixer, .volume = volumeScale, .reach = reach, .source = this});
}

void SoundSource::Stop() {
  clipEndsAt_ = onceEndsAt_ = 0;
  StopVoices([&](const Playing& playing) { return playing.source.Get() == this; });
}

bool SoundSource::IsPlaying() const { return Clock::RealNow() < std::max(clipEndsAt_, onceEndsAt_); }

void SoundSource::Enabled() {
  if (playOnEnable) Play();
}

void SoundSource::Disabled() {
  // IsPlaying turns false at once, even for sounds that ring out.
  clipEndsAt_ = onceEndsAt_ = 0;
  StopVoices(
      [&](const Playing& playing) { return playing.source.Get() == this && (playing.loop || !ringsOut); });
  // What was left ringing is cut loose, so a later Play or Stop of this source no longer reaches
  // it.
  ReleaseVoices(*this);
}

Ref<SoundListener> SoundListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }

void SoundListener::Enabled() { listeners.emplace_back(this); }

void SoundListener::Disabled() { std::erase(listeners, Ref<SoundListener>(this)); }

}  // namespace engine
