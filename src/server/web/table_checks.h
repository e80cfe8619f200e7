#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace server {

// The contents of the tables, by their path below `assets/`.
using TableFiles = std::map<std::string, nlohmann::json>;

// Throws std::runtime_error, as "file: entry: fault", at the first thing that would break the game.
void CheckTables(const TableFiles& files);

}  // namespace server
