#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "online/rooms/session.h"

// The game's side of the room service. A component that also derives from RoomReports gets every report
// while it is live:
//   class Board : public Component, public online::RoomReports { void OnJoinedRoom() override; };
namespace online {

// The game's one session. The frame loop drives it from the first call on.
Session& Rooms();

// Each address is HOST:PORT. Throws std::invalid_argument for a bad one or an unknown region.
void SetServiceAddresses(std::string_view main, const std::map<std::string, std::string>& byRegion = {});

// Registers a scene that a room may be played in. Once there is one, what happens in a room is held back
// until this client stands in such a scene or instantiates something there.
void RegisterLevel(std::string name, engine::Template build);
// False, with a warning, for a name that is no level: it may have come from another player.
bool LoadLevel(std::string_view name);

// The kind to register a template with, so that players can instantiate it. Its root has a RoomView.
inline constexpr char kSharedTemplate[] = "shared";

// Makes the object here at once, and for everybody who is or comes in the room. Destroying it, or
// leaving, removes it everywhere. Outside a room it is an object of this client alone. Throws when the
// path is no shared template.
engine::Object& InstantiateInRoom(std::string_view path, engine::Vec3 position, engine::Quat rotation,
                                  Values data = {});

}  // namespace online
