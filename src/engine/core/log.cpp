#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> errors;

}  // namespace

void Log(LogLevel level, std::string_view line) {
  // Never destroyed, because the destructors of other statics may still log.
  static auto& logger = *new spdlog::logger("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  if (level == LogLevel::Error) ++errors;
  logger.log(kLevels[static_cast<int>(level)], line);
}

int LoggedErrors() { return errors; }

}  // namespace engine
