/*
 * Turns a posted body into named, unscrambled fields and hands them out as text, numbers, account
 * keys or JSON, throwing a Refusal for what does not fit. The constructor splits and decodes once;
 * the typed getters all read through Text, and the JSON ones also through Json, which limits
 * depth. The free functions then read single members of the objects that come out.
 */
#include "server/web/form.h"

#include <fmt/format.h>
#include <charconv>

#include <nlohmann/json.hpp>

#include "protocol/scramble.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::size_t kMostFields = 8;
constexpr std::size_t kLongestAccountId = 254;
constexpr int kDeepestJson = 16;  // writing JSON recurses, so depth could overflow the stack

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      decoded += text[at] == '+' ? ' ' : text[at];
      continue;
    }
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // from_chars stops at the first character that is no hex digit or at the end of the text, so
    // "%41" gives 'A' while "%4" and "%4g" are refused.
    if (end - digits.data() != 2) throw Refusal{"the body is not a form"};
    decoded += static_cast<char>(byte);
    at += 2;
  }
  return decoded;
}

// Gives up at the first level too many, so its own recursion is bounded as well: with a depth of
// 16, sixteen nested lists pass and a seventeenth does not.
bool IsDeeperThan(const json& value, int depth) {
  if (!value.is_structured()) return false;
  return depth == 0 || std::any_of(value.begin(), value.end(),
                                   [&](const json& part) { return IsDeeperThan(part, depth - 1); });
}

Refusal Wrong(std::string_view name, std::string_view expected) {
  return {fmt::format("{} is not {}", name, expected)};
}

}  // namespace

Form::Form(std::string_view body, std::uint8_t scrambleKey) {
  while (!body.empty()) {
    const std::string_view field = body.substr(0, body.find('&'));
    // The last field has no '&' after it, so the step is cut to what is left.
    body.remove_prefix(std::min(field.size() + 1, body.size()));
    const auto equals = field.find('=');
    // Checked before the field is stored: once eight names are held, a further field is refused
    // even if it repeats one. Below that, a repeated name replaces the earlier value.
    if (equals == std::string_view::npos || fields_.size() == kMostFields)
      throw Refusal{"the body is not a form"};
    // Decoded only after the split, so an escaped %26 or %3D stays part of the value. The name is
    // percent-encoded but not scrambled.
    auto value = protocol::Unscramble(PercentDecode(field.substr(equals + 1)), scrambleKey);
    if (!value) throw Refusal{"a field is not scrambled"};
    fields_[PercentDecode(field.substr(0, equals))] = std::move(*value);
  }
}

const std::string& Form::Text(const std::string& name) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) throw Refusal{name + " is missing"};
  return field->second;
}

int Form::Number(const std::string& name, int least, int most) const {
  const std::string& text = Text(name);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end must be reached, or "12abc" would pass as 12. Empty text and numbers too large for an
  // int come back as errors.
  if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) {
    throw Wrong(name, fmt::format("a whole number from {} to {}", least, most));
  }
  return number;
}

AccountKey Form::Key(const std::string& name) const {
  const std::string& id = Text(name);
  // An id that Printable would change is refused, not changed, since the result could name another
  // account.
  if (id.empty() || id.size() > kLongestAccountId || Printable(id) != id) throw Wrong(name, "an account id");
  return AccountKey(id);
}

json Form::Json(const std::string& name) const {
  const std::string& text = Text(name);
  // Without exceptions, bad JSON gives a discarded value, which is neither object nor list, so
  // Object and ListOfObjects refuse it.
  json value = json::parse(text, nullptr, false);
  // The parser takes a NUL for the end of the text.
  if (text.find('\0') != std::string::npos || IsDeeperThan(value, kDeepestJson))
    throw Wrong(name, "plain JSON");
  return value;
}

json Form::Object(const std::string& name) const {
  json value = Json(name);
  if (!value.is_object()) throw Wrong(name, "a JSON object");
  return value;
}

json Form::ListOfObjects(const std::string& name) const {
  json value = Json(name);
  if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_object))) {
    throw Wrong(name, "a JSON list of objects");
  }
  return value;
}

int CountOf(const json& object, const char* member) {
  const auto value = object.find(member);
  if (value == object.end()) return 0;
  if (!value->is_number()) throw Wrong(member, "a number");
  // Clamped before the cast, as converting a double outside int's range is undefined. 2.9 becomes
  // 2, -5 becomes 0 and 3e9 becomes 2147483647.
  return static_cast<int>(std::clamp<double>(value->get<double>(), 0, INT32_MAX));
}

bool FlagOf(const json& object, const char* member) {
  const auto value = object.find(member);
  if (value == object.end()) return false;
  if (!value->is_boolean()) throw Wrong(member, "true or false");
  return value->get<bool>();
}

std::string TextOf(const json& object, const char* member) {
  const auto value = object.find(member);
  // Null counts as absent here, whereas CountOf and FlagOf refuse it.
  if (value == object.end() || value->is_null()) return {};
  if (!value->is_string()) throw Wrong(member, "a text");
  return value->get<std::string>();
}

void ExpectShape(protocol::Record kind, const json& record) {
  if (const auto wrong = protocol::WrongMember(kind, record))
    throw Wrong(*wrong, "of the type that the game reads");
}

std::string Printable(std::string_view text) {
  std::string printable = protocol::ToAscii(text);
  std::ranges::replace_if(
      printable, [](char c) { return c != '\n' && (c < ' ' || c > '~'); }, ' ');
  return printable;
}

}  // namespace server
