#pragma once

#include "content/theme/theme.h"
#include "game/ui/store/item_description_popup.h"
#include "game/ui/store/scrollable_list.h"

// The widgets that the store's screens share.
namespace content {
using namespace Tamrick;

inline constexpr float kShelfHeight = 140, kDetailsWidth = 400, kStoreEdge = 12;

// Makes `root` a tile that shows the entry.
void DressStoreEntry(Object& root, ScrollableItem& entry, float width);

// A hidden page along the screen's bottom edge.
ScrollableList& AddShelf(Object& screen, Template entry);

template <class Entry>
ScrollableList& AddShelfOf(Object& screen, float entryWidth) {
  return AddShelf(screen, [=](Object& root) { DressStoreEntry(root, root.Add<Entry>(), entryWidth); });
}

// The panels on the right. The caller binds their buttons.
GunDescriptionPop& AddGunDetails(Object& screen, const char* tag);
GrenadeDescriptionPop& AddGrenadeDetails(Object& screen);
ItemDescriptionPopup& AddWearableDetails(Object& screen, const char* tag);
// Beside the buy button.
Button& AddExtraButton(ItemDescriptionPopup& popup, const char* name, const char* label, const char* icon);

}  // namespace content
