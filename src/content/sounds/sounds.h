#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"

// Every sound of the game. Asking for one is cheap and always gives the same clip, which is then made in the
// background. The clips are balanced against each other, so sources play them at volume 1.
namespace content::sounds {

enum class Cue {
  // Weapons
  DryFire,
  DrawGun,
  DrawKnife,
  DrawGrenade,
  ZoomIn,
  ZoomOut,
  KnifeSwing,
  GrenadePin,
  GrenadeThrow,
  GrenadeBounce,
  ShellDrop,
  // The body
  Jump,
  Crouch,
  Hurt,
  Death,
  // The match
  HitMarker,
  Kill,
  Badge,
  Pickup,
  Respawn,
  FlagTaken,
  FlagDropped,
  FlagCaptured,
  CountdownTick,
  RoundStart,
  // Menus
  Click,
  Tab,
  PopupOpen,
  Refused,
  Equip,
  ChangeCharacter,
  Purchase,
  EnergySpent,
  Reward,
  LevelUp,
  ChatMessage,
  // Music, all of which loops
  MenuMusic,
  MatchEndMusic,
};

engine::Sound Get(Cue cue);

// By item id. An unknown id sounds like the first of its kind.
engine::Sound Shot(std::string_view gunId);
engine::Sound SilencedShot(std::string_view gunId);
// The magazine leaves at 22 % of `seconds` and is seated at 60 %; the action is worked from 78 % to 86 %.
engine::Sound Reload(std::string_view gunId, float seconds = 2);
engine::Sound Explosion(std::string_view grenadeId);

// Several takes for "Grass", "Cement", "Metal" or "Wood".
std::vector<engine::Sound> Steps(std::string_view surfaceTag);
std::vector<engine::Sound> Landings(std::string_view surfaceTag);
// For any surface tag, and kFlesh. An unknown one sounds like cement.
inline constexpr std::string_view kFlesh = "Flesh";
engine::Sound BulletImpact(std::string_view surfaceTag);
engine::Sound KnifeImpact(std::string_view surfaceTag);

// From 1 to 8: a loop of sixteen beats.
inline constexpr int kDances = 8;
engine::Sound Dance(int number);
float DanceBeatsPerMinute(int number);

// All of the above, for checking them.
std::vector<engine::Sound> All();

inline constexpr engine::Reach kSmallReach{1.5f, 14};  // shells, bounces
inline constexpr engine::Reach kBodyReach{3, 32};      // steps, impacts
inline constexpr engine::Reach kShotReach{6, 120};
inline constexpr engine::Reach kBlastReach{12, 160};

// Makes the theme's controls click.
void RegisterClickSound();

// A source on the object, heard from its place when a reach is given.
engine::SoundSource& AddSource(engine::Object& object, std::optional<engine::Reach> reach = {});
// The sound plays each time the object is switched on: an explosion, an impact, a badge, a popup.
engine::SoundSource& PlayWhenShown(engine::Object& object, engine::Sound sound,
                                   std::optional<engine::Reach> reach = {});
// Loops on the music mixer while the object is on.
engine::SoundSource& AddMusic(engine::Object& object, Cue music);
// The object on which buttons, toggles and spending energy sound. Every scene with buttons needs one.
engine::SoundSource& AddClickSource(engine::Object& scene);

}  // namespace content::sounds
