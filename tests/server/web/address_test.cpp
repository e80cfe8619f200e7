#include "server/web/address.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(ForwardedAddress, ReadsTheAddressWithOrWithoutAPortAndNothingElse) {
  const std::string unreadable(kUnreadableAddress);
  const std::pair<std::string, std::string> cases[] = {
      {"203.0.113.5", "203.0.113.5"},
      {"203.0.113.5:50001", "203.0.113.5"},
      {"2001:DB8:0::5", "2001:db8::5"},
      {"[2001:db8::5]", "2001:db8::5"},
      {"[2001:db8::5]:443", "2001:db8::5"},
      {"::ffff:203.0.113.5", "203.0.113.5"},
      {"[::ffff:203.0.113.5]:443", "203.0.113.5"},
      {"::ffff:cb00:7105", "203.0.113.5"},
      {"203.0.113.5:65535", "203.0.113.5"},
      // Not a mapped IPv4 address, though its text begins as one does.
      {"::ffff:0:7f00:1", "::ffff:0:7f00:1"},
      // What looks like loopback or the proxy, but is not an address, must not count as either.
      {"unknown", unreadable},
      {"", unreadable},
      {"localhost", unreadable},
      {"127.0.0.1:", unreadable},
      {"127.0.0.1:http", unreadable},
      {"127.0.0.1:443:443", unreadable},
      {"127.0.0.1:123456", unreadable},
      {"127.0.0.1:65536", unreadable},
      {"[127.0.0.1]:99999", unreadable},
      {"[::1]:99999", unreadable},
      {"[::1", unreadable},
      {"[::1]443", unreadable},
      {"::1]:443", unreadable},
      {"[::1]:", unreadable},
      {"::1%lo", unreadable},
  };
  for (const auto& [hop, address] : cases) EXPECT_EQ(ForwardedAddress(hop), address) << hop;
  EXPECT_EQ(NumericAddress(kUnreadableAddress), "") << "no option can name it";
}

}  // namespace
}  // namespace server
