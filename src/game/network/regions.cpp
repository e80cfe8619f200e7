/*
 * Finds a region by comparing the upper-cased name with `text` alone; each key is its text in
 * lower case, so "usw" finds USW, and an unknown name gives nullopt.
 */
#include "game/network/regions.h"

#include <algorithm>

#include "game/data/utilities.h"

namespace Tamrick::inline Network {

std::optional<RegionNames> FindRegion(std::string_view name) {
  const auto found = std::ranges::find(kRegions, UpperCased(std::string(name)), &RegionNames::text);
  return found != kRegions.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace Tamrick::inline Network
