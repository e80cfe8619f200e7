#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine {

class Collider;
struct Contact;
class Object;

// Behaviour attached to an object. It is "live" while it is enabled and its object is active in the tree.
class Component : public Referable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not yet set in the constructor.
  Object& Owner() const { return *owner_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return live_; }
  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs the sequence up to its first wait. It stops when the object is deactivated, and does not start on
  // an inactive one; disabling the component leaves it running.
  SequenceHandle Run(Sequence sequence);
  void StopSequences();

  // A delayed call, in game time, of one of this component's member functions or of a lambda. It outlives
  // deactivation and ends with the component.
  template <class Callable>
  void After(float seconds, Callable call) {
    Schedule(seconds, -1, KeyOf(call), Bound(call));
  }
  template <class Callable>
  void Every(float firstAfter, float period, Callable call) {
    Schedule(firstAfter, period, KeyOf(call), Bound(call));
  }
  template <class Self>
  void CancelDelayed(void (Self::*method)()) {
    Cancel(KeyOf(method));
  }
  template <class Self>
  bool IsDelayed(void (Self::*method)()) const {
    return IsScheduled(KeyOf(method));
  }
  void CancelAllDelayed();

  // Once, when the object first becomes active, even if the component is disabled.
  virtual void Created() {}
  virtual void Enabled() {}
  // Once, before the first frame in which it is live.
  virtual void Started() {}
  virtual void PhysicsStep() {}
  virtual void Frame() {}
  virtual void AfterFrame() {}
  virtual void Disabled() {}
  // Only after Created. Refs to whatever goes in the same frame still work here.
  virtual void Destroyed() {}

  virtual void TriggerEntered(Collider& /*other*/) {}
  virtual void TriggerLeft(Collider& /*other*/) {}
  virtual void Collided(const Contact& /*contact*/) {}

  virtual void AppPaused(bool /*paused*/) {}
  virtual void AppFocused(bool /*focused*/) {}
  virtual void AppQuitting() {}
  // After every component has heard of a pause or of quitting, so that what any of them posted on hearing it
  // is kept too: this writes what it keeps for the next run. Nothing is posted here.
  virtual void AppSaving() {}

  // The edge of a callback: what `call` throws is logged as an error of this component, and goes no further.
  template <class Call>
  void Guard(const char* during, Call&& call) const {
    try {
      call();
    } catch (const std::exception& error) {
      Report(during, error);
    }
  }

 private:
  friend class Object;
  friend struct Lifecycle;

  template <class Self, class Result>
  std::function<void()> Bound(Result (Self::*method)()) {
    static_assert(!std::is_same_v<Result, Sequence>, "a sequence must be given to Run");
    return [self = static_cast<Self*>(this), method] { (self->*method)(); };
  }
  static std::function<void()> Bound(std::function<void()> call) { return call; }
  void Schedule(float seconds, float period, MethodKey key, std::function<void()> call);
  void Cancel(MethodKey key);
  bool IsScheduled(MethodKey key) const;
  void Report(const char* during, const std::exception& error) const;

  Object* owner_ = nullptr;
  bool enabled_ = true, created_ = false, started_ = false, live_ = false, removed_ = false;
  bool hasRunSequences_ = false;
  bool overrides_[4] = {};  // PhysicsStep, Frame, AfterFrame, Started
};

}  // namespace engine
