#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtests/library/home.h"
#include "support/server_files.h"
#include "support/web_client.h"
#include "support/web_relay.h"

namespace playtest {

// A guest at home whose game reaches the web service through a relay that can refuse or hold its posts, on a
// server that puts no interstitial ad in the way.
class RelayedGuest : public testing::Test {
 protected:
  void BuyTheFirstBundle();

  const support::ChangedAssets assets;
  support::Server server{ServerOptions()};
  const support::WebClient web{server.WebBase()};
  support::WebRelay relay{server.WebBase()};
  Client client{{.arguments = {"--web-base", relay.Base(), "--rooms", server.RoomAddress()}}};
  const std::string account = ReachHome(client);

 private:
  std::vector<std::string> ServerOptions() const;
};

}  // namespace playtest
