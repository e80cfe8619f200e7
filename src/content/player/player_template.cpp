/*
 * Registers a player template for each character and sets which layers collide.
 * RegisterPlayerTemplates takes the starter's data from the hub once and shares it among the
 * templates; when one runs, BuildPlayer puts the parts on the object it is given. Their order
 * matters, because later parts look up earlier ones: AddBody, the last, needs the flag, controller
 * and RPC parts.
 */
#include "content/layers.h"
#include "content/match/markers.h"
#include "content/player/player_parts.h"
#include "content/player/player_templates.h"
#include "content/soldiers/body_rig.h"
#include "content/sounds/sounds.h"
#include "content/weapons/weapon_textures.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/resources.h"
#include "engine/scene/step_smoothing.h"
#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/match/player_flag.h"
#include "game/player/player_controller.h"
#include "game/player/player_hud.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/player_rpc.h"
#include "game/player/player_sound.h"
#include "online/rooms/pose_sync.h"
#include "online/rooms/rooms.h"

namespace content {
namespace {

using sounds::Cue;

PlayerStates Gait(float metresPerSecond, float jumpForce, float eyeHeight) {
  constexpr float kDamping = 0.25f;  // nine tenths of full speed in a fifth of a second
  // The acceleration is tied to the damping, so a change of kDamping alters both. Walking at 5.4
  // gives 5.4 * 0.25 / 6 = 0.225, and crouching at 2.4 gives 0.1.
  return {.acceleration = metresPerSecond * kDamping / 6,
          .damping = kDamping,
          .backwardsSpeed = 0.8f,
          .airSpeed = 0.25f,
          .slopeSpeedUp = 1.1f,
          .slopeSpeedDown = 0.8f,
          .motorJumpForce = jumpForce,
          .cameraPosiiton = {0, eyeHeight, 0}};
}

// A standing jump rises 1.15 m and lasts two thirds of a second.
void AddMotor(Object& player) {
  auto& capsule = player.Add<CharacterController>();
  // The capsule starts switched off, so a newly built player does not collide through it until it
  // is enabled.
  capsule.SetEnabled(false);
  capsule.SetHeight(kSoldierHeight);
  capsule.stepOffset = 0.35f;
  capsule.slopeLimit = 48;

  auto& motor = player.Add<PlayerMovement>();
  motor.walkStates = Gait(5.4f, 0.125f, kStandingEyes);
  motor.crouchStates = Gait(2.4f, 0.09f, kCrouchedEyes);
  motor.physicsGravityModifier = 0.28f;
  motor.motorJumpForceDamping = 0.02f;
  motor.motorJumpForceHold = 0.0002f;
  player.Add<StepSmoothing>();
}

std::shared_ptr<const PlayerAudio> BodySounds() {
  auto audio = std::make_shared<PlayerAudio>();
  // The string is both the surface's key in the two lists and the choice of its sounds.
  for (const char* surface : {"Grass", Tag::CEMENT, Tag::METAL, Tag::WOOD}) {
    audio->walkSounds.push_back({surface, sounds::Steps(surface)});
    audio->jumpSounds.push_back({surface, sounds::Landings(surface)});
  }
  audio->crouch = sounds::Get(Cue::Crouch);
  return audio;
}

void AddSounds(Object& player) {
  // Made for the first player and then shared by all, as it is const and holds nothing that
  // differs between them.
  static const auto kBodySounds = BodySounds();
  auto& sound = player.Add<PlayerSound>();
  sound.m_Audio = sounds::AddSource(player, sounds::kBodyReach);
  sound.hitAudio = sounds::Get(Cue::Hurt);
  sound.dieAudio = sounds::Get(Cue::Death);
  sound.jumpAudio = sounds::Get(Cue::Jump);
  sound.playerAudio = kBodySounds;
}

void BuildPlayer(Object& player, CharacterAccessories character,
                 std::shared_ptr<const RPCPlayerData> starter) {
  player.name = "Player";
  player.tag = Tag::PLAYER;
  player.layer = layer::kPlayer;
  player.Add<online::RoomView>();
  player.Add<online::PoseSync>();

  auto& input = player.Add<PlayerInput>();
  // A pointer to the hub's own data, not a copy, so the input sees later changes and the hub must
  // outlive the player.
  input.palyerData = &DataManager::instance()->playerData;
  input.MouseLookSmoothSteps = 1;  // the look's own easing is all the lag that aiming can bear

  auto& controller = player.Add<PlayerController>();
  controller.starterLoadout = std::move(starter);
  controller.playerHUD = player.Add<PlayerHUD>();
  controller.playerFlag = player.Add<PlayerFlag>();
  controller.flagHoldPosition = player.AddChild("flag-hold", {0, 1, 0});

  auto& effects = player.Add<PlayerEffects>();
  effects.effect = SurfaceEffects();
  effects.maxBulletHoleVisible = 30;

  player.Add<PlayerMouseLook>().characterTransform = player;
  player.Add<PlayerRPC>();
  AddPlayerMarkers(player);
  AddMotor(player);
  AddSounds(player);
  AddFirstPersonRig(player);
  AddBody(player, character);
}

void SetCollisionLayers() {
  const auto allow = [](int own, LayerMask others) {
    // Each of the 32 layers is set, not just those in the mask: for debris, the pair with the
    // world is switched on and the other 31 are switched off.
    for (int other = 0; other < 32; ++other)
      Physics::SetLayersCollide(own, other, (others & MaskOf(other)) != 0);
  };
  allow(layer::kPlayer, layer::kSolidToPlayers | MaskOf(layer::kTrigger));
  allow(layer::kDebris, MaskOf(layer::kWorld));
  allow(layer::kGrenade, layer::kShootable);
}

}  // namespace

void RegisterPlayerTemplates(DataManager& hub) {
  SetCollisionLayers();
  RegisterWeaponTemplates(hub);
  RegisterWeaponTextures(hub);
  // The function keeps its own copy of the type, as the loop's reference ends with the loop.
  // BuildHand loads the arms' texture by this path.
  for (const auto& character : hub.characterList) {
    Resources::Register<Texture>(character.HandTexturePath(),
                                 [type = character.CharacterAccessories] { return SleeveTexture(type); });
  }
  const auto starter = std::make_shared<const RPCPlayerData>(RPCPlayerData::Of(hub.playerData));
  const auto add = [&](std::string path, CharacterAccessories character) {
    // The inner function copies the character and the shared pointer to the starter's data, since
    // players are built when the locals here are gone.
    Templates::Register(
        std::move(path), [=](Object& player) { BuildPlayer(player, character, starter); },
        online::kSharedTemplate);
  };
  for (const auto& character : hub.characterList)
    add(character.GetCharacterPrefabPath(), character.CharacterAccessories);
  // The general player path builds the character that the starter has.
  add(Constants::PLAYER_PREFAB_PATH, starter->CharacterType);
}

}  // namespace content
