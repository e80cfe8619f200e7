#pragma once

#include "game/data/utilities.h"
#include "game/prelude.h"

namespace engine {
class CharacterController;
}
namespace online {
class RoomView;
class StateStream;
struct MessageInfo;
}  // namespace online

namespace Tamrick::inline Dunmere::inline Player {

class PlayerController;
class PlayerEffects;
class PlayerInput;
class PlayerMouseLook;
class PlayerMovement;
class PlayerRPC;
class PlayerSound;

// What a clip of the arms, the camera rig or the body reports when it gets there.
enum class PlayerAnimationTypes { DROP_WEAPON, TAKE_WEAPON, RELOAD_COMPLETED, GRENADE_FIRE, DIE, KNIFE_FIRE };

// The one-shot actions of a player and a weapon.
enum class ActionType { Fire, DryFire, Reload, WeaponPick, Hit, Die, ZoomIn, ZoomOut, Sit, Stand, Jump };

class ISerializeStateListner {
 public:
  virtual void SerializeState(online::StateStream& stream, const online::MessageInfo& info) = 0;

 protected:
  ~ISerializeStateListner() = default;
};

// A part of a player object. The controller and the hands call these hooks in a fixed order, which the
// engine's own callbacks would not give.
class PlayerBase : public TamrickBehaviour, public ISerializeStateListner {
 public:
  // The frame's or physics step's length in sixtieths of a second, the unit of all the player's rates.
  virtual float Delta() const { return Clock::Delta() * 60; }

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnRespawn() {}
  virtual void OnPlayerDie() {}
  void SerializeState(online::StateStream&, const online::MessageInfo&) override {}
  // A PlayerAnimationTypes value.
  virtual void OnAnimationCompleted(int /*animationType*/) {}

  // The other parts, on this object or above it. A search that fails is repeated at the next call.
  const Ref<engine::CharacterController>& CharacterController() const;
  const Ref<online::RoomView>& RelayView() const;
  const Ref<Player::PlayerController>& PlayerController() const;
  const Ref<Player::PlayerMouseLook>& PlayerMouseLook() const;
  const Ref<Player::PlayerInput>& PlayerInput() const;
  const Ref<Player::PlayerMovement>& PlayerMovement() const;
  const Ref<Player::PlayerSound>& PlayerSound() const;
  const Ref<Player::PlayerEffects>& PlayerEffects() const;
  // On this object only.
  const Ref<Player::PlayerRPC>& PlayerRPC() const;
  // Searches afresh, for a part that has been put under a player.
  void InitBase();

  // Whether this is the copy on the client that plays this player.
  bool IsOwner() const;

 private:
  mutable Ref<engine::CharacterController> m_CharacterController;
  mutable Ref<online::RoomView> m_View;
  mutable Ref<Player::PlayerController> m_PlayerController;
  mutable Ref<Player::PlayerMouseLook> m_PlayerMouseLook;
  mutable Ref<Player::PlayerInput> m_PlayerInput;
  mutable Ref<Player::PlayerMovement> m_PlayerMovement;
  mutable Ref<Player::PlayerSound> m_PlayerSound;
  mutable Ref<Player::PlayerRPC> m_PlayerRPC;
  mutable Ref<Player::PlayerEffects> m_PlayerEffects;
};

// What a part does when an input action starts and stops. PlayerAction binds them.
class IPlayerReaction {
 public:
  virtual void OnStartFireReaction() {}
  virtual void OnStopFireReaction() {}
  virtual void OnStartJumpReaction() {}
  virtual void OnStopJumpReaction() {}
  virtual void OnStartReloadReaction() {}
  virtual void OnStopReloadReaction() {}
  virtual void OnStartZoomReaction() {}
  virtual void OnStopZoomReaction() {}
  virtual void OnStartCrouchReaction() {}
  virtual void OnStopCrouchReaction() {}
  virtual void OnGrenadePinOutReaction() {}
  virtual void OnGrenadeThrowReaction() {}
  virtual void OnStartPrimaryWeaponChangeReaction() {}
  virtual void OnStopPrimaryWeaponChangeReaction() {}
  virtual void OnStartSecondaryWeaponChangeReaction() {}
  virtual void OnStopSecondaryWeaponChangeReaction() {}
  virtual void OnStartKnifeChangeReaction() {}
  virtual void OnStopKnifeChangeReaction() {}
  virtual void OnStartNextWeaponAction() {}
  virtual void OnStopNextWeaponAction() {}
  virtual void OnStartPreviousWeaponAction() {}
  virtual void OnStopPreviousWeaponAction() {}

 protected:
  ~IPlayerReaction() = default;
};

class PlayerBaseNetwork : public PlayerBase, public IPlayerReaction {};

}  // namespace Tamrick::inline Dunmere::inline Player
