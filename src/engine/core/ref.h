#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

// Shared by a target and its Refs, and outlives the target while a Ref remains. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_) Release();
  }

  bool Alive() const { return state_ && state_->alive; }

 private:
  friend class Referable;
  struct State {
    int holders = 1;
    bool alive = true;
  };

  void Release();

  State* state_ = nullptr;
};

// Base of whatever a Ref can point at or an event handler can belong to. A copy is a new target.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) {}
  Referable& operator=(const Referable&) { return *this; }
  ~Referable() { EmptyRefs(); }

  const Lifeline& Life() const {
    if (!life_.state_) life_.state_ = new Lifeline::State;
    return life_;
  }

 protected:
  void EmptyRefs() {
    if (life_.state_) life_.state_->alive = false;
  }

 private:
  mutable Lifeline life_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A pointer that turns empty when its target is destroyed, and throws when used empty.
// A member of this type needs only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target)
      : target_(target), life_(target ? target->Life() : Lifeline()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), life_(other.life_) {}
  // For an interface that `whole` implements.
  Ref(T* target, const Referable& whole) : target_(target), life_(whole.Life()) {}

  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  T* operator->() const {
    if (!life_.Alive()) ThrowEmptyRef(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return life_.Alive(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  // Empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  Lifeline life_;
};

}  // namespace engine
