#pragma once

#include "game/ui/settings/settings_panel.h"

namespace content {
using namespace Tamrick;

struct MenuParts;

void AddMenuSettings(MenuParts& parts);
// Hidden until the pause panel asks for it. It has no account page.
SettingsPanel& AddMatchSettings(Object& canvas);

}  // namespace content
