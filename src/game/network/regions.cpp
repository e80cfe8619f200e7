#include "game/network/regions.h"

#include <algorithm>
#include <cctype>

namespace Tamrick::inline Network {

std::optional<RegionNames> FindRegion(std::string_view name) {
  const auto found = std::ranges::find(kRegions, UpperCase(name), &RegionNames::text);
  return found != kRegions.end() ? std::optional(*found) : std::nullopt;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return upper;
}

}  // namespace Tamrick::inline Network
