#include "game/data/player_settings.h"

#include "engine/app/display.h"

namespace Tamrick::inline Dunmere {

void Language::Members(JsonMembers& json) {
  json("name", name);
  json("id", id);
  json("spritePath", spritePath);
}

void PlayerSettings::InitPlayerSettings() {
  graphicsQuality.assign(std::begin(Display::kQualityNames), std::end(Display::kQualityNames));
}

std::string PlayerSettings::GetCurrentGFxSetting() const {
  if (graphicsQuality.empty()) return "";
  return graphicsQuality[std::clamp<int>(currentGfxIndex, 0, graphicsQuality.size() - 1)];
}

void PlayerSettings::StepLanguage(int places) {
  const auto count = std::ssize(languages);
  if (count == 0) return;
  selectedLanguage = languages[(selectedLanguage.id % count + places % count + 2 * count) % count];
}

void PlayerSettings::Members(JsonMembers& json) {
  json("mouseSenstivity", mouseSenstivity);
  json("aimSenstivity", aimSenstivity);
  json("gameSoundValue", gameSoundValue);
  json("gameMusicValue", gameMusicValue);
  json("graphicsQuality", graphicsQuality);
  json("currentGfxIndex", currentGfxIndex);
  json("languages", languages);
  json("selectedLanguage", selectedLanguage);
}

}  // namespace Tamrick::inline Dunmere
