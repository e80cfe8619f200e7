/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "support/scratch_directory.h"

#include <cstdlib>
#include <system_error>

namespace support {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "dunmere-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  // mkdtemp has replaced the X's in place, so `pattern` now holds the real path.
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  // With an error_code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
