#pragma once

#include <string>

#include "playtests/library/client.h"

namespace playtest {

// From a first launch to the home screen, connected and with the starter pack claimed. Returns the account
// id.
std::string ReachHome(Client& client, const std::string& name = "Ada");

// After a restart, or on the way back from a match.
void WaitForHome(Client& client);

}  // namespace playtest
