#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::string draft = path.string() + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  const bool replaced = file >= 0 &&
                        write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
                        fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
  if (!replaced) LogWarning("Cannot write {}: {}", path.string(), std::strerror(errno));
  if (file >= 0) close(file);
  return replaced;
}

}  // namespace engine
