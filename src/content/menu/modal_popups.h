#pragma once

#include "game/ui/shell/popups.h"

namespace content {
using namespace Tamrick;

// Every PopUpType's popup, on a canvas of its own above the scene's others.
CurrencyPopupManager& AddModalPopups(Object& scene);

}  // namespace content
