#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"

namespace engine {

// What the device does for the game.
struct App {
  // Set before the first scene. The directory exists, and only its owner can enter it.
  static inline std::filesystem::path dataDirectory;
  static inline std::string serverUrl;
  static inline bool headless = true;

  // 0 lifts the limit.
  static inline int framesPerSecond = 60;

  // At the end of this frame.
  static void Quit();
  static bool IsQuitting();
  // For tests: each starts as a launch does, with no quit asked for.
  static void ForgetQuit();
  // After every component's AppQuitting and the destruction of the scene.
  static inline Event<> onQuit;

  // Opens an http or https address in the browser; refuses anything else.
  static bool OpenPage(const std::string& url);
  // Whether there is a network, or the server is on this machine.
  static bool IsReachable();
  // 128 random bits as hexadecimal text, made once and kept in the data directory.
  static const std::string& DeviceId();
};

}  // namespace engine
