#include "driver/probes.h"
#include "engine/scene/scenes.h"

namespace driver {

Screen ReadScreen() { return {.scene = engine::Scenes::Current()}; }

engine::Vec2 TapPoint(const Command&) { throw std::runtime_error("no such widget"); }

}  // namespace driver
