#pragma once

#include "content/settings/settings.h"
#include "content/theme/theme.h"

namespace content {

// Over the ads' banner, and under the rewards and the modal popups.
inline constexpr float kSettingsCoverDepth = 125;

// With the popups and the overlay of linking, which go onto the panel itself.
void FillAccountPage(Object& page, SettingsPanel& panel);
// Hidden; it covers the whole window.
Object& AddLayoutEditor(SettingsPanel& panel);

}  // namespace content
