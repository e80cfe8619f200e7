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

}  // namespace

Journal::Read Journal::Load(const std::filesystem::path& file) {
  Read read;
  if (file.empty()) return read;
  const auto text = ReadFile(file);
  if (!text) return read;
  Contents& contents = read.contents;
  try {
    for (const Json& stored : Json::parse(*text)) {
      if (stored.contains("refundDue")) {
        contents.refundsDue.push_back(stored.at("refundDue").get<std::string>());
        continue;
      }
      if (stored.contains("name") && !stored.contains("path")) {
        contents.outcomes.insert_or_assign(stored.at("name").get<std::string>(),
                                           stored.at("accepted").get<bool>());
        continue;
      }
      Copy copy{.path = stored.at("path").get<std::string>(),
                .fields = FieldsOf(stored.at("fields")),
                .refund = stored.value("refund", std::string())};
      if (!IsRecord(copy.path) && !OperationOf(copy.path)) continue;
      if (stored.contains("names")) copy.names = stored.at("names").get<std::vector<std::string>>();
      Queue(contents.copies, std::move(copy));
    }
  } catch (const Json::exception& error) {
    contents = {};
    read.wasDamaged = true;
    const std::string aside = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    LogWarning("The unsent records are damaged and have been set aside as {}: {}", aside, error.what());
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
