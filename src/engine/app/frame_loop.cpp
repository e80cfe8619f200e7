#include "engine/app/frame_loop.h"

#include <malloc.h>

#include <csignal>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/display.h"
#include "engine/app/frame.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/scenes.h"
#include "engine/web/http.h"

namespace engine {
namespace {

template <class... Args>
void TellEveryComponent(const char* what, void (Component::*callback)(Args...), Args... args) {
  for (const auto& component : FindAll<Component>()) {
    if (component->Owner().IsActiveInTree()) component->Guard(what, [&] { (*component.*callback)(args...); });
  }
}

// One step of quitting or of a pause: what it throws is logged, and the steps after it, which keep the
// rest, still run.
template <class Step>
void Guarded(const char* step, Step&& run) {
  try {
    run();
  } catch (const std::exception& error) {
    LogError("On quitting or pausing, {} failed; what follows still runs: {}", step, error.what());
  } catch (...) {
    LogError("On quitting or pausing, {} failed; what follows still runs", step);
  }
}

// Once everyone has heard, so that what a component posts on hearing reaches the disk whatever the order.
void SaveEverything() {
  Guarded("the components' saving", [] { TellEveryComponent("AppSaving", &Component::AppSaving); });
  Guarded("saving the settings", StoredSettings::Save);
  Guarded("waiting for the disk", FileWriter::Finish);
}

void OpenDataDirectory(const std::filesystem::path& directory) {
  if (std::filesystem::create_directories(directory)) {
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
  }
  App::dataDirectory = directory;
  StoredSettings::Open(directory / "settings.json");
  App::DeviceId();  // made now, since no frame may wait for the disk
}

// A software renderer allocates and frees megabytes in every frame. With glibc's defaults those go back to
// the kernel each time, which doubles the cost of drawing. That threshold also holds for the arena of each
// thread, which malloc_trim leaves alone: the threads that paint a map's textures kept some 12 MB between
// them until they were made to share.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_ARENA_MAX, 2);
}

}  // namespace

void PauseApp(bool paused) {
  TellEveryComponent("AppPaused", &Component::AppPaused, paused);
  // A phone may end a paused program without another word.
  if (paused) SaveEverything();
}

void QuitApp() {
  App::Quit();
  Guarded("telling the components", [] { TellEveryComponent("AppQuitting", &Component::AppQuitting); });
  SaveEverything();
  Guarded("ending the scene", Scenes::Clear);
  Guarded("a handler of the quit", [] { App::onQuit(); });
  Guarded("saving the settings", StoredSettings::Save);
  Guarded("waiting for the posts in order", [] { Http::FinishOrdered(std::chrono::seconds(2)); });
  Guarded("saving the settings", StoredSettings::Save);
  Guarded("waiting for the disk", FileWriter::Finish);
}

FrameLoop::FrameLoop(const LaunchOptions& options) {
  // A closed terminal and its quit key end the game as an interrupt does.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, [](int) { App::Quit(); });
  std::signal(SIGPIPE, SIG_IGN);
  OpenDataDirectory(options.dataDirectory);
  Scenes::onLoaded.Add(this, [this] { framesInScene_ = 0; });
  App::headless = options.headless;
  Display::size = Vec2(options.window.width, options.window.height);
  Display::hasTouch = options.touch;
  if (options.headless) return;

  KeepFreedMemory();
  window_.emplace(options.window);
  window_->onPause.Add(PauseApp);
  window_->onFocus.Add(
      [](bool focused) { TellEveryComponent("AppFocused", &Component::AppFocused, focused); });
}

FrameLoop::~FrameLoop() { QuitApp(); }

void FrameLoop::Step() {
  std::this_thread::sleep_until(due_);
  const auto now = Time::now();
  const bool capped = !uncapped && App::framesPerSecond > 0;
  const auto period =
      capped ? Time::duration(std::chrono::seconds(1)) / App::framesPerSecond : Time::duration();
  // A frame that is a little late does not delay those after it.
  due_ = std::max(due_ + period, now + period / 2);

  if (window_) window_->Poll();
  RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
  if (window_) window_->Present(capped);
  // A scene's first frames make its meshes and light, which leaves tens of megabytes of holes in the heap.
  if (++framesInScene_ == 3) malloc_trim(0);
}

}  // namespace engine
