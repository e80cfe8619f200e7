#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

struct Step {
  std::uint8_t choice;
  std::string_view bytes;
};

// Reads the input as a script: a byte that says what to do, a length, and that many bytes to do it with.
inline std::vector<Step> Steps(const std::uint8_t* data, std::size_t size) {
  std::vector<Step> steps;
  for (std::string_view rest(reinterpret_cast<const char*>(data), size); rest.size() >= 2;) {
    steps.push_back({static_cast<std::uint8_t>(rest[0]), rest.substr(2, static_cast<std::uint8_t>(rest[1]))});
    rest.remove_prefix(2 + steps.back().bytes.size());
  }
  return steps;
}

}  // namespace fuzz
