/*
 * Finds and caches the sibling parts that a player part works with. Each getter hands out a
 * reference to its cache, so code that keeps the reference sees what a later search puts there.
 */
#include "game/player/player_base.h"

#include "engine/physics/character_controller.h"
#include "game/player/player_controller.h"
#include "game/player/player_effects.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/player_rpc.h"
#include "game/player/player_sound.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

template <class T>
const Ref<T>& Above(const Component& part, Ref<T>& cache) {
  // The caches are mutable members, which lets the const getters fill them on first use.
  if (!cache) cache = part.Owner().GetInParents<T>();
  return cache;
}

}  // namespace

const Ref<CharacterController>& PlayerBase::CharacterController() const {
  return Above(*this, m_CharacterController);
}
const Ref<online::RoomView>& PlayerBase::RelayView() const { return Above(*this, m_View); }
const Ref<PlayerController>& PlayerBase::PlayerController() const { return Above(*this, m_PlayerController); }
const Ref<PlayerMouseLook>& PlayerBase::PlayerMouseLook() const { return Above(*this, m_PlayerMouseLook); }
const Ref<PlayerInput>& PlayerBase::PlayerInput() const { return Above(*this, m_PlayerInput); }
const Ref<PlayerMovement>& PlayerBase::PlayerMovement() const { return Above(*this, m_PlayerMovement); }
const Ref<PlayerSound>& PlayerBase::PlayerSound() const { return Above(*this, m_PlayerSound); }
const Ref<PlayerEffects>& PlayerBase::PlayerEffects() const { return Above(*this, m_PlayerEffects); }

const Ref<PlayerRPC>& PlayerBase::PlayerRPC() const {
  // The class name is qualified because inside the class PlayerRPC means this getter.
  if (!m_PlayerRPC) m_PlayerRPC = Owner().Get<Player::PlayerRPC>();
  return m_PlayerRPC;
}

// Overwrites these four caches even when they are filled; the others keep what they found earlier.
void PlayerBase::InitBase() {
  m_View = Owner().GetInParents<online::RoomView>();
  m_PlayerController = Owner().GetInParents<Player::PlayerController>();
  m_PlayerRPC = Owner().Get<Player::PlayerRPC>();
  m_PlayerEffects = Owner().GetInParents<Player::PlayerEffects>();
}

// Needs a RoomView on this object or above it, since the result is used without a test.
bool PlayerBase::IsOwner() const { return RelayView()->IsMine(); }

}  // namespace Tamrick::inline Dunmere::inline Player
