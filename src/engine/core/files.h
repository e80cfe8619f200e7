#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file with one that only its owner can read. Whenever the process or the machine dies, the
// old or the new content is there, whole, and once it returns true the new one stays. False, with a warning
// logged, when it cannot be written.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

// For tests: called after each file is replaced, on the thread that replaced it. Set it before any write.
inline std::function<void(const std::filesystem::path&)> onFileReplaced;

// Replaces files on a thread of its own, one after another in the order asked, so that the thread that runs
// frames never waits for the disk. The future tells whether the file was replaced.
struct FileWriter {
  static std::shared_future<bool> Replace(std::filesystem::path path, std::string content);
  // Waits until every file asked for so far has been replaced.
  static void Finish();
};

}  // namespace engine
