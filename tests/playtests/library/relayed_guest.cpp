/*
 * Turns interstitial ads off for the fixture's server and buys a bundle by tapping through the
 * market.
 */
#include "playtests/library/relayed_guest.h"

#include <nlohmann/json.hpp>

namespace playtest {

// Runs while `server` is initialised, so `assets` must stay declared before it.
std::vector<std::string> RelayedGuest::ServerOptions() const {
  assets.Edit("service.json",
              [](nlohmann::json& service) { service["ad"]["android"]["showInterstialAds"] = false; });
  return {"--assets", assets.Path()};
}

void RelayedGuest::BuyTheFirstBundle() {
  client.Tap("tab-gold");
  client.Tap("market-bundles");
  client.Tap("bundle-buy");
  client.WaitFor("bundle-purchased");
}

}  // namespace playtest
