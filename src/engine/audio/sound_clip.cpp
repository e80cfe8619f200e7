/*
 * Makes clips on two background threads and hands them to OpenAL on the caller's. Prepare orders
 * the making once, the worker fills samples_ and raises made_, and a later Buffer uploads the
 * result. Only samples_ and made_ pass between threads; requested_ and buffer_ have no lock and
 * belong to the calling side.
 */
#include "engine/audio/sound_clip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/audio.h"

namespace engine {
namespace {

class Workshop {
 public:
  void Order(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop the wait can still return true if jobs remain, so the second test is what leaves
    // them unmade.
    while (wake_.wait(lock, stop, [&] { return !jobs_.empty(); }) && !stop.stop_requested()) {
      const auto job = std::move(jobs_.front());
      jobs_.pop_front();
      // Unlocked while the job runs, so that Order never waits for a clip to be made.
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  // Last, so that it starts after the queue exists and is joined before the queue goes.
  std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

// Long clips have a thread of their own, so that a click never waits behind a piece of music.
Workshop& WorkshopFor(float seconds) {
  static Workshop forShort, forLong;
  return seconds < 4 ? forShort : forLong;
}

}  // namespace

SoundClip::SoundClip(std::string name, float seconds, std::function<Samples()> make)
    : name(std::move(name)), seconds(seconds), make(std::move(make)) {}

SoundClip::~SoundClip() {
  if (buffer_ && alcGetCurrentContext()) alDeleteBuffers(1, &buffer_);
}

void SoundClip::Prepare() {
  if (requested_ || !Audio::IsAudible()) return;
  requested_ = true;
  // The job holds the clip alive until it is made, so a clip must be owned by a shared_ptr.
  WorkshopFor(seconds).Order([self = shared_from_this()] {
    self->samples_ = self->make();
    // Raised last: whoever sees it true also sees the finished samples.
    self->made_ = true;
  });
}

unsigned SoundClip::Buffer() {
  Prepare();
  if (buffer_ || !made_) return buffer_;
  // Moved out, so the memory is freed once OpenAL has its copy.
  const Samples samples = std::move(samples_);
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), kSampleRate);
  return buffer_;
}

}  // namespace engine
