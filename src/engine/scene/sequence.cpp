#include "engine/scene/sequence.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

// A started sequence with those it is waiting for, innermost last.
struct SequenceRun {
  Ref<Component> owner;
  std::vector<Sequence> stack;
  SequencePhase phase = SequencePhase::Frame;
  std::function<bool()> isOver;  // empty while it is not waiting
  bool running = false;
  bool stopped = false;

  void Push(Sequence sequence) {
    sequence.coroutine_.promise().run_ = this;
    stack.push_back(std::move(sequence));
  }

  // A coroutine cannot be destroyed from inside itself, so a running one goes at its next wait.
  void Stop() {
    stopped = true;
    while (!running && !stack.empty()) stack.pop_back();
  }

  void Resume() {
    isOver = nullptr;
    running = true;
    while (!stopped && !isOver && !stack.empty()) {
      const auto innermost = stack.back().coroutine_;
      bool threw = true;
      owner->Guard("a timed sequence", [&] {
        innermost.resume();
        threw = false;
      });
      if (threw) break;
      if (innermost.done()) stack.pop_back();
    }
    running = false;
    if (stopped || !isOver) Stop();
  }
};

namespace {

struct DelayedCall {
  Ref<Component> owner;  // emptied to cancel the call
  double due;
  float period;  // negative for a single call
  MethodKey key;
  std::function<void()> call;
};

// Never destroyed, like the objects that own them.
std::vector<std::shared_ptr<SequenceRun>>& runs = *new std::vector<std::shared_ptr<SequenceRun>>;
std::vector<DelayedCall>& delayedCalls = *new std::vector<DelayedCall>;

// Frame lengths are floats, so their sum may fall just short of a round number of seconds.
constexpr double kTolerance = 1e-6;

void MakeDelayedCalls() {
  std::erase_if(delayedCalls, [](const DelayedCall& delayed) { return !delayed.owner; });
  for (size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
    DelayedCall& delayed = delayedCalls[i];
    if (!delayed.owner || delayed.due > Clock::Now() + kTolerance) continue;
    const Component& owner = *delayed.owner;
    const auto call = delayed.call;  // The call may add to the list and so move this entry.
    delayed.due = std::max(delayed.due + delayed.period, Clock::Now());
    if (delayed.period < 0) delayed.owner = nullptr;
    owner.Guard("a delayed call", call);
  }
}

// Over once the clock has run for that long, and never in the frame that began it.
template <double (*Now)()>
std::function<bool()> Timer(double length) {
  return [due = Now() + length - kTolerance, frame = Clock::FrameNumber()] {
    return Clock::FrameNumber() > frame && Now() >= due;
  };
}

}  // namespace

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->stopped;
}

void SequenceHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}

std::suspend_always Sequence::promise_type::WaitFor(SequencePhase phase, std::function<bool()> isOver) {
  run_->phase = phase;
  run_->isOver = std::move(isOver);
  return {};
}

std::suspend_always Sequence::promise_type::await_transform(Seconds wait) {
  return WaitFor(SequencePhase::Frame, Timer<Clock::Now>(wait.length));
}

std::suspend_always Sequence::promise_type::await_transform(RealSeconds wait) {
  return WaitFor(SequencePhase::Frame, Timer<Clock::RealNow>(wait.length));
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) { return await_transform(Seconds(0)); }

std::suspend_always Sequence::promise_type::await_transform(EndOfFrame) {
  return WaitFor(SequencePhase::EndOfFrame, [] { return true; });
}

std::suspend_always Sequence::promise_type::await_transform(NextPhysicsStep) {
  return WaitFor(SequencePhase::PhysicsStep, [] { return true; });
}

std::suspend_always Sequence::promise_type::await_transform(const SequenceHandle& other) {
  return WaitFor(SequencePhase::Frame, [other] { return !other.IsRunning(); });
}

std::suspend_always Sequence::promise_type::await_transform(Sequence inner) {
  run_->Push(std::move(inner));
  return {};
}

void ResumeSequences(SequencePhase phase) {
  if (phase == SequencePhase::Frame) MakeDelayedCalls();
  std::erase_if(runs, [](const auto& run) { return run->stopped; });
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    SequenceRun& run = *runs[i];
    if (!run.stopped && run.phase == phase && run.isOver()) run.Resume();
  }
}

SequenceHandle Component::Run(Sequence sequence) {
  if (!owner_->IsActiveInTree() || removed_) return {};
  const auto run = runs.emplace_back(std::make_shared<SequenceRun>());
  hasRunSequences_ = true;
  run->owner = this;
  run->Push(std::move(sequence));
  run->Resume();
  return SequenceHandle(run);
}

void Component::StopSequences() {
  if (!std::exchange(hasRunSequences_, false)) return;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i]->owner.Get() == this) runs[i]->Stop();
  }
}

void Component::Schedule(float seconds, float period, MethodKey key, std::function<void()> call) {
  delayedCalls.push_back({this, Clock::Now() + seconds, period, key, std::move(call)});
}

void Component::Cancel(MethodKey key) {
  for (DelayedCall& delayed : delayedCalls) {
    if (delayed.owner.Get() == this && delayed.key == key) delayed.owner = nullptr;
  }
}

void Component::CancelAllDelayed() {
  for (DelayedCall& delayed : delayedCalls) {
    if (delayed.owner.Get() == this) delayed.owner = nullptr;
  }
}

bool Component::IsScheduled(MethodKey key) const {
  return std::ranges::any_of(delayedCalls, [&](const DelayedCall& delayed) {
    return delayed.owner.Get() == this && delayed.key == key;
  });
}

}  // namespace engine
