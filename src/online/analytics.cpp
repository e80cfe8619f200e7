#include "online/analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace online {
namespace {

struct Line {
  int64_t time;
  std::string event;
  Analytics::Parameters parameters;

  void Members(engine::JsonMembers& json) {
    json("time", time);
    json("event", event);
    json("parameters", parameters);
  }
};

std::string NewerHalf(const std::string& lines) {
  const size_t cut = lines.find('\n', lines.size() / 2);
  return cut == lines.npos ? "" : lines.substr(cut + 1);
}

// A file that this makes only its owner can read: events carry the account id. Nothing here needs to outlast
// a power cut, so nothing waits for the disk.
void Write(const std::filesystem::path& path, std::string_view text, int mode) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | mode, 0600);
  if (file < 0) return;
  [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());  // a lost event is no loss
  close(file);
}

}  // namespace

void Analytics::Send(std::string_view event, const Parameters& parameters) {
  if (engine::App::dataDirectory.empty()) return;
  const auto path = engine::App::dataDirectory / "analytics.jsonl";
  const std::string line = engine::ToJson(Line{std::time(nullptr), std::string(event), parameters}) + '\n';

  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  if (!missing && size + line.size() > kMostBytes)
    Write(path, NewerHalf(engine::ReadFile(path).value_or("")), O_TRUNC);
  Write(path, line, O_APPEND);
}

}  // namespace online
