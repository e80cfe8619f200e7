#pragma once

#include <functional>

#include "apps/client_options.h"

namespace apps {

// Wires the game to its services, loads the first scene and hands the loop to `run`. Returns the exit code.
// `registerMore` adds a caller's own content to the game's.
int RunClient(const ClientOptions& options, const std::function<void(engine::FrameLoop&)>& run,
              void (*registerMore)() = nullptr);

}  // namespace apps
