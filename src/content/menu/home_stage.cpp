#include "content/layers.h"
#include "content/menu/shell.h"
#include "content/screens/title_art.h"
#include "content/soldiers/body_rig.h"
#include "content/theme/theme.h"
#include "content/weapons/weapon_rigs.h"
#include "engine/animation/animator.h"
#include "engine/app/display.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/data/data_manager.h"
#include "game/ui/store/store_character.h"

namespace content {
namespace {

constexpr char kView[] = "Sprites/LoadingScreen/Terminal";
// Clear of the store's previews, which share the layer.
constexpr Vec3 kStagePosition{0, 0, -200};

void BuildEquippedSoldier(Object& body) {
  const PlayerData& player = DataManager::instance()->playerData;
  if (!player.CurrentCharacter()) return;
  const BodyRig rig = BuildBodyRig(body, player.CurrentCharacter()->CharacterAccessories);
  auto& outfit = *body.Get<StoreCharacter>();
  if (const auto* jacket = player.CurrentJacket())
    outfit.CustomiseModal(ArmourType::Jacket, jacket->CharacterAccessories);
  if (const auto* mask = player.CurrentMask())
    outfit.CustomiseModal(ArmourType::Mask, mask->CharacterAccessories);
  if (const auto* gun = player.CurrentWeaponList()[static_cast<size_t>(WeaponCategory::Gun)]) {
    BuildBodyWeapon(rig.gunSocket->AddChild("gun"), gun->WeaponType);
    body.Get<Animator>()->SetInt(ParameterIdOf("WeaponType"), static_cast<int>(gun->WeaponType));
  }
  body.SetLayerOfTree(layer::kPreview);
}

// Builds the soldier anew at each showing, since the store may have changed what he wears.
class SoldierStand : public Component {
 public:
  void Enabled() override {
    if (soldier_) soldier_->Destroy();
    if (Display::canDraw) soldier_ = Instantiate(BuildEquippedSoldier, Owner());
  }

 private:
  Ref<Object> soldier_;
};

void AddView(Object& homePanel) {
  Object& canvas = AddCanvas(homePanel, "home-view", kMenuBackdropDepth + 1);
  const auto map = Resources::Load<Sprite>(kView);
  Image& view = theme::Picture(canvas, "home-map", Fill(), map ? *map : DocksAtSunset());
  view.fit = Image::Fit::Cover;
  view.color = Color{0.8f, 0.8f, 0.84f};
  view.fade = Color{0.4f, 0.4f, 0.45f};
}

}  // namespace

void AddHomeStage(Object& homePanel) {
  AddView(homePanel);
  Object& stage = homePanel.AddChild("home-stage", kStagePosition);
  stage.AddChild("soldier-stand", {-0.18f, 0, 0}).SetLocalEuler({0, 148, 0}).Add<SoldierStand>();

  auto& camera = stage.AddChild("home-camera", {0, 1.16f, -4}).Add<Camera>();
  camera.depth = kMenuPreviewDepth;
  camera.fieldOfView = 27;
  camera.farthest = 20;
  camera.layers = MaskOf(layer::kPreview);
  camera.backdrop = Backdrop::Earlier;
  camera.studioLight = true;
}

}  // namespace content
