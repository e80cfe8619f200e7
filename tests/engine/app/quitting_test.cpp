#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/app.h"
#include "engine/app/frame_loop.h"
#include "engine/core/files.h"
#include "engine/scene/component.h"
#include "engine/world_test.h"
#include "support/scratch_directory.h"

namespace engine {
namespace {

class Quitting : public WorldTest {
 protected:
  ~Quitting() override { StoredSettings::Open({}); }

  support::ScratchDirectory folder;
  std::filesystem::path file = folder.Path() / "settings.json";
};

// Keeps a setting as the scene goes, as a match keeps its last moments.
struct KeepsOnDestruction : Component {
  void Destroyed() override { StoredSettings::SetString("kept", "at the end"); }
};

TEST_F(Quitting, GoesOnPastAThrowAndStillSaves) {
  expectedErrors = 1;
  StoredSettings::Open(file);
  NewObject().Add<KeepsOnDestruction>();
  struct : Referable {
  } owner;
  App::onQuit.Add(&owner, [] { throw std::runtime_error("a careless handler"); });
  QuitApp();
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetString("kept"), "at the end");
}

// A closed terminal (SIGHUP) and the quit key (SIGQUIT) end the game as SIGTERM does, at the end of a frame.
TEST_F(Quitting, AClosedTerminalAndTheQuitKeyQuitInGoodOrder) {
  for (const int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
    App::ForgetQuit();
    {
      const FrameLoop loop({.headless = true, .dataDirectory = folder.Path()});
      std::raise(signal);
      EXPECT_TRUE(App::IsQuitting()) << strsignal(signal);
      StoredSettings::SetInt("signal", signal);
    }
    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::GetInt("signal"), signal) << strsignal(signal);
  }
}

// A phone that ends the program says so once, and the loop then quits as it does for any quit.
TEST_F(Quitting, AnEndFromThePhoneIsAQuit) {
  Window window({.width = 160, .height = 120, .offScreen = true});
  SDL_Event event{};
  event.type = SDL_APP_TERMINATING;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  window.Poll();
  EXPECT_TRUE(App::IsQuitting());
}

}  // namespace
}  // namespace engine
