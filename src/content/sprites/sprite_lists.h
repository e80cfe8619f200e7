#pragma once

#include "game/data/data_manager.h"

namespace content {
using namespace Tamrick;

// The kill signs, and the badges of the level table.
void AddInsignia(ObjectManager& sprites);
// The medals of the achievements and the patches of the missions.
void AddGoalIcons(ObjectManager& sprites);
// A picture of each catalogue item, rendered from its model when first shown.
void AddItemPictures(DataManager& hub);
// The packs and the bundles.
void AddMarketPictures(ObjectManager& sprites);

}  // namespace content
