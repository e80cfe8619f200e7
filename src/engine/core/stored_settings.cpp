/*
 * Keeps the settings as one JSON object in memory and writes the whole of it to the open file
 * through FileWriter. A change only sets `unsavedSince`; SaveInBackgroundWhenDue later starts the
 * write and collects its result, while Save does both at once and blocks. A write that failed
 * marks the values unsaved again, so that a later call retries it.
 */
#include "engine/core/stored_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Time = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWriteDelay{400};

Json values = Json::object();
std::filesystem::path path;
// Time of the first change that no started write contains, or of noticing a failed write; empty
// when nothing is left to write.
std::optional<Time::time_point> unsavedSince;
std::shared_future<bool> writing;
std::vector<Pending<bool>> waitingForDisk;

void MarkUnsaved() {
  // Keeps the earlier time, so a steady stream of changes cannot put the write off for ever.
  if (!unsavedSince) unsavedSince = Time::now();
}

template <class T>
T Get(std::string_view key, bool (Json::*isType)() const noexcept, T fallback) {
  const auto found = values.find(key);
  return found != values.end() && ((*found).*isType)() ? found->get<T>() : fallback;
}

void Set(std::string_view key, Json value) {
  Json& stored = values[key];
  // JSON counts 1 and 1.0 as equal, so the types are compared too. A new key starts as null and
  // therefore differs.
  if (stored.type() == value.type() && stored == value) return;
  stored = std::move(value);
  MarkUnsaved();
}

void FinishWriting() {
  // Blocks until the write ends. The exchange empties `writing` first, so that a result is handled
  // once.
  if (writing.valid() && !std::exchange(writing, {}).get()) MarkUnsaved();
}

// A follower that throws stops neither the others nor the frame.
void TellWaiting(bool isOnDisk) {
  // Taking the list first lets a follower call SaveNow, which adds to a fresh list.
  for (const auto& waiter : std::exchange(waitingForDisk, {})) {
    try {
      waiter.Fulfil(isOnDisk);
    } catch (const std::exception& error) {
      LogError("After saving the settings: {}", error.what());
    }
  }
}

void StartWriting() {
  unsavedSince.reset();
  // The dump is a copy, so later changes need another write. Invalid UTF-8 is replaced, as dump
  // would otherwise throw.
  writing = FileWriter::Replace(path, values.dump(1, ' ', true, Json::error_handler_t::replace));
}

}  // namespace

bool StoredSettings::Has(std::string_view key) { return values.contains(key); }

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, &Json::is_string, std::string(fallback));
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
  return Get(key, &Json::is_number_integer, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
  return Get(key, &Json::is_number, fallback);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, value); }
void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, value); }

void StoredSettings::Remove(std::string_view key) {
  if (values.erase(key) > 0) MarkUnsaved();
}

void StoredSettings::RemoveAll() {
  values.clear();
  MarkUnsaved();
}

void StoredSettings::Save() {
  FinishWriting();
  // Reached with changes newer than the last write, or with that write failed. Waiters are told by
  // the next background call, not here.
  if (path.empty() || !unsavedSince) return;
  StartWriting();
  FinishWriting();
}

// A write started now holds whatever the one in flight holds, and the writer keeps them in order.
Pending<bool> StoredSettings::SaveNow() {
  Pending<bool> saved;
  if (path.empty()) {
    saved.Fulfil(false);
    return saved;
  }
  if (unsavedSince) StartWriting();
  waitingForDisk.push_back(saved);
  return saved;
}

void StoredSettings::Open(const std::filesystem::path& file) {
  // The old file's write must end before `path` changes. Changes it does not hold are dropped, and
  // waiters then hear false.
  FinishWriting();
  TellWaiting(!unsavedSince);
  path = file;
  unsavedSince.reset();
  // Without exceptions, bad text gives a discarded value, which is no object and so counts as
  // damaged.
  values = Json::parse(ReadFile(path).value_or("{}"), nullptr, false);
  if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) return;

  values = Json::object();
  const std::string aside = path.string() + ".damaged";
  std::error_code ignored;
  std::filesystem::rename(path, aside, ignored);
  LogWarning("The stored settings are damaged and have been set aside as {}", aside);
}

void StoredSettings::SaveInBackgroundWhenDue() {
  if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Whoever waits asked before the latest write began, or when nothing was left unsaved.
  const bool isWritten = writing.valid() ? writing.get() : !unsavedSince;
  FinishWriting();
  if (isWritten && !waitingForDisk.empty()) TellWaiting(true);
  if (!path.empty() && unsavedSince && Time::now() - *unsavedSince >= kWriteDelay) StartWriting();
}

}  // namespace engine
