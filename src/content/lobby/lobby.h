#pragma once

#include <string>

namespace content {

struct MenuParts;

// The menu's connecting overlay, its four ways into a match and its chat.
void AddLobby(MenuParts& parts);

// "LoadingScene", "Splash" and the developers' "Welcome".
void RegisterConnectionScenes();
// "RoomListReporter". Without a region it reports its default one.
void RegisterReporterScene(const std::string& region);

}  // namespace content
