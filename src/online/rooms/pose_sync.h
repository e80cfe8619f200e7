#pragma once

#include <deque>

#include "online/rooms/room_view.h"

namespace online {

// Beside a RoomView, gives the other copies the owner's position and rotation. They show it a moment
// late, so that they can move smoothly from one state to the next.
class PoseSync : public engine::Component, public ViewListener {
 public:
  // The owner's metres and degrees a second, with which the others carry on briefly when a state is late.
  void SetSpeeds(engine::Vec3 velocity, float turnSpeed);
  // The owner has been put somewhere else, and the others should not glide there. A move too fast for
  // any player counts as a jump by itself.
  void Jump() { jumps_ = (jumps_ + 1) % kJumpCycle; }

  void Frame() override;
  void OnStateStream(StateStream& stream, const MessageInfo& info) override;

 private:
  static constexpr int kJumpCycle = 64;

  struct Sample {
    double time = 0;
    engine::Vec3 position{0};
    engine::Quat rotation = engine::kNoTurn;
    engine::Vec3 velocity{0};
    float turnSpeed = 0;
  };

  void Add(const Sample& sample, bool jumped);
  Sample PoseAt(double time) const;
  void Show(const Sample& pose);

  Sample own_;
  int jumps_ = 0;
  std::deque<Sample> samples_;  // oldest first
  // Seconds that states take to get here, and the delay that follows it gently.
  double lateness_ = 0;
  double delay_ = 0;
};

}  // namespace online
