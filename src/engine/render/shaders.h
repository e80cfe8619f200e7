#pragma once

#include "engine/render/gl.h"

// The programs that draw the world, each compiled when first asked for. All write premultiplied alpha.
namespace engine {

enum class Shadows { Blurred, Sharp, Soft };

Program& SceneryProgram(Shadows shadows, bool seeThrough);
Program& ShadowProgram();
Program& ModelProgram(bool textured);
Program& FlatProgram();
Program& SkyProgram();
// Shows the bound texture over the whole viewport, which may be a whole number of times its size, and then
// takes "shrink" (the texture's size over the viewport's).
Program& CopyProgram(bool whole);

}  // namespace engine
