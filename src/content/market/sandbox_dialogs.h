#pragma once

#include "content/menu/menu_parts.h"

namespace content {

// The test shop's dialog and the full-screen test ads, in whatever scene they are asked for.
void RegisterSandboxDialogs();
// The test banner. The menu's panels make room for it while it is shown.
void AddAdBanner(MenuParts& parts);

}  // namespace content
