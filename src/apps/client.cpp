#include "apps/client.h"

#include <fmt/core.h>

#include "content/content.h"
#include "engine/app/app.h"
#include "engine/scene/scenes.h"

namespace apps {
namespace {

void ConnectServices(const ClientOptions& options) { engine::App::serverUrl = options.webBase; }

}  // namespace

int RunClient(const ClientOptions& options, const std::function<void(engine::FrameLoop&)>& run,
              void (*registerMore)()) {
  try {
    content::RegisterContent();
    if (registerMore) registerMore();
    if (!engine::Scenes::Exists(options.scene))
      throw std::runtime_error("there is no scene " + options.scene);
    engine::FrameLoop loop(options.launch);
    ConnectServices(options);

    engine::Scenes::Load(options.scene);
    engine::Scenes::ApplyChange();
    run(loop);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "dunmere: {}\n", error.what());
    return 1;
  }
}

}  // namespace apps
