#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

// An error is a fault in our own program and fails a test. Bad input and a server that is down are warnings.
enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view line);
int LoggedErrors();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
