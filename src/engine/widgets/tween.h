#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace engine {

// Moves its widget between a closed and an open state, in real time. It starts closed, but leaves the
// widget alone until it is first played or set.
class Tween : public WidgetPart {
 public:
  enum class Pace { Even, Slowing, Smooth, Overshooting };
  template <class T>
  struct Ends {
    T closed, open;
  };

  std::optional<Ends<Vec2>> position;
  std::optional<Ends<float>> scale;
  std::optional<Ends<float>> opacity;
  float seconds = 0.2f;
  Pace pace = Pace::Slowing;
  bool opensWhenEnabled = false;  // each time, from closed
  Event<> onFinished;

  // These go on from wherever it is.
  void Open();
  void Close();
  // Opens and closes by turns.
  void Play();
  // At once.
  void SetOpen(bool open);
  bool IsOpen() const { return open_; }
  bool IsPlaying() const { return progress_ != (open_ ? 1 : 0); }

  void Enabled() override;
  void Frame() override;

 private:
  void Apply();

  bool open_ = false;
  float progress_ = 0;
};

// Turns its object about z for as long as it is shown, in real time.
class Spin : public Component {
 public:
  float degreesPerSecond = -360;

  void Frame() override;
};

}  // namespace engine
