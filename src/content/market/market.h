#pragma once

#include "content/menu/menu_parts.h"

namespace content {

// The market's five tabs, the purchases and the ads.
void AddMarket(MenuParts& parts);

}  // namespace content
