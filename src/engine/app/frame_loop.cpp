#include "engine/app/frame_loop.h"

#include <malloc.h>

#include <csignal>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/display.h"
#include "engine/app/frame.h"
#include "engine/core/files.h"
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

// Once everyone has heard, so that what a component posts on hearing reaches the disk whatever the order.
void SaveEverything() {
  TellEveryComponent("AppSaving", &Component::AppSaving);
  StoredSettings::Save();
  FileWriter::Finish();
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
  TellEveryComponent("AppQuitting", &Component::AppQuitting);
  SaveEverything();
  Scenes::Clear();
  App::onQuit();
  StoredSettings::Save();
  Http::FinishOrdered(std::chrono::seconds(2));
  StoredSettings::Save();
  FileWriter::Finish();
}

FrameLoop::FrameLoop(const LaunchOptions& options) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { App::Quit(); });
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
