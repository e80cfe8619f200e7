#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

// A record lists its JSON members once, for reading and writing both:
//
//   void Members(JsonMembers& json) {
//     json("gold", gold);
//     json.Property("PlayerName", this, &Profile::PlayerName, &Profile::SetPlayerName);
//     json.Computed("KillRatio", this, &Profile::KillRatio);
//   }
//
// A member is a bool, number, enum (as its number), string, Vec2, Vec3, record, or a vector, string-keyed
// map, optional, unique_ptr or shared_ptr of those. Reading follows the order of the text, skips unknown
// members and leaves missing ones alone. Null empties an optional or a pointer and leaves anything else
// alone.
namespace engine {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One value inside a JsonDocument. Asking for the wrong type throws JsonError.
class JsonNode {
 public:
  explicit JsonNode(nlohmann::ordered_json& value) : value_(&value) {}

  bool IsNull() const;
  bool Bool() const;
  int64_t Integer(int64_t least, int64_t most) const;
  double Number(double mostMagnitude) const;
  const std::string& String() const;
  std::vector<JsonNode> Items() const;
  std::vector<std::pair<std::string_view, JsonNode>> Entries() const;

  void SetBool(bool value);
  void SetInteger(int64_t value);
  void SetNumber(float value);
  void SetNumber(double value);
  void SetString(std::string_view value);
  void MakeArray();
  void MakeObject();
  // Both results are valid until the next call on this node.
  JsonNode AddItem();
  JsonNode AddEntry(std::string_view name);

 private:
  nlohmann::ordered_json* value_;
};

class JsonDocument {
 public:
  JsonDocument();
  explicit JsonDocument(std::string_view text);
  ~JsonDocument();

  JsonNode Root() const { return JsonNode(*root_); }
  // Pure ASCII: other characters are escaped.
  std::string Text() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> root_;
};

template <class T>
void ReadNode(JsonNode node, T& value);
template <class T>
void WriteNode(JsonNode node, const T& value);

// Visits a record's members: all of them to write, or the one that is `wanted` to read.
class JsonMembers {
 public:
  explicit JsonMembers(JsonNode node, std::optional<std::string_view> wanted = {})
      : node_(node), wanted_(wanted) {}

  bool IsReading() const { return wanted_.has_value(); }
  bool IsReading(std::string_view name) const { return wanted_ == name; }

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (!wanted_) WriteNode(node_.AddEntry(name), member);
    if (wanted_ == name) ReadNode(node_, member);
  }

  // Written, and skipped on reading.
  template <class Record, class Getter>
  void Computed(std::string_view name, Record* record, Getter get) {
    if (!wanted_) WriteNode(node_.AddEntry(name), std::invoke(get, record));
  }

  template <class Record, class Getter, class Setter>
  void Property(std::string_view name, Record* record, Getter get, Setter set) {
    Computed(name, record, get);
    if (wanted_ != name) return;
    std::remove_cvref_t<std::invoke_result_t<Getter, Record*>> value{};
    if (node_.IsNull() && !requires { value.reset(); }) return;
    ReadNode(node_, value);
    std::invoke(set, record, std::move(value));
  }

 private:
  JsonNode node_;
  std::optional<std::string_view> wanted_;
};

template <class T>
void ListMembers(JsonMembers& json, T& record) {
  if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
    for (int axis = 0; axis < T::length(); ++axis)
      json(std::string_view("xyz").substr(axis, 1), record[axis]);
  } else {
    record.Members(json);
  }
}

template <class T>
void ReadNode(JsonNode node, T& value) {
  if constexpr (requires { *value, value.reset(); }) {
    value.reset();
    if (node.IsNull()) return;
    if constexpr (requires { value.emplace(); }) {
      value.emplace();
    } else {
      value = std::make_unique<typename T::element_type>();
    }
    ReadNode(node, *value);
  } else if (node.IsNull()) {
    return;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = node.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    ReadNode(node, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    constexpr uint64_t kMost = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), kMost));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(node.Number(std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = node.String();
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.clear();
    for (const auto& [name, entry] : node.Entries()) ReadNode(entry, value[std::string(name)]);
  } else if constexpr (requires { value.emplace_back(); }) {
    value.clear();
    for (const JsonNode item : node.Items()) ReadNode(item, value.emplace_back());
  } else {
    for (const auto& [name, entry] : node.Entries()) {
      JsonMembers json(entry, name);
      try {
        ListMembers(json, value);
      } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());  // so that the error names the member
      }
    }
  }
}

template <class T>
void WriteNode(JsonNode node, const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    node.SetString(value);
  } else if constexpr (requires { *value; }) {
    if (value) WriteNode(node, *value);
  } else if constexpr (std::is_same_v<T, bool>) {
    node.SetBool(value);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    node.SetInteger(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    node.SetNumber(value);
  } else if constexpr (requires { typename T::mapped_type; }) {
    node.MakeObject();
    for (const auto& [name, entry] : value) WriteNode(node.AddEntry(name), entry);
  } else if constexpr (requires { value.begin(); }) {
    node.MakeArray();
    for (const auto& item : value) WriteNode(node.AddItem(), item);
  } else {
    node.MakeObject();
    JsonMembers json(node);
    ListMembers(json, const_cast<T&>(value));  // One list serves both ways; writing changes nothing.
  }
}

template <class T>
std::string ToJson(const T& value) {
  const JsonDocument document;
  WriteNode(document.Root(), value);
  return document.Text();
}

// Reads over what `value` holds. Throws JsonError, perhaps half way, for text that is not a T.
template <class T>
void ReadJson(std::string_view text, T& value) {
  const JsonDocument document(text);
  if (document.Root().IsNull()) throw JsonError("the text is null");
  ReadNode(document.Root(), value);
}

// Empty for text that is not a T.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  std::optional<T> value(std::in_place);
  try {
    ReadJson(text, *value);
  } catch (const JsonError&) {
    value.reset();
  }
  return value;
}

}  // namespace engine
