#pragma once

#include <string>
#include <vector>

#include "driver/messages.h"
#include "engine/app/frame_loop.h"

namespace driver {

// The remote control: reads commands from standard input and runs the game in real time between them.
class Driver : public engine::Referable {
 public:
  // Answers go to the file descriptor `output`.
  Driver(engine::FrameLoop& loop, int output);

  void Run();

 private:
  std::optional<std::string> NextLine();
  std::string Answer(const std::string& line);
  std::string Execute(const Command& command);
  void Step();
  void Settle();
  void Tap(const Command& command);
  void Shoot(const std::string& path);
  Stats TakeStats();

  engine::FrameLoop& loop_;
  int output_;
  std::string unread_;
  bool inputEnded_ = false;

  Stats stats_;  // The byte counts are the totals at the last call.
  std::vector<float> updateTimes_;
  engine::FrameLoop::Time::time_point statsBegan_ = engine::FrameLoop::Time::now();
};

}  // namespace driver
