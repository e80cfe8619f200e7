#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A value that arrives later, such as a web reply. Copies share it, and a timed sequence can co_await it.
template <class T>
class Pending {
 public:
  bool IsReady() const { return state_->value.has_value(); }
  const T& Value() const { return state_->value.value(); }

  void Fulfil(T value) const {
    const auto state = state_;
    state->value.emplace(std::move(value));
    for (const auto& follower : std::exchange(state->followers, {})) follower(*state->value);
  }

  // Calls `next` with the value when it arrives, whether or not anybody still waits, so `next` must hold
  // components by Ref. When `next` returns something, that is pending in turn.
  template <class Next>
  auto Then(Next next) const {
    using Result = std::invoke_result_t<Next, const T&>;
    if constexpr (std::is_void_v<Result>) {
      IsReady() ? next(Value()) : state_->followers.push_back(std::move(next));
    } else {
      Pending<Result> result;
      Then([result, next = std::move(next)](const T& value) { result.Fulfil(next(value)); });
      return result;
    }
  }

 private:
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> followers;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
