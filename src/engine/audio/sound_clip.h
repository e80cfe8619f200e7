#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

struct Samples {
  int channels = 1;             // only a clip with one channel can be heard from a place
  std::vector<int16_t> values;  // interleaved
};

// A recording that is made on a background thread when first needed, and never when nothing can be heard.
class SoundClip : public std::enable_shared_from_this<SoundClip> {
 public:
  SoundClip(std::string name, float seconds, std::function<Samples()> make);
  ~SoundClip();

  const std::string name;
  const float seconds;
  // Runs on any thread, so it must touch nothing of the scene.
  const std::function<Samples()> make;
  // Each playing is detuned by up to this share, so that a repeated sound does not turn mechanical.
  float pitchSpread = 0;

  // Starts the making ahead of the first playing, which otherwise waits for it.
  void Prepare();

  // For the mixer: the device's buffer, or 0 while the clip is being made.
  unsigned Buffer();

 private:
  Samples samples_;
  std::atomic<bool> made_ = false;
  bool requested_ = false;
  unsigned buffer_ = 0;
};

// May be empty: playing an empty one does nothing.
using Sound = std::shared_ptr<SoundClip>;

}  // namespace engine
