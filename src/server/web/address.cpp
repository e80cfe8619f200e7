#include "server/web/address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace server {
namespace {

bool IsPort(std::string_view text) {
  if (text.empty() || text.size() > 5 ||
      !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  int port = 0;
  for (const char digit : text) port = port * 10 + (digit - '0');
  return port <= 65535;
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
  char numeric[INET6_ADDRSTRLEN];
  in_addr v4{};
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return inet_ntop(AF_INET, &v4, numeric, sizeof numeric);
  in6_addr v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return {};
  // Only the address read whole tells a mapped IPv4 address from others that begin with the same text.
  if (IN6_IS_ADDR_V4MAPPED(&v6)) {
    std::memcpy(&v4, &v6.s6_addr[12], sizeof v4);
    return inet_ntop(AF_INET, &v4, numeric, sizeof numeric);
  }
  return inet_ntop(AF_INET6, &v6, numeric, sizeof numeric);
}

std::string ForwardedAddress(std::string_view hop) {
  std::string address = NumericAddress(WithoutPort(hop));
  return address.empty() ? std::string(kUnreadableAddress) : address;
}

std::string Subscriber(const std::string& address) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> text{};
  return inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
}

}  // namespace server
