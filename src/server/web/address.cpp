#include "server/web/address.h"

#include <arpa/inet.h>

#include <algorithm>

namespace server {
namespace {

bool IsPort(std::string_view text) {
  return !text.empty() && text.size() <= 5 &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Empty when the port is malformed.
std::string_view WithoutPort(std::string_view hop) {
  if (hop.starts_with('[')) {
    const std::size_t end = hop.find(']');
    if (end == std::string_view::npos) return {};
    const std::string_view port = hop.substr(end + 1);
    const bool fits = port.empty() || (port.starts_with(':') && IsPort(port.substr(1)));
    return fits ? hop.substr(1, end - 1) : std::string_view();
  }
  // IPv4 and a port have one colon between them; a bare IPv6 address has at least two.
  const std::size_t colon = hop.find(':');
  if (colon == std::string_view::npos || hop.find(':', colon + 1) != std::string_view::npos) return hop;
  return IsPort(hop.substr(colon + 1)) ? hop.substr(0, colon) : std::string_view();
}

}  // namespace

std::string NumericAddress(std::string_view text) {
  const std::string address(text);
  for (const int family : {AF_INET, AF_INET6}) {
    in6_addr bytes;
    char numeric[INET6_ADDRSTRLEN];
    if (inet_pton(family, address.c_str(), &bytes) != 1) continue;
    const std::string_view result = inet_ntop(family, &bytes, numeric, sizeof numeric),
                           mappedFromV4 = "::ffff:";
    return std::string(result.starts_with(mappedFromV4) ? result.substr(mappedFromV4.size()) : result);
  }
  return {};
}

std::string ForwardedAddress(std::string_view hop) {
  std::string address = NumericAddress(WithoutPort(hop));
  return address.empty() ? std::string(kUnreadableAddress) : address;
}

}  // namespace server
