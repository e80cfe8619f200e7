#pragma once

#include "content/menu/menu_parts.h"
#include "content/theme/theme.h"

// What the lobby's own sources share.
namespace content {

// A popup over the home panel that is shown while `opener` is on.
Object& EntryPopup(MenuParts& parts, CustomToogle& opener, ScreenType type,
                   const theme::PopupOptions& options);

// A row with what a match costs at its left, and the button that pays it at its right.
struct PlayRow {
  Text& cost;
  engine::Button& button;
};
PlayRow AddPlayRow(Object& parent, std::string name, std::string label);

void AddConnectingOverlay(MenuParts& parts);
void AddGameList(MenuParts& parts);
void AddChat(MenuParts& parts);

}  // namespace content
