#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file with one that only its owner can read. Whenever the process or the machine dies, the
// old or the new content is there, whole. False, with a warning logged, when it cannot be written.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
