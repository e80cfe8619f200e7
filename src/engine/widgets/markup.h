#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct StyledCharacter {
  char32_t character = 0;
  int byte = 0, length = 0;  // where it stands in the text
  bool bold = false;
  std::optional<Color> color;
};

// With `markup`, "<<" is one "<", and what is no known tag stays as it is.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool markup);

}  // namespace engine
