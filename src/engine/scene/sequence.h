#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/pending.h"

// g++ 12 miscompiles some coroutines. Inside a co_await expression put no lambda, no braced temporary that
// holds a string or a container, and no `?:`; never write `if (co_await x)`; write no coroutine lambdas.
// Name the thing first. And take parameters by value: a reference dangles after the first wait.
namespace engine {

// What a sequence can co_await, besides a Pending and another Sequence.
struct Seconds {
  explicit Seconds(double length) : length(length) {}
  double length;
};
struct RealSeconds {
  explicit RealSeconds(double length) : length(length) {}
  double length;
};
struct NextFrame {};
struct EndOfFrame {};
struct NextPhysicsStep {};

// The points of a frame at which waiting sequences go on.
enum class SequencePhase { Replies, PhysicsStep, Frame, EndOfFrame };

struct SequenceRun;

// A started sequence. Dropping the handle does not stop it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<SequenceRun> run_;
};

// A timed sequence: a coroutine that does nothing until it is given to Component::Run or awaited by another.
class [[nodiscard]] Sequence {
 public:
  class promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend struct SequenceRun;
  explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// Each wait is written into the run, which resumes the coroutine when the wait is over.
class Sequence::promise_type {
 public:
  template <class T>
  struct Reply : std::suspend_always {
    Pending<T> pending;
    T await_resume() const { return pending.Value(); }
  };

  Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Seconds wait);
  std::suspend_always await_transform(RealSeconds wait);
  std::suspend_always await_transform(NextFrame);
  std::suspend_always await_transform(EndOfFrame);
  std::suspend_always await_transform(NextPhysicsStep);
  std::suspend_always await_transform(const SequenceHandle& other);
  std::suspend_always await_transform(Sequence inner);
  template <class T>
  Reply<T> await_transform(const Pending<T>& pending) {
    WaitFor(SequencePhase::Replies, [pending] { return pending.IsReady(); });
    return {{}, pending};
  }

 private:
  friend struct SequenceRun;
  std::suspend_always WaitFor(SequencePhase phase, std::function<bool()> isOver);

  SequenceRun* run_ = nullptr;
};

// For the frame loop. Delayed calls are made in the Frame phase.
void ResumeSequences(SequencePhase phase);

}  // namespace engine
