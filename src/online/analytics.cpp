#include "online/analytics.h"

#include <fstream>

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

}  // namespace

void Analytics::Send(std::string_view event, const Parameters& parameters) {
  if (engine::App::dataDirectory.empty()) return;
  const auto path = engine::App::dataDirectory / "analytics.jsonl";
  const std::string line = engine::ToJson(Line{std::time(nullptr), std::string(event), parameters}) + '\n';

  // ReplaceFile also makes a missing file, as one that only its owner can read: events carry the account id.
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  if (missing || size + line.size() > kMostBytes) {
    if (!engine::ReplaceFile(path, NewerHalf(engine::ReadFile(path).value_or("")))) return;
  }
  std::ofstream(path, std::ios::app) << line;
}

}  // namespace online
