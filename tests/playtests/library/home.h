#pragma once

#include <string>

#include "playtests/library/client.h"

namespace playtest {

// From a first launch to the home screen, connected and with the starter pack claimed. Returns the account
// id.
std::string ReachHome(Client& client, const std::string& name = "Ada");

// After a restart, or on the way back from a match.
void WaitForHome(Client& client);

// From any screen of the menu or of a match, by the ways that a player has.
void FindTheWayHome(Client& client);

}  // namespace playtest
