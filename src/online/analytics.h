#pragma once

#include <map>
#include <string>
#include <string_view>

namespace online {

// No provider is connected: events go to analytics.jsonl in the data directory, and never leave the device.
struct Analytics {
  using Parameters = std::map<std::string, std::string>;

  // A file that has reached this size starts again from its newer half.
  static constexpr size_t kMostBytes = 256 << 10;

  static void Send(std::string_view event, const Parameters& parameters = {});
};

}  // namespace online
