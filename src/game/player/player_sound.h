#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "game/player/player_base.h"

namespace Tamrick::inline Dunmere::inline Player {

struct SurfaceTypes {
  std::string surfaceName;  // the ground's tag
  std::vector<Sound> Sounds;
};

struct PlayerAudio {
  std::vector<SurfaceTypes> walkSounds;
  std::vector<SurfaceTypes> jumpSounds;  // landings
  Sound crouch;
};

// The sounds of a player's body. Footsteps are heard on every client.
class PlayerSound : public PlayerBaseNetwork {
 public:
  Ref<SoundSource> m_Audio;
  Sound hitAudio, dieAudio, jumpAudio;
  std::shared_ptr<const PlayerAudio> playerAudio;

  void Play(ActionType actionType);
  void Footstep(bool isLanding);
  void PlaySound(const std::string& surfaceName, bool isLanding);

  void Created() override;

 private:
  Sound m_LastPlayedSound;
};

}  // namespace Tamrick::inline Dunmere::inline Player
