#pragma once

#include "engine/render/texture.h"

namespace Tamrick::inline Dunmere {
class DataManager;
}

namespace content {

// The parts of a gun that a skin covers are modelled this much too bright; the factory finish takes it away.
inline constexpr float kSkinGain = 3;
std::shared_ptr<engine::Texture> FactoryFinish();

// The skins, and the overlays of the scopes that fill the screen.
void RegisterWeaponTextures(const Tamrick::DataManager& hub);

}  // namespace content
