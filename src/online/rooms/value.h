#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace online {

// A property's value or a remote call's argument. An enumeration travels as a byte when it is one byte
// wide and as an int otherwise, and a peer can send a number that is none of its enumerators.
class Value {
  template <class T>
  using Stored =
      std::conditional_t<std::is_enum_v<T>, std::conditional_t<sizeof(T) == 1, std::uint8_t, int>, T>;

 public:
  using Variant =
      std::variant<std::monostate, bool, std::uint8_t, int, float, double, std::string, glm::vec3, glm::quat>;

  // No value: what an absent property has.
  Value() = default;
  Value(const char* text) : held_(std::string(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  template <class T>
  requires std::is_constructible_v<Variant, std::in_place_type_t<Stored<T>>> Value(T value)
      : held_(std::in_place_type<Stored<T>>, static_cast<Stored<T>>(std::move(value))) {}

  // Empty when the value is of another type.
  template <class T>
  std::optional<T> As() const {
    const auto* value = std::get_if<Stored<T>>(&held_);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
  }

  const Variant& Held() const { return held_; }
  bool operator==(const Value&) const = default;

 private:
  Variant held_;
};

using Values = std::vector<Value>;

// The custom properties of a room or a player: `{{"GTS", 0}, {"RS", now}}`.
class Properties {
 public:
  using Entry = std::pair<const std::string, Value>;

  Properties() = default;
  Properties(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Empty when the key is absent or its value of another type.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    return At(key).As<T>();
  }
  Value At(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? Value() : found->second;
  }
  bool Has(std::string_view key) const { return entries_.contains(key); }
  bool Empty() const { return entries_.empty(); }

  void Set(std::string_view key, Value value) { entries_[std::string(key)] = std::move(value); }
  void Merge(const Properties& changes) {
    for (const auto& [key, value] : changes.entries_) entries_[key] = value;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const Properties&) const = default;

 private:
  std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace online
