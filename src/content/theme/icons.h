#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace content::theme {

// Our own, in colour:  gold cash energy
// Our own, white:      skull headshot medal rank bullet bullets grenade knife pistol rifle crouch stand jump
//                      aim scope armour health explosion spinner
// Any other name is one of the icon font's, white too: settings, close, check, lock, chevron-left, plus,
// pause, reload, trophy, flag, account, earth, cart, message-text... An unknown one is a logged error.
engine::Sprite IconSprite(std::string_view name);

}  // namespace content::theme
