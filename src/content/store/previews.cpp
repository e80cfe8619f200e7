/*
 * Builds the store's 3D models, its two stages and the still pictures for the front screen, and
 * works out where a model must stand to fill a widget. Guns and grenades become templates, built
 * on a turntable where the weapon keeps scaling and centring itself. The character stage gets its
 * bodies from Cast, which gathers their parts into the lists of one StoreCharacter. PreviewFrame
 * ties a stage to the layout: it turns a widget's rectangle into a viewport point and a distance,
 * which are right only while the stage's camera uses kPreviewFieldOfView as well.
 */
#include "content/store/previews.h"

#include "content/kit/modeller.h"
#include "content/kit/patterns.h"
#include "content/kit/pictures.h"
#include "content/layers.h"
#include "content/menu/menu_parts.h"
#include "content/menu/preview_camera.h"
#include "content/soldiers/body_rig.h"
#include "content/sounds/sounds.h"
#include "content/theme/palette.h"
#include "content/weapons/weapon_rigs.h"
#include "engine/animation/animator.h"
#include "engine/app/display.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/ui/store/modal_rotation.h"
#include "game/ui/store/store_character.h"
#include "game/ui/store/store_entries.h"
#include "game/ui/store/store_gun.h"

namespace content {
namespace {

// Narrow, so that a model far off the middle of the window is not skewed.
constexpr float kPreviewFieldOfView = 20;

// Fits the subject into the owner's rectangle by its tighter side. For the 1.16 x 0.56 m weapon
// subject in a widget of 1160 x 700 pixels the ratios are 1000 and 1250, so 1000 pixels make a
// metre. A window 1080 pixels high then spans 1.08 m, and the distance is 0.54 / tan(10 degrees),
// about 3.06 m.
class PreviewFrame : public Component {
 public:
  PreviewSubject subject;
  std::function<void(Vec3)> place;

  void Frame() override {
    const Rect rect = WidgetOf(Owner()).ScreenRect();
    // An empty rectangle would give zero pixels per metre, and the distance divides by that.
    if (rect.IsEmpty()) return;
    const Vec2 window = Canvas::Size() * Canvas::PixelsPerUnit();
    const float pixelsPerMetre = std::min(rect.width / subject.size.x, rect.height / subject.size.y);
    const float distance = window.y / pixelsPerMetre / 2 / std::tan(Radians(kPreviewFieldOfView / 2));
    // Puts the model's origin below the widget's centre by the height of the subject's middle, so
    // that the middle lands on the centre.
    const Vec2 origin = rect.Centre() - Vec2(0, subject.centreHeight * pixelsPerMetre);
    place(Vec3(origin / window, distance));
  }
};

// Keeps a weapon, with whatever is fitted to it, centred on its parent and as large as the subject allows.
class FillsSubject : public Component {
 public:
  float share = 1;

  // A weapon that has just been switched on jumps to its place; later changes, such as a fitted
  // silencer, are eased in.
  void Enabled() override { isNew_ = true; }

  // The weapon's length runs along z and its height along y, so those two are held against the
  // room. With a share of 1 the room is about 1.0 x 0.48 m; a weapon 0.9 m long and 0.3 m high
  // gets the smaller of 1.11 and 1.61, so its length decides.
  void AfterFrame() override {
    if (!Display::canDraw) return;
    const Extent extent = ShownExtent();
    // Both early returns come before isNew_ is cleared, so the jump waits for the first frame that
    // can measure something.
    if (extent.IsEmpty()) return;
    const Vec2 room = kWeaponSubject.size * 0.86f * share;
    const float scale = std::min(room.x / extent.Size().z, room.y / extent.Size().y);
    const float step = std::exchange(isNew_, false) ? 1 : 10 * Clock::Delta();
    Object& weapon = Owner();
    weapon.SetLocalScale(Lerp(weapon.LocalScale(), Vec3(scale), step));
    weapon.SetLocalPosition(Lerp(weapon.LocalPosition(), -extent.Centre() * scale, step));
  }

 private:
  // Measures in the owner's local space, where the scale and position set by AfterFrame cancel
  // out. In world space each frame's result would feed into the next.
  Extent ShownExtent() const {
    Extent extent;
    for (const auto& model : Owner().GetAllInChildren<Model>()) {
      if (!model->mesh || model->mesh->Bounds().IsEmpty()) continue;
      // All eight corners are needed, because a part may be turned against the weapon and its box
      // then reaches out at other corners.
      for (int corner = 0; corner < 8; ++corner) {
        extent.Include(Owner().ToLocal(model->Owner().ToWorld(model->mesh->Bounds().Corner(corner))));
      }
    }
    return extent;
  }

  bool isNew_ = true;
};

// Returns the object for the weapon's shapes, which is seen from its right side and a little from the front.
Object& AddTurntable(Object& root, float share) {
  root.name = "weapon-preview";
  root.Add<ModalRotation>().automaticRotation = true;
  root.Add<PosedModels>();
  // Three nested objects keep the transforms apart: the root turns, "pose" holds the fixed tilt,
  // and "weapon" is moved and scaled by FillsSubject.
  Object& weapon = root.AddChild("pose").SetLocalEuler({-5, 98, 0}).AddChild("weapon");
  weapon.Add<FillsSubject>().share = share;
  return weapon;
}

// Builds the whole catalogue at once under the socket. Each part starts inactive and is returned
// with its accessory type, so fitting one later is a matter of switching it on.
template <class Accessory>
std::vector<AccessorieStruct> AddAccessories(Object& socket, const std::vector<Accessory>& catalogue) {
  std::vector<AccessorieStruct> parts;
  for (const Accessory& accessory : catalogue) {
    Object& part = socket.AddChild(accessory.ItemName);
    BuildAccessory(part, accessory.GunAccessories, Seen::OnDisplay);
    // A laser's beam is cut short, or it would cross the whole screen.
    for (const auto& beam : part.GetAllInChildren<Beam>()) beam->to = beam->from + kForward * 0.45f;
    part.SetActive(false);
    parts.push_back({part, accessory.GunAccessories});
  }
  return parts;
}

void BuildGunPreview(Object& root, const GunScriptableData& entry) {
  const DataManager& hub = *DataManager::instance();
  Object& weapon = AddTurntable(root, entry.GunType == GunType::Pistol ? 0.8f : 1);
  const BodyWeaponRig rig = BuildBodyWeapon(weapon, entry.WeaponType);
  auto& gun = root.Add<StoreGun>();
  gun.modalRotation = root.Get<ModalRotation>();
  gun.gunRenderer = weapon.Get<Model>();
  gun.bareFinish = gun.gunRenderer->material->texture;
  // Must run before the scopes are added below: they hang on the same socket and would otherwise
  // be listed as iron sights.
  for (Object* sight : rig.scopeSocket->Children()) gun.ironSights.emplace_back(sight);
  gun.scilencer = AddAccessories(*rig.silencerSocket, hub.silencerList);
  gun.scope = AddAccessories(*rig.scopeSocket, hub.scopeList);
  gun.tacDevice = AddAccessories(*rig.tacticalSocket, hub.tacDeviceList);
  // Comes last, when the accessories are already in the tree.
  root.SetLayerOfTree(layer::kPreview);
}

void BuildGrenadePreview(Object& root, const GrenadeScriptableData& entry) {
  Object& weapon = AddTurntable(root, 0.9f);
  BuildBodyWeapon(weapon, entry.WeaponType);
  root.Add<StoreGrenade>().gunRenderer = weapon.Get<Model>();
  root.SetLayerOfTree(layer::kPreview);
}

// Builds every character when the stage is first switched on.
class Cast : public Component {
 public:
  // Reads characterContainer from the StoreCharacter beside it, so that has to be set before this
  // runs.
  void Created() override {
    for (const CharacterScriptableData& character : DataManager::instance()->characterList) {
      Instantiate([&](Object& body) { AddBody(body, character.CharacterAccessories); },
                  Owner().Get<StoreCharacter>()->characterContainer);
    }
  }

 private:
  // Makes one body with a rifle in hand and enters it in the stage's lists.
  void AddBody(Object& body, CharacterAccessories type) const {
    StoreCharacter& preview = *Owner().Get<StoreCharacter>();
    const BodyRig rig = BuildBodyRig(body, type);
    Object& gun = rig.gunSocket->AddChild("gun");
    BuildBodyWeapon(gun, WeaponType::M4A1);
    // The animator's weapon number has to match the gun built just above, or the hands would be
    // posed for another weapon.
    body.Get<Animator>()->SetInt(ParameterIdOf("WeaponType"), static_cast<int>(WeaponType::M4A1));
    body.Get<Animator>()->SetBool(ParameterIdOf("AtEase"), true);
    body.SetLayerOfTree(layer::kPreview);
    body.SetActive(false);

    // BuildBodyRig leaves a StoreCharacter on the body itself; its lists are copied into the
    // stage's one. Bodies, animators and guns gain one entry per character, so an index means the
    // same character in all three. Masks and jackets are joined end to end and cannot be indexed
    // that way.
    const StoreCharacter& own = *body.Get<StoreCharacter>();
    preview.body.push_back({body, type});
    preview.mask.insert(preview.mask.end(), own.mask.begin(), own.mask.end());
    preview.jacket.insert(preview.jacket.end(), own.jacket.begin(), own.jacket.end());
    preview.animators.push_back(body.Get<Animator>());
    preview.guns.emplace_back(gun);
  }
};

void ShapePodium(const Modeller& m) {
  m.With({theme::kLine, 0.2f})
      .Cylinder({0, -0.07f, 0}, {0, -0.004f, 0}, 0.62f, {.sides = 32, .bevel = 0.012f});
  // The glowing disc is 6 mm wider than the podium and lies within its height, so it shows as a
  // thin band round the rim.
  m.With({.color = theme::kAccent, .glow = 1})
      .Cylinder({0, -0.05f, 0}, {0, -0.034f, 0}, 0.626f, {.sides = 32});
}

Object& AddSmoke(Object& parent) {
  Object& smoke = parent.AddChild("smoke", {0, 0.95f, 0});
  smoke.Add<Particles>(std::vector<ParticleStyle>{{.sprite = SpeckSprite(Speck::Smoke),
                                                   .burst = 14,
                                                   .life = {0.45f, 0.7f},
                                                   .speed = {0.4f, 1},
                                                   .cone = 180,
                                                   .radius = 0.55f,
                                                   .size = {0.6f, 0.85f},
                                                   .growth = 1.4f,
                                                   .color = theme::kMuted.WithAlpha(0.8f),
                                                   .drag = 2,
                                                   .spin = 60,
                                                   .attached = true}});
  smoke.SetActive(false);
  return smoke;
}

// Switches the stage off and gives it a camera with the field of view that PreviewFrame calculates
// with; a different angle here would make models too large or too small.
Camera& AddStageCamera(Object& stage) {
  stage.SetActive(false);
  Camera& camera = AddPreviewCamera(stage.AddChild("store-camera"), kPreviewFieldOfView);
  camera.nearest = 0.5f;
  return camera;
}

}  // namespace

// The templates hold references to the entries in the data lists, so these must stay in place,
// without growing or being replaced, for as long as a preview can be created.
void RegisterStoreModels() {
  const DataManager& hub = *DataManager::instance();
  for (const auto& gun : hub.gunList) {
    Templates::Register(gun.StoreObjPath(), [&gun](Object& root) { BuildGunPreview(root, gun); });
  }
  for (const auto& grenade : hub.grenadeList) {
    Templates::Register(grenade.StoreObjPath(),
                        [&grenade](Object& root) { BuildGrenadePreview(root, grenade); });
  }
}

Sprite ArmouryPicture() {
  const auto rack = [](Object& root) {
    BuildBodyWeapon(root.AddChild("top", {0, 0.26f, -0.06f}), WeaponType::AK47);
    BuildBodyWeapon(root.AddChild("middle"), WeaponType::M4A1);
    BuildBodyWeapon(root.AddChild("left", {0, -0.27f, -0.12f}), WeaponType::FiveSevenA);
    BuildBodyWeapon(root.AddChild("right", {0, -0.26f, 0.34f}), WeaponType::DigiGrenade);
  };
  // Made on the first call and kept; later calls return the same sprite.
  static const Sprite kPicture = ModelPicture(rack, {.width = 768, .height = 534, .view = {6, -102, 0}});
  return kPicture;
}

Sprite LineUpPicture() {
  const auto lineUp = [](Object& root) {
    constexpr Vec3 kPlaces[] = {{0, 0, 0.2f}, {0.56f, -0.04f, -0.2f}, {-0.56f, -0.04f, -0.2f}};
    const auto& characters = DataManager::instance()->characterList;
    // With fewer than three characters the remaining places stay empty, and the first character
    // stands in the middle. The outer two are turned by 0.56 * 30, about 17 degrees, in opposite
    // directions.
    for (size_t index = 0; index < std::min(std::size(kPlaces), characters.size()); ++index) {
      const CharacterScriptableData& character = characters[index];
      Object& body = root.AddChild("body", kPlaces[index]).SetLocalEuler({0, kPlaces[index].x * 30, 0});
      BuildBodyRig(body, character.CharacterAccessories);
      body.Get<StoreCharacter>()->WearOwnOutfit(character);
    }
  };
  static const Sprite kPicture =
      ModelPicture(lineUp, {.width = 768,
                            .height = 534,
                            .view = {2, 180, 0},
                            .margin = 0,
                            .focus = Extent{{-0.85f, 0.72f, -0.05f}, {0.85f, 1.95f, 0.05f}}});
  return kPicture;
}

WeaponStage AddWeaponStage(Object& parent) {
  Object& stage = parent.AddChild("weapon-stage");
  // Guns and grenades hang below one stand, so moving it places either kind. The tags mark the two
  // parents, which are not returned.
  Object& stand = stage.AddChild("stand");
  stand.AddChild("guns").tag = kGunModalParentTag;
  stand.AddChild("grenades").tag = Tag::GRENADE_MODAL_PARENT;
  return {stage, AddStageCamera(stage), stand};
}

CharacterStage AddCharacterStage(Object& parent, SoundSource& music) {
  Object& stage = parent.AddChild("character-stage");
  Object& model = stage.AddChild("character-preview");
  model.tag = Tag::UI_CHARACTER_MODAL;
  AddModel(model, "podium", SharedMesh("store podium", ShapePodium));

  auto& character = model.Add<StoreCharacter>();
  // Only the bodies hang on the turntable; the podium and the smoke belong to the model and stay
  // still while a character turns.
  Object& turntable = model.AddChild("turntable");
  character.rotatrion = turntable.Add<ModalRotation>();
  // Turned aside, so that the gun does not point at the player and hide the jacket.
  character.characterContainer = turntable.AddChild("bodies").SetLocalEuler({0, -36, 0});
  character.smokeEffect = AddSmoke(model);
  character.audioSource = sounds::AddSource(model);
  character.audioSource->clip = sounds::Get(sounds::Cue::ChangeCharacter);
  character.bgMusic = music;
  // Takes the clip that is set at this moment, so the music source must already have its home
  // clip.
  character.homemusicClip = music.clip;
  character.danceClip = sounds::Dance;
  model.Add<Cast>();
  // Bodies made by Cast set this layer for themselves.
  model.SetLayerOfTree(layer::kPreview);
  return {stage, AddStageCamera(stage), character};
}

// The function must not be empty, as the frame calls it without a test, and what it refers to must
// live as long as the area.
void FramePreview(Object& area, PreviewSubject subject, std::function<void(Vec3)> place) {
  auto& frame = area.Add<PreviewFrame>();
  frame.subject = subject;
  frame.place = std::move(place);
}

}  // namespace content
