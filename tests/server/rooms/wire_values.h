#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/wire.h"

// Property values of the room messages, written briefly.
namespace server::test {

using Entries = std::vector<std::pair<std::string, wire::Value>>;

inline wire::Value Integer(int number) {
  wire::Value value;
  value.set_integer(number);
  return value;
}

inline wire::Value Byte(std::uint32_t number) {
  wire::Value value;
  value.set_byte(number);
  return value;
}

inline wire::Value WideReal(double number) {
  wire::Value value;
  value.set_wide_real(number);
  return value;
}

inline wire::Value Text(const std::string& text) {
  wire::Value value;
  value.set_text(text);
  return value;
}

}  // namespace server::test
