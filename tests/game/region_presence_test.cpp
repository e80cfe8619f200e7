#include <gmock/gmock.h>

#include <mutex>

#include "game/data/utilities.h"
#include "game/hub_test.h"
#include "game/network/network_manager.h"
#include "support/scripted_web_server.h"

namespace Tamrick {
namespace {

using RegionPresence = HubTest;

// The service keeps the region it heard of last, so a switch must not let the leaving land after the arrival.
TEST_F(RegionPresence, ALeavingIsNeverOvertakenByTheNextArrival) {
  std::mutex lock;
  std::vector<std::string> applied;
  const support::ScriptedWebServer server([&](const support::ScriptedWebServer::Request& request) {
    // The leaving is the slower, so that the arrival would overtake it.
    if (request.path == Constants::REGION_URL_DISCONNECTED.path)
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::lock_guard held(lock);
    applied.push_back(request.path);
    return support::ScriptedWebServer::Reply{200, EngineUtility::EncryptData(R"({"error":""})")};
  });
  WebSettings::base = server.Base();
  auto& network = NewObject().Add<NetworkManager>();
  network.playerData = &playerData;

  network.OnDisconnected();
  network.PostRegionConnected(RegionCode::jp);
  ASSERT_TRUE(RunUntil([&] { return (std::lock_guard(lock), applied.size() == 2); }));
  EXPECT_THAT(applied, testing::ElementsAre(Constants::REGION_URL_DISCONNECTED.path,
                                            Constants::REGION_URL_CONNECT.path));
}

}  // namespace
}  // namespace Tamrick
