#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

struct Language {
  std::string name;
  int id = 0;  // its position among the languages
  std::string spritePath;

  void Members(JsonMembers& json);
};

struct PlayerSettings {
  float mouseSenstivity = 5, aimSenstivity = 5;
  float gameSoundValue = 0, gameMusicValue = 0;  // decibels
  std::vector<std::string> graphicsQuality;
  int currentGfxIndex = 3;
  std::vector<Language> languages;
  Language selectedLanguage;

  // Takes the names of the engine's quality levels.
  void InitPlayerSettings();
  // The nearest name for an index outside the list; empty when there are none.
  std::string GetCurrentGFxSetting() const;
  // Selects the language that many places on, wrapping round at both ends.
  void StepLanguage(int places);

  void Members(JsonMembers& json);
};

}  // namespace Tamrick::inline Dunmere
