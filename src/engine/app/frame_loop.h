#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/app/window.h"

namespace engine {

struct LaunchOptions {
  WindowOptions window;
  bool headless = false;
  bool touch = false;
  std::filesystem::path dataDirectory;
};

// The running program: opens the window and the stored settings, runs frames in real time, and on
// destruction quits in good order.
class FrameLoop : public Referable {
 public:
  using Time = std::chrono::steady_clock;

  // Throws std::runtime_error when the window or the data directory cannot be had.
  explicit FrameLoop(const LaunchOptions& options);
  ~FrameLoop();

  // Waits until the next frame is due, and runs it.
  void Step();
  Time::time_point NextFrameDue() const { return due_; }

  // Ignores App::framesPerSecond.
  bool uncapped = false;

 private:
  std::optional<Window> window_;
  int64_t framesInScene_ = 0;
  Time::time_point lastFrame_ = Time::now(), due_ = lastFrame_;
};

// The order in which the game hears of a pause and of quitting, kept here alone: every component hears, then
// each writes what it keeps (AppSaving), then the stored settings, and both wait for the disk.
void PauseApp(bool paused);
// What the loop's end does: then the scene goes, the posts in order are given two seconds, and the disk is
// waited for.
void QuitApp();

}  // namespace engine
