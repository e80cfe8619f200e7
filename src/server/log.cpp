/*
 * Writes lines to standard error through one shared spdlog logger, made at the first call.
 */
#include "server/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace server {

void Log(LogLevel level, std::string_view line) {
  static const auto logger = spdlog::stderr_logger_mt("server");
  logger->log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, line);
}

}  // namespace server
