#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Tells member functions of any class apart. All zero for a lambda.
using MethodKey = std::array<char, 2 * sizeof(void*)>;

template <class Callable>
MethodKey KeyOf([[maybe_unused]] const Callable& callable) {
  MethodKey key{};
  if constexpr (std::is_member_function_pointer_v<Callable>)
    std::memcpy(key.data(), &callable, sizeof callable);
  return key;
}

// The part of Event that does not depend on its arguments, compiled once.
class HandlerList {
 public:
  void RemoveAll(const Referable* owner);
  void Clear() { handlers_.reset(); }
  bool HasHandlers() const;

 protected:
  struct Handler {
    const Referable* owner;
    Lifeline life;
    MethodKey key;
    std::function<void(void* arguments)> call;

    bool Alive() const { return !owner || life.Alive(); }
  };

  void Append(const Referable* owner, MethodKey key, std::function<void(void*)> call);
  void RemoveLatest(const Referable* owner, MethodKey key);
  void CallAll(void* arguments) const;

 private:
  std::vector<Handler>& Editable();

  std::shared_ptr<std::vector<Handler>> handlers_;
};

// Calls its handlers in the order added, over a snapshot, skipping those whose owner has been destroyed.
//   static inline Event<int> OnScore;   OnScore.Add(this, &Board::Show);   OnScore(3);
// A handler may leave out all of the arguments.
template <class... Args>
class Event : public HandlerList {
 public:
  // `handler` is a member function of the owner, or a lambda that is safe while the owner lives.
  template <class Owner, class Callable>
  void Add(Owner* owner, Callable handler) {
    if constexpr (!std::is_member_function_pointer_v<Callable>) {
      Append(owner, {}, Erased(std::move(handler)));
    } else if constexpr (std::is_invocable_v<Callable, Owner*, Args&...>) {
      Append(owner, KeyOf(handler), Erased([=](Args&... args) { (owner->*handler)(args...); }));
    } else {
      Append(owner, KeyOf(handler), [=](void*) { (owner->*handler)(); });
    }
  }

  // A handler that stays as long as the event does.
  template <class Callable>
  void Add(Callable handler) {
    Append(nullptr, {}, Erased(std::move(handler)));
  }

  // Takes out the latest entry of that handler, if there is one.
  template <class Method>
  void Remove(const Referable* owner, Method method) {
    RemoveLatest(owner, KeyOf(method));
  }

  void operator()(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    CallAll(&arguments);
  }

 private:
  template <class Callable>
  static std::function<void(void*)> Erased(Callable handler) {
    return [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Callable&, Args&...>) {
        std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
      } else {
        handler();
      }
    };
  }
};

}  // namespace engine
