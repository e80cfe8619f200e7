#include "game/match/test_scenes.h"

#include "content/player/test_range.h"
#include "engine/world_test.h"
#include "online/rooms/link.h"
#include "online/rooms/rooms.h"

namespace Tamrick {
namespace {

using online::Rooms;

// A room service that has not answered yet.
class SilentLink final : public online::Link {
 public:
  News Poll() override { return {}; }
  void Send(std::string_view, protocol::Delivery) override {}
  void Flush() override {}
  void CloseAt(double) override {}
};

class TestLoading : public WorldTest {
 protected:
  TestLoading() {
    if (!Scenes::Exists("First")) Scenes::Register("First", [](Object&) {});
    online::RegisterLevel("Dock", [](Object&) {});
    Scenes::Register("DockLoading", [](Object& scene) { content::BuildTestLoading(scene, "Dock"); });
    Rooms().dial = [](const protocol::Address&) { return std::make_unique<SilentLink>(); };
  }
  ~TestLoading() override {
    Rooms().Disconnect();
    Rooms().dial = online::Dial;
  }
};

// As after a join reply that leaves this player out, which ends the connection with no reason given.
TEST_F(TestLoading, GoesBackToTheFirstSceneWhenDisconnectedWithoutAReason) {
  Scenes::Load("DockLoading");
  Frames(2);
  ASSERT_EQ(Rooms().State(), online::ConnectionState::Connecting);
  Rooms().Disconnect();
  Frames(2);
  EXPECT_EQ(Scenes::Current(), "First");
}

}  // namespace
}  // namespace Tamrick
