/*
 * Finds the assets folder by climbing from the running program's own path, and remembers it for
 * the rest of the run.
 */
#include "protocol/assets.h"

#include <stdexcept>

namespace protocol {
namespace {

std::filesystem::path FindAssets() {
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  for (auto folder = program.parent_path();; folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "assets")) return folder / "assets";
    // The root is its own parent, which ends the climb.
    if (folder == folder.parent_path())
      throw std::runtime_error("no assets folder above " + program.string());
  }
}

}  // namespace

const std::filesystem::path& AssetsDirectory() {
  // If FindAssets throws, nothing is kept and the next call searches again.
  static const std::filesystem::path directory = FindAssets();
  return directory;
}

}  // namespace protocol
