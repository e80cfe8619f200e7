#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Tamrick::inline Network {

// How the web service numbers the regions; also their order in the region list.
enum class RegionCode { eu, us, asia, jp, au, cae, sa, usw, other };

struct RegionNames {
  RegionCode code;
  std::string_view text;  // as stored and as the pickers give it
  std::string_view key;   // as the room service and the web room lists know it
};

inline constexpr std::array<RegionNames, 8> kRegions{{{RegionCode::eu, "EU", "eu"},
                                                      {RegionCode::us, "US", "us"},
                                                      {RegionCode::asia, "ASIA", "asia"},
                                                      {RegionCode::jp, "JP", "jp"},
                                                      {RegionCode::au, "AU", "au"},
                                                      {RegionCode::cae, "CAE", "cae"},
                                                      {RegionCode::sa, "SA", "sa"},
                                                      {RegionCode::usw, "USW", "usw"}}};

// By its text or its key, in any case.
std::optional<RegionNames> FindRegion(std::string_view name);

}  // namespace Tamrick::inline Network
