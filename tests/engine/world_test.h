#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"

namespace engine {

// A test with a scene of its own and no window. It fails when an error is logged that it did not expect.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() { App::ForgetQuit(); }
  ~WorldTest() override {
    Scenes::Clear();
    StoredSettings::RemoveAll();
    Clock::timeScale = 1;
    EXPECT_EQ(LoggedErrors() - errorsBefore_, expectedErrors) << "errors were logged";
  }

  // An active object at the top of the scene: a component added to it wakes at once.
  static Object& NewObject(std::string name = "object") {
    return Instantiate([&](Object& object) { object.name = std::move(name); });
  }

  static void Frames(int count, float framesPerSecond = 60) {
    while (count-- > 0) RunFrame(1 / framesPerSecond);
  }

  static void Pass(float seconds, float framesPerSecond = 60) {
    Frames(static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-3f)), framesPerSecond);
  }

  // Runs frames in real time, for what involves a server.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!holds() && std::chrono::steady_clock::now() < deadline) {
      RunFrame(0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return holds();
  }

  int expectedErrors = 0;

 private:
  const int errorsBefore_ = LoggedErrors();
};

}  // namespace engine
