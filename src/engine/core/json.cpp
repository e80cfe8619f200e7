/*
 * Wraps a JSON tree from nlohmann so that the header needs only its forward declarations. A
 * JsonDocument owns the tree, and each JsonNode is a bare pointer into it, so nodes must not
 * outlive their document. Parse enforces the limits on depth and members while the text is being
 * read, and the typed getters go through Expect, which turns a mismatch into a JsonError.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Copying a value recurses, and an object finds its members by a linear search, so hostile text could
// overflow the stack or stall a frame.
constexpr int kDeepest = 64;
constexpr int kMostMembers = 4096;

void Expect(bool holds, const char* what, const Json& value) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", what, value.type_name()));
}

// The limits are checked in the parser's callback, so oversized text is refused before the whole
// tree is built. The JsonError thrown there is no Json::exception and passes the catch below
// unchanged.
Json Parse(std::string_view text) {
  std::array<int, kDeepest + 2> members{};
  const auto limit = [&](int depth, Json::parse_event_t event, Json&) {
    if (depth > kDeepest) throw JsonError("nested too deeply");
    // An object's start is reported at its parent's depth and its keys one deeper: the root starts
    // at depth 0 and counts its keys in slot 1. Sibling objects share a slot, hence the reset. The
    // deepest start allowed, at 64, uses slot 65, the last one.
    if (event == Json::parse_event_t::object_start) members[depth + 1] = 0;
    if (event == Json::parse_event_t::key && ++members[depth] > kMostMembers)
      throw JsonError("too many members");
    return true;
  };
  try {
    return Json::parse(text, limit);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

}  // namespace

bool JsonNode::IsNull() const { return value_->is_null(); }

bool JsonNode::Bool() const {
  Expect(value_->is_boolean(), "true or false", *value_);
  return value_->get<bool>();
}

int64_t JsonNode::Integer(int64_t least, int64_t most) const {
  // The bound lies just below 2^63, so the conversion to int64_t on the next line cannot overflow.
  // A number such as 3.0 passes as 3, while 2.5 fails the comparison with its floor.
  const double number = Number(9.2e18);
  const int64_t whole = value_->get<int64_t>();
  Expect(number == std::floor(number) && whole >= least && whole <= most, "a whole number in range", *value_);
  return whole;
}

double JsonNode::Number(double mostMagnitude) const {
  Expect(value_->is_number() && std::abs(value_->get<double>()) <= mostMagnitude, "a number in range",
         *value_);
  return value_->get<double>();
}

const std::string& JsonNode::String() const {
  Expect(value_->is_string(), "a string", *value_);
  return value_->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Items() const {
  Expect(value_->is_array(), "an array", *value_);
  std::vector<JsonNode> items;
  for (Json& item : *value_) items.emplace_back(item);
  return items;
}

// The names are views of the keys inside the document, so they last only while this object is left
// unchanged.
std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Entries() const {
  Expect(value_->is_object(), "an object", *value_);
  std::vector<std::pair<std::string_view, JsonNode>> entries;
  for (auto& [name, entry] : value_->get_ref<Json::object_t&>()) entries.emplace_back(name, JsonNode(entry));
  return entries;
}

void JsonNode::SetBool(bool value) { *value_ = value; }
void JsonNode::SetInteger(int64_t value) { *value_ = value; }
void JsonNode::SetNumber(double value) { *value_ = value; }
void JsonNode::SetString(std::string_view value) { *value_ = value; }
void JsonNode::MakeArray() { *value_ = Json::array(); }
void JsonNode::MakeObject() { *value_ = Json::object(); }
JsonNode JsonNode::AddItem() { return JsonNode(value_->emplace_back()); }
// A null value becomes an object here, as it becomes an array in AddItem. A name already present
// yields its existing entry.
JsonNode JsonNode::AddEntry(std::string_view name) { return JsonNode((*value_)[std::string(name)]); }

// Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void JsonNode::SetNumber(float value) {
  char text[32];
  double widened = 0;
  // The largest float has the shortest text 3.4028235e+38, which widens to slightly more than the
  // float itself. Number would refuse that on reading back, so in that case the float is stored
  // directly.
  std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, widened);
  *value_ = std::abs(widened) > std::numeric_limits<float>::max() ? value : widened;
}

JsonDocument::JsonDocument() : root_(std::make_unique<Json>()) {}
JsonDocument::JsonDocument(std::string_view text) : root_(std::make_unique<Json>(Parse(text))) {}
JsonDocument::~JsonDocument() = default;

// Invalid UTF-8 is written as the replacement character, where the default handler would throw.
std::string JsonDocument::Text() const { return root_->dump(-1, ' ', true, Json::error_handler_t::replace); }

}  // namespace engine
