/*
 * Plays a player's sounds, some locally and footsteps through a remote call. Footstep sends the
 * name of the surface that PlayerMovement last landed on, and PlaySound picks a take for it on
 * each receiving client. Only the name travels, so clients may hear different takes.
 */
#include "game/player/player_sound.h"

#include "engine/core/random.h"
#include "game/player/player_movement.h"
#include "online/rooms/room_view.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr char kPlaySound[] = "PlaySound";

// Any take but `last`, unless there is no other.
Sound PickTake(const std::vector<Sound>& takes, const Sound& last) {
  const auto others = static_cast<int>(std::ssize(takes) - std::ranges::count(takes, last));
  int skip = Random::Integer(0, others);
  for (const Sound& take : takes) {
    // Takes equal to `last` do not use up the count. With takes A, B, C, `last` B and a skip of 1,
    // A lowers it to 0, B is passed over and C is returned.
    if (take != last && skip-- == 0) return take;
  }
  return takes.empty() ? Sound() : last;
}

}  // namespace

void PlayerSound::Created() {
  RelayView()->Declare(kPlaySound, online::Sender::Owner, this, &PlayerSound::PlaySound);
}

void PlayerSound::Play(ActionType actionType) {
  switch (actionType) {
    case ActionType::Hit:
      return m_Audio->PlayOnce(hitAudio);
    case ActionType::Die:
      return m_Audio->PlayOnce(dieAudio);
    case ActionType::Jump:
      return m_Audio->PlayOnce(jumpAudio);
    case ActionType::Sit:
    case ActionType::Stand:
      return m_Audio->PlayOnce(playerAudio->crouch);
    default:
      return;
  }
}

void PlayerSound::Footstep(bool isLanding) {
  const auto& motor = *PlayerMovement();
  // The surface is empty until the first landing, and there is no name to send before that.
  if (isLanding || !motor.Grounded() || motor.SurfaceType().empty()) return;
  RelayView()->Call(kPlaySound, online::Target::All, motor.SurfaceType(), false);
}

void PlayerSound::PlaySound(const std::string& surfaceName, bool isLanding) {
  const auto& surfaces = isLanding ? playerAudio->jumpSounds : playerAudio->walkSounds;
  const auto surface = std::ranges::find(surfaces, surfaceName, &SurfaceTypes::surfaceName);
  if (surface == surfaces.end()) return;
  const Sound take = PickTake(surface->Sounds, m_LastPlayedSound);
  if (!take) return;
  // Comes after the checks, so a call with nothing to play does not wake the object.
  Owner().SetActive(true);
  m_Audio->clip = m_LastPlayedSound = take;
  m_Audio->Play();
}

}  // namespace Tamrick::inline Dunmere::inline Player
