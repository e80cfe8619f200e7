#pragma once

#include <gtest/gtest.h>

#include "playtests/library/home.h"
#include "support/server_files.h"
#include "support/web_client.h"

namespace playtest {

// A new guest with a touch screen, at home, on a service that shows no full-screen ads.
class MenuVisit : public testing::Test {
 protected:
  // Restarts the game with a changed profile at the service.
  void ComeBackWith(const nlohmann::json& changes) {
    client.Quit();
    web.ChangeProfile(account, changes);
    client.Start();
    WaitForHome(client);
  }

  std::vector<std::string> ServerOptions() const {
    assets.Edit("service.json",
                [](nlohmann::json& service) { service["ad"]["android"]["showInterstialAds"] = false; });
    return {"--assets", assets.Path()};
  }

  const support::ChangedAssets assets;
  support::Server server{ServerOptions()};
  const support::WebClient web{server.WebBase()};
  Client client{server, {.arguments = {"--touch"}}};
  const std::string account = ReachHome(client);
};

}  // namespace playtest
