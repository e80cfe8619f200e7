#pragma once

#include "content/menu/menu_parts.h"

namespace content {

void AddProfilePanel(MenuParts& parts);
// The home panel's banners and its feedback popup.
void AddNews(MenuParts& parts);

}  // namespace content
