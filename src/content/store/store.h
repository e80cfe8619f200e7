#pragma once

namespace content {

struct MenuParts;

// The store's front screen, and those for weapons, accessories, characters and wearables.
void AddStore(MenuParts& parts);

}  // namespace content
