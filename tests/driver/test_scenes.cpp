#include "game/match/test_scenes.h"
#include "content/player/test_range.h"
#include "driver/gallery.h"
#include "driver/probes.h"
#include "driver/yard.h"
#include "engine/input/input_mapping.h"
#include "engine/scene/scenes.h"
#include "game/data/constants.h"
#include "game/match/spawn_point.h"
#include "game/player/player_controller.h"
#include "online/rooms/rooms.h"

namespace driver {

namespace {

using namespace Tamrick;

// The range has no respawn panel: here a dead player comes back by jumping.
class RespawnOnJump : public SpawnPoint {
 public:
  void AfterFrame() override {
    if (!InputMapping::Player(0)->WentDown(Constants::JUMP)) return;
    const auto player = Find<TestPlayerSpawner>()->playerController;
    if (player && !player->IsAlive) player->SendRespawn(*this);
  }
};

}  // namespace

void RegisterTestScenes() {
  online::RegisterLevel("Range", [](Object& scene) {
    content::BuildTestRange(scene);
    scene.AddChild("respawn").Add<RespawnOnJump>();
  });
  Scenes::Register("RangeLoading", [](Object& scene) { content::BuildTestLoading(scene, "Range"); });
  Scenes::Register("TerminalLoading", [](Object& scene) { content::BuildTestLoading(scene, "Terminal"); });
  engine::Scenes::Register("Empty", [](engine::Object&) {});
  engine::Scenes::Register("Gallery", BuildGallery);
  engine::Scenes::Register("Yard", BuildYard);
  RegisterMapViews();
}

}  // namespace driver
