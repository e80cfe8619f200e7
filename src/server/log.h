#pragma once

#include <fmt/core.h>

#include <string_view>

namespace server {

enum class LogLevel { Info, Error };

// One line on standard error. Safe from any thread. Never pass it an account id.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace server
