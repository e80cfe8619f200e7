#pragma once

#include <string>
#include <string_view>

namespace server {

// What a forwarded hop that names no address counts as. No option can name it, since they take numeric
// addresses only, so it is never a proxy, a reporter or loopback; and all such hops share one guess limit,
// as a limit for each text would give a guesser a fresh one with every text that it made up.
inline constexpr std::string_view kUnreadableAddress = "unreadable";

// In the form in which the service compares addresses: numeric, and an IPv4 address without the ::ffff: that
// maps it into IPv6. Empty when the text is no numeric address.
std::string NumericAddress(std::string_view text);

// The address of a hop of X-Forwarded-For, which some proxies write with a port: `203.0.113.5:50001`,
// `[2001:db8::5]:443` or `[2001:db8::5]`. kUnreadableAddress when it names none.
std::string ForwardedAddress(std::string_view hop);

// What the service counts as one address, of one in the form of NumericAddress: one subscriber is given a
// whole /64 of IPv6 addresses, so that is one address, written as its first.
std::string Subscriber(const std::string& address);

}  // namespace server
