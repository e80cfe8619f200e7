/*
 * Brings the game up in a fixed order and turns a failure on the way into a message and exit code
 * 1. Content is registered first, so that the starting scene can be looked up by name. The service
 * addresses are then copied into the game's global settings, before the persistent objects and the
 * first scene are made. Only then does the caller's function get the loop.
 */
#include "apps/client.h"

#include <fmt/core.h>

#include "content/content.h"
#include "content/lobby/lobby.h"
#include "content/persistent_objects.h"
#include "engine/app/app.h"
#include "engine/scene/scenes.h"
#include "game/data/web.h"
#include "online/rooms/rooms.h"

namespace apps {
namespace {

void ConnectServices(const ClientOptions& options) {
  using Tamrick::WebSettings;
  engine::App::serverUrl = WebSettings::base = options.webBase;
  WebSettings::secondBase = options.secondWebBase;
  WebSettings::scrambleKey = options.scrambleKey;
  // Without a page of its own, the probe asks the web service for its regions.
  WebSettings::probeUrl = options.probePage.empty()
                              ? options.webBase + Tamrick::Constants::REGION_URL_GET.path
                              : options.probePage;
  if (!options.storePage.empty()) Tamrick::Constants::GOOGLE_PLAY_URL = options.storePage;
  online::SetServiceAddresses(options.rooms, options.regionAddresses);
}

}  // namespace

int RunClient(const ClientOptions& options, const std::function<void(engine::FrameLoop&)>& run,
              void (*registerMore)()) {
  try {
    content::RegisterContent();
    content::RegisterReporterScene(options.region);
    if (registerMore) registerMore();
    // Checked after every registration, so that a scene from `registerMore` can be the first one
    // too.
    if (!engine::Scenes::Exists(options.scene))
      throw std::runtime_error("there is no scene " + options.scene);
    engine::FrameLoop loop(options.launch);
    ConnectServices(options);
    content::CreatePersistentObjects();

    engine::Scenes::Load(options.scene);
    // Applies the change asked for above before `run` takes its first step.
    engine::Scenes::ApplyChange();
    run(loop);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "dunmere: {}\n", error.what());
    return 1;
  }
}

}  // namespace apps
