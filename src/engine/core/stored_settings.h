#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

  // A damaged file is renamed with the ending ".damaged", and the settings start empty.
  static void Open(const std::filesystem::path& file);
  static void SaveInBackgroundWhenDue();
};

}  // namespace engine
