/*
 * Shows the equipped soldier in front of a map picture on the home panel. The picture is a canvas,
 * the soldier a model on the preview layer, and a preview camera draws the model between that
 * canvas and the widgets. The stage is made with the scene, but the soldier is built from the
 * player data each time his stand is enabled.
 */
#include "content/layers.h"
#include "content/maps/map_pictures.h"
#include "content/menu/preview_camera.h"
#include "content/menu/shell.h"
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

constexpr float kCameraHeight = 1.16f;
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
  // A null entry is an empty gun slot: he then gets no weapon, and AtEase is left unset.
  if (const auto* gun = player.CurrentWeaponList()[static_cast<size_t>(WeaponCategory::Gun)]) {
    BuildBodyWeapon(rig.gunSocket->AddChild("gun"), gun->WeaponType);
    body.Get<Animator>()->SetInt(ParameterIdOf("WeaponType"), static_cast<int>(gun->WeaponType));
    body.Get<Animator>()->SetBool(ParameterIdOf("AtEase"), true);
  }
  // Comes last so that the clothes and the gun get the layer too; the preview camera draws no
  // other.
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
  // Depth 11: just over the backdrop at 10, and under the preview camera at 50, which keeps this
  // picture behind the soldier.
  Object& canvas = AddCanvas(homePanel, "home-view", kMenuBackdropDepth + 1);
  static const Sprite kView = *Resources::Load<Sprite>(kHomeViewPath);
  Image& view = theme::Picture(canvas, "home-map", Fill(), kView);
  view.fit = Image::Fit::Cover;
  view.color = Color{0.72f, 0.72f, 0.78f};
  view.fade = Color{0.55f, 0.55f, 0.6f};
}

}  // namespace

void AddHomeStage(Object& homePanel) {
  AddView(homePanel);
  Object& stage = homePanel.AddChild("home-stage", kStagePosition);
  stage.AddChild("soldier-stand", {-0.18f, 0, 0}).SetLocalEuler({0, 148, 0}).Add<SoldierStand>();

  // Soldier and camera are both children of the stage, so they move together.
  AddPreviewCamera(stage.AddChild("home-camera", {0, kCameraHeight, -4}), 27);
}

}  // namespace content
