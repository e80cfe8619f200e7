#pragma once

#include <filesystem>

namespace protocol {

// The `assets` folder that holds the tables both ends read: the nearest one above the running program.
// Throws std::runtime_error when there is none.
const std::filesystem::path& AssetsDirectory();

}  // namespace protocol
