#pragma once

#include "content/menu/menu_parts.h"

// The parts of the menu scene's own frame.
namespace content {

inline constexpr float kHomeActionsWidth = 336;

void AddTopBar(Object& bar, MenuParts& parts);
void AddRewardBanners(Object& parent, TopMenu& topMenu);
void AddHomePanel(MenuParts& parts);
// The equipped soldier before a map's view.
void AddHomeStage(Object& homePanel);
// The region list, the starter pack, a new level and its unlocks.
void AddHomePopups(Object& parent, MainScreen& home, TopMenu& topMenu);

// Slowly turning rays, to stand behind a prize.
Object& AddRays(Object& parent, float size, Color color);

}  // namespace content
