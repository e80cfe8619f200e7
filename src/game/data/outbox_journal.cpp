#include "game/data/outbox_journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/scene/clock.h"

namespace Tamrick::inline Dunmere::outbox {

namespace {

using Json = nlohmann::json;

std::vector<WebField> FieldsOf(const Json& fields) {
  std::vector<WebField> read;
  for (const Json& field : fields)
    read.emplace_back(field.at(0).get<std::string>(), field.at(1).get<std::string>());
  return read;
}

// The text of each entry of the array that the file holds, told apart by its brackets and strings alone, so
// that one entry that does not read leaves the others. A file cut short ends in what is left of its last
// entry, and what follows the end of the array is one more; a text that is not an array is one entry.
struct Entries {
  std::vector<std::string_view> texts;
  bool isCutShort = false;
};

// Where the string that begins at `at` (after its opening quote) ends, at its closing quote.
size_t EndOfString(std::string_view text, size_t at) {
  for (bool isEscaped = false; at < text.size(); ++at) {
    if (!isEscaped && text[at] == '"') return at;
    isEscaped = !isEscaped && text[at] == '\\';
  }
  return std::string_view::npos;
}

Entries EntriesOf(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text[start] != '[') return {.texts = {text}};
  Entries entries;
  size_t entryStart = start + 1;
  const auto end = [&](size_t at) {
    const std::string_view entry = text.substr(entryStart, at - entryStart);
    if (entry.find_first_not_of(" \t\r\n") != std::string_view::npos) entries.texts.push_back(entry);
    entryStart = at + 1;
  };
  int depth = 1;
  for (size_t at = start + 1; at < text.size() && depth > 0; ++at) {
    const char c = text[at];
    if (c == '"') {
      at = EndOfString(text, at + 1);
      if (at == std::string_view::npos) break;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth == 0) end(at);
    } else if (c == ',' && depth == 1) {
      end(at);
    }
  }
  if (depth > 0) entries.isCutShort = true;
  // Past a bracket too many, the rest is one entry, which does not read.
  end(text.size());
  return entries;
}

void ReadEntry(const Json& stored, Contents& contents) {
  if (stored.contains("refundDue")) {
    contents.refundsDue.push_back(stored.at("refundDue").get<std::string>());
    return;
  }
  if (stored.contains("name") && !stored.contains("path")) {
    contents.outcomes.insert_or_assign(stored.at("name").get<std::string>(),
                                       stored.at("accepted").get<bool>());
    return;
  }
  Copy copy{.path = stored.at("path").get<std::string>(),
            .fields = FieldsOf(stored.at("fields")),
            .refund = stored.value("refund", std::string())};
  if (!IsRecord(copy.path) && !OperationOf(copy.path)) return;
  // An older build's operation counts from now.
  if (OperationOf(copy.path)) copy.made = stored.value("made", MillisecondsNow());
  if (stored.contains("names")) copy.names = stored.at("names").get<std::vector<std::string>>();
  Queue(contents.copies, std::move(copy));
}

// The refunds that an entry which does not read still holds whole, as the file is written.
std::vector<std::string> RefundsIn(std::string_view entry) {
  std::vector<std::string> refunds;
  for (const std::string_view key : {R"("refund":")", R"("refundDue":")"}) {
    for (size_t start = entry.find(key); start != std::string_view::npos;
         start = entry.find(key, start + 1)) {
      const size_t end = EndOfString(entry, start + key.size());
      if (end == std::string_view::npos) break;
      try {
        refunds.push_back(Json::parse(entry.substr(start + key.size() - 1, end - start - key.size() + 2))
                              .get<std::string>());
      } catch (const Json::exception&) {
        continue;
      }
    }
  }
  return refunds;
}

}  // namespace

Journal::Read Journal::Load(const std::filesystem::path& file) {
  Read read;
  if (file.empty()) return read;
  const auto text = ReadFile(file);
  if (!text) return read;
  const Entries entries = EntriesOf(*text);
  // What is lost is given back, and told.
  for (const std::string_view entry : entries.texts) {
    try {
      ReadEntry(Json::parse(entry), read.contents);
    } catch (const Json::exception& error) {
      read.wasDamaged = true;
      const std::vector<std::string> refunds = RefundsIn(entry);
      std::ranges::copy(refunds, std::back_inserter(read.contents.refundsDue));
      LogWarning("An entry of the unsent records cannot be read, and is lost{} ({}): {:.200}",
                 refunds.empty() ? "" : "; what it was charged is given back", error.what(), entry);
    }
  }
  if (entries.isCutShort) {
    read.wasDamaged = true;
    LogWarning("The unsent records were cut short, after {} bytes", text->size());
  }
  if (read.wasDamaged) {
    const std::string aside = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, ignored);
    LogWarning("The unsent records were damaged, and have been kept as they were in {}", aside);
  }
  return read;
}

std::shared_future<bool> Journal::Write(const std::filesystem::path& file, const Contents& contents) {
  Json stored = Json::array();
  for (const Copy& copy : contents.copies) {
    Json fields = Json::array();
    for (const WebField& field : copy.fields) fields.push_back({field.name, field.value});
    Json entry{{"path", copy.path}, {"fields", std::move(fields)}};
    if (!copy.names.empty()) entry["names"] = copy.names;
    if (!copy.refund.empty()) entry["refund"] = copy.refund;
    if (copy.made != 0) entry["made"] = copy.made;
    stored.push_back(std::move(entry));
  }
  for (const auto& [name, accepted] : contents.outcomes)
    stored.push_back({{"name", name}, {"accepted", accepted}});
  for (const std::string& refund : contents.refundsDue) stored.push_back({{"refundDue", refund}});
  return FileWriter::Replace(file, stored.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Journal::WriteIfChanged(const Contents& contents) {
  if (std::exchange(isUnstored_, false)) stored_ = Write(file, contents);
}

bool Journal::IsStored() const {
  return !isUnstored_ &&
         (!stored_.valid() ||
          (stored_.wait_for(std::chrono::seconds(0)) == std::future_status::ready && stored_.get()));
}

// A full or failing disk: the contents stay in memory until they are on the disk again.
bool Journal::IsWriteDueAgain() {
  if (!stored_.valid() || stored_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return false;
  if (stored_.get()) {
    isWriteFailing_ = false;
    writePause_ = 0;
    return false;
  }
  if (!std::exchange(isWriteFailing_, true)) {
    LogError("The unsent records cannot be stored in {}; they are kept and written again", file.string());
    writeAgainAt_ = Clock::RealNow();
  }
  if (Clock::RealNow() < writeAgainAt_ || isUnstored_) return false;
  writePause_ = std::clamp(writePause_ * 2, kFirstRetryPause, kLongestRetryPause);
  writeAgainAt_ = Clock::RealNow() + writePause_;
  return true;
}

}  // namespace Tamrick::inline Dunmere::outbox
