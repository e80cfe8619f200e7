/*
 * Puts names to scene builders so that scenes can be loaded by name; a builder does its work when
 * handed a scene, not at registration. Besides the registrations there is a line-up of soldiers
 * with a fixed camera, and a component that brings a dead player back in the range.
 */
#include "game/match/test_scenes.h"
#include "content/player/test_range.h"
#include "content/soldiers/body_rig.h"
#include "driver/gallery.h"
#include "driver/probes.h"
#include "driver/yard.h"
#include "engine/animation/animator.h"
#include "engine/input/input_mapping.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/data/constants.h"
#include "game/match/spawn_point.h"
#include "game/player/player_controller.h"
#include "game/ui/store/store_character.h"
#include "online/rooms/rooms.h"

namespace driver {

namespace {

using namespace Tamrick;

// The range has no respawn panel: here a dead player comes back by jumping.
class RespawnOnJump : public SpawnPoint {
 public:
  void AfterFrame() override {
    if (!InputMapping::Player(0)->WentDown(Constants::JUMP)) return;
    // The scene must hold a TestPlayerSpawner, because the result of Find is used at once.
    const auto player = Find<TestPlayerSpawner>()->playerController;
    // A living player's jump does nothing here; a dead one respawns at this component, which is
    // itself a spawn point.
    if (player && !player->IsAlive) player->SendRespawn(*this);
  }
};

// Every character in its own outfit, from the front and from behind; the last wears the mask that is
// nobody's.
void BuildLineUp(Object& scene) {
  constexpr int kPlaces = 9;
  // Relies on the enum listing each kind of item consecutively, in the same order of characters.
  const auto nth = [](CharacterAccessories first, int n) {
    return CharacterAccessories(static_cast<int>(first) + n);
  };
  for (int i = 0; i < 2 * kPlaces; ++i) {
    // Nine places in two rows: i = 13 gives place 4 in row 1, which stands at x 0, y -2.1, turned
    // by 25 instead of 165.
    const int place = i % kPlaces, row = i / kPlaces;
    Object& body = scene.AddChild("soldier", {0.85f * (place - 4), -2.1f * row, 0})
                       .SetLocalEuler({0, row ? 25 : 165, 0});
    content::BuildBodyRig(body, nth(CharacterAccessories::LiuetenantBody, place % 8));
    body.Get<Animator>()->SetEnabled(row == 1);
    auto& wardrobe = *body.Get<StoreCharacter>();
    // Body and jacket wrap after eight, the mask does not: place 8 wears the first character's
    // body and jacket with the ninth mask.
    wardrobe.CustomiseModal(ArmourType::Jacket, nth(CharacterAccessories::LiuetenantJacket, place % 8));
    wardrobe.CustomiseModal(ArmourType::Mask, nth(CharacterAccessories::LiuetenantMask, place));
  }
  auto& camera = scene.AddChild("camera", {0, -0.05f, -16}).Add<Camera>();
  camera.fieldOfView = 15.5f;
  camera.backdrop = Backdrop::Color;
  camera.background = Rgb(0x56626E);
}

}  // namespace

void RegisterTestScenes() {
  Scenes::Register("LineUp", BuildLineUp);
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
