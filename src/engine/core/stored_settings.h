#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/pending.h"

namespace engine {

// Small values that last between runs. A key that is missing or holds another type gives the fallback.
// Until a file is opened they live in memory only.
struct StoredSettings {
  static bool Has(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void Remove(std::string_view key);
  static void RemoveAll();

  // Changes reach the disk by themselves within a second; this waits until they have.
  static void Save();
  // Starts writing the changes at once and does not wait. In a later frame it tells that they are on the
  // disk (a write that fails is tried again, as above), or false when no file holds them: none is open, or
  // another is opened first.
  static Pending<bool> SaveNow();

  // A damaged file is renamed with the ending ".damaged", and the settings start empty.
  static void Open(const std::filesystem::path& file);
  static void SaveInBackgroundWhenDue();
};

}  // namespace engine
