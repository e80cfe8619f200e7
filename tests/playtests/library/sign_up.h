#pragma once

#include <string>

#include "playtests/library/client.h"

namespace playtest {

// From a first launch to the menu scene, as a guest. Returns the account id.
std::string SignUp(Client& client, const std::string& name = "Ada");

// Answers the social sandbox's dialog, which something else has opened.
void LogInSocially(Client& client, const std::string& name, const std::string& passphrase);

// A stored setting once it has reached the disk, a number as its digits.
std::string StoredSetting(Client& client, const std::string& key);
// The account that a link put in place of the guest's, once the screen says so and it has reached the disk.
std::string LinkedAccount(Client& client, const std::string& guest);

}  // namespace playtest
