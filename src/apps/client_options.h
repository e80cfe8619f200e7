#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/frame_loop.h"

namespace apps {

// The command line of the game, with every default filled in.
struct ClientOptions {
  engine::LaunchOptions launch;
  std::string webBase;
  std::string secondWebBase;
  std::string rooms;                                   // HOST:PORT
  std::map<std::string, std::string> regionAddresses;  // of the regions that are not at `rooms`
  int scrambleKey = 90;
  std::string storePage, probePage;  // empty for the game's own
  std::string scene = "Registration";
  std::string region;
};

// An option of the caller's own: a flag, or a number above 0.
struct ExtraOption {
  std::string name;
  std::variant<bool*, float*> value;
  std::string help;
};

// Ends the program after --help or a bad option.
ClientOptions ParseClientOptions(int argc, char** argv, const std::vector<ExtraOption>& extras = {});

}  // namespace apps
