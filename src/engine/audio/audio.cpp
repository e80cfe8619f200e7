/*
 * Keeps the list of playing voices in one shared output and drives OpenAL from it. StartVoice
 * works out how loud a sound would be, turns away effects nobody would hear, and makes room when
 * the list is full. Update then removes what is over, steers what plays, and begins what was
 * waiting for its clip. Distance, direction and dullness are worked out here in the listener's own
 * frame, and OpenAL only applies them. The device opens at the first IsAudible, unless
 * OpenLoopback came before.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/app/app.h"
#include "engine/audio/voices.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr size_t kMostVoices = 48;
// An effect whose clip comes later than this would no longer belong to what caused it.
constexpr double kMostLateness = 0.4;

struct Voice {
  Playing playing;
  double askedAt = 0;
  float gain = 0;
  ALuint handle = 0;  // 0 while the clip is being made
};

struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint distanceFilter = 0;
  bool tried = false;
  std::vector<Voice> voices;

  bool Open(ALCdevice* opened, const ALCint* attributes) {
    // Set before anything can fail, so that IsAudible does not try again at every sound.
    tried = true;
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) return false;
    alcMakeContextCurrent(context);
    // Hear already fades with distance; OpenAL's own model would fade a second time.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &distanceFilter);
    alFilteri(distanceFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    return true;
  }

  template <class Chosen>
  void Stop(Chosen chosen) {
    std::erase_if(voices, [&](Voice& voice) {
      if (!chosen(voice)) return false;
      // The source goes before the voice lets go of its clip, because OpenAL refuses to delete a
      // buffer that a source still uses.
      if (voice.handle) alDeleteSources(1, &voice.handle);
      return true;
    });
  }

  // Sources and filter need the context, and the context needs the device, hence this order. Clips
  // that outlive it find no current context and leave their buffers alone.
  ~Output() {
    if (context) {
      Stop([](const Voice&) { return true; });
      alDeleteFilters(1, &distanceFilter);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
} output;

// The system's sound libraries print a screenful when they find no card.
ALCdevice* OpenCardQuietly() {
  // Libraries write to the descriptor itself, so it is pointed elsewhere while the card opens,
  // then restored from the copy.
  const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  if (errors >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* const device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(errors);
  close(nowhere);
  return device;
}

struct Heard {
  float gain = 1;
  float treble = 1;
  Vec3 direction{0};  // as the listener sees it; shorter than 1 for what is almost inside the head
};

Heard Hear(const Playing& playing) {
  Heard heard{.gain = playing.volume * (playing.mixer ? playing.mixer->Gain() : 1)};
  if (playing.source) heard.gain *= playing.source->volume;
  const auto listener = SoundListener::Current();
  if (!playing.reach || !listener) return heard;

  const Object& ears = listener->Owner();
  const Vec3 offset = glm::inverse(ears.Rotation()) * (playing.position - ears.Position());
  // A place that is not a number is silent, and never reaches OpenAL.
  if (!IsFinite(offset)) return {.gain = 0};
  const auto [near, far] = *playing.reach;
  // With near 3 and far 45, a sound 24 m away has way = 0.5 and a gain of (3/24)^0.75 * 0.75,
  // about 0.16. Anything closer than near counts as being at near.
  const float distance = std::max(Length(offset), near), way = InverseLerp(near, far, distance);
  // Gentler than nature, so that a fight across the map is still heard, and reaching silence at the end.
  heard.gain *= std::pow(near / distance, 0.75f) * (1 - way * way);
  // Within half a metre there is no direction, so that a sound at the head does not leap from ear
  // to ear.
  heard.direction = Length(offset) > 0.5f ? Normalized(offset) : Vec3(0);
  const bool behind = offset.z < -1;
  // The root dulls early: at way = 0.25 the treble is already 0.54. Straight behind the listener
  // it is halved again.
  heard.treble = Lerp(1, 0.08f, std::sqrt(way)) * (behind ? Lerp(1, 0.5f, -heard.direction.z) : 1);
  return heard;
}

// Without a handle this only works out the gain, which StartVoice tests and DropLeastImportant
// ranks by.
void Steer(Voice& voice) {
  if (voice.playing.source) voice.playing.position = voice.playing.source->Owner().Position();
  const Heard heard = Hear(voice.playing);
  voice.gain = heard.gain;
  if (!voice.handle) return;
  alSourcef(voice.handle, AL_GAIN, heard.gain);
  if (!voice.playing.reach) return;
  // Forward is +z in the engine and -z in OpenAL.
  alSource3f(voice.handle, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
  // One filter serves all voices, since OpenAL copies its settings when it is attached. It must
  // therefore be attached again after every change.
  alFilterf(output.distanceFilter, AL_LOWPASS_GAINHF, heard.treble);
  alSourcei(voice.handle, AL_DIRECT_FILTER, static_cast<ALint>(output.distanceFilter));
}

// Leaves the handle at 0 while the clip is unfinished, and Update tries again.
void BeginWhenMade(Voice& voice) {
  SoundClip& clip = *voice.playing.sound;
  const ALuint buffer = clip.Buffer();
  if (!buffer) return;
  alGenSources(1, &voice.handle);
  alSourcei(voice.handle, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice.handle, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(voice.handle, AL_LOOPING, voice.playing.loop);
  // A pitchSpread of 0.05 gives a pitch between 0.95 and 1.05.
  alSourcef(voice.handle, AL_PITCH, 1 + Random::Range(-clip.pitchSpread, clip.pitchSpread));
  // Before playing, or the first moment would sound at full gain from no direction.
  Steer(voice);
  alSourcePlay(voice.handle);
}

bool IsMusic(const Voice& voice) { return voice.playing.loop || voice.playing.mixer.Get() == &Audio::music; }

bool IsOver(const Voice& voice) {
  // A waiting effect is given up once it is too late, while music waits as long as it takes.
  if (!voice.handle) return !IsMusic(voice) && Clock::RealNow() - voice.askedAt > kMostLateness;
  ALint state = AL_STOPPED;
  alGetSourcei(voice.handle, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

// What would be missed least: faint, and far into its decay.
void DropLeastImportant() {
  const auto importance = [](const Voice& voice) {
    // The share still to play, squared with its sign kept, so an overdue voice falls below zero.
    // Halfway through, a gain of 0.8 counts 0.2 and loses to a fresh 0.3. Music goes only when
    // there is nothing else.
    const double left = 1 - (Clock::RealNow() - voice.askedAt) / voice.playing.sound->seconds;
    return IsMusic(voice) ? 1e9 : voice.gain * left * std::abs(left);
  };
  // Needs a list that is not empty; StartVoice calls it only when the list is full.
  const auto least = std::ranges::min_element(output.voices, {}, importance);
  if (least->handle) alDeleteSources(1, &least->handle);
  output.voices.erase(least);
}

}  // namespace

bool Mixer::SetParameter(std::string_view name, float value) {
  if (name != "Volume") return false;
  // NaN counts as full volume.
  decibels_ = std::isnan(value) ? 0 : Clamp(value, kSilent, 0);
  return true;
}

// -20 dB gives 0.1; at kSilent the gain is exactly 0 and not 0.01.
float Mixer::Gain() const { return decibels_ <= kSilent ? 0 : std::pow(10.f, decibels_ / 20); }

void StartVoice(Playing playing) {
  if (!playing.sound || !Audio::IsAudible()) return;
  Voice voice{std::move(playing), Clock::RealNow()};
  Steer(voice);
  // Music starts even when silent, since its volume may be raised later.
  if (voice.gain <= 0 && !IsMusic(voice)) return;
  if (output.voices.size() >= kMostVoices) DropLeastImportant();
  BeginWhenMade(output.voices.emplace_back(std::move(voice)));
}

void StopVoices(const std::function<bool(const Playing&)>& chosen) {
  output.Stop([&](const Voice& voice) { return chosen(voice.playing); });
}

void ReleaseVoices(const SoundSource& source) {
  for (Voice& voice : output.voices) {
    if (voice.playing.source.Get() != &source) continue;
    // Hear no longer sees the source after this, so its volume is folded in: 0.5 from a source at
    // 0.8 stays 0.4. The position remains where Steer last put it.
    voice.playing.volume *= source.volume;
    voice.playing.source = nullptr;
  }
}

void Audio::Play(const Sound& sound, float volume) { StartVoice({.sound = sound, .volume = volume}); }

void Audio::PlayAt(const Sound& sound, Vec3 position, Reach reach, float volume) {
  StartVoice({.sound = sound, .volume = volume, .reach = reach, .position = position});
}

bool Audio::IsAudible() {
  if (!output.tried && !App::headless) {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (!output.Open(OpenCardQuietly(), attributes)) LogInfo("No sound card: playing in silence");
  }
  return output.context != nullptr;
}

bool Audio::OpenLoopback() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
  // An output that is already open will do only if it is a loopback device; a sound card renders
  // nothing on request.
  if (output.context)
    return alcIsRenderFormatSupportedSOFT(output.device, kSampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
  return output.Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<Vec2> Audio::RenderLoopback(float seconds) {
  // One Vec2 holds a left and a right sample, so half a second makes 22050 entries.
  std::vector<Vec2> mix(static_cast<size_t>(seconds * kSampleRate), Vec2(0));
  alcRenderSamplesSOFT(output.device, mix.data(), static_cast<ALCsizei>(mix.size()));
  return mix;
}

bool Audio::IsWaitingForClips() {
  return std::ranges::any_of(output.voices, [](const Voice& voice) { return !voice.handle; });
}

void Audio::Update() {
  // Sweeping first keeps an effect that is already too late from starting, even if its clip has
  // just been finished.
  output.Stop(IsOver);
  for (Voice& voice : output.voices) voice.handle ? Steer(voice) : BeginWhenMade(voice);
}

}  // namespace engine
