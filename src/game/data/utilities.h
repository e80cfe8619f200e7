#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// The base of the game's scene components. An object is its own transform.
class TamrickBehaviour : public Component {
 public:
  Object& Transform() const { return Owner(); }
  Object& GameObject() const { return Owner(); }
  // The root at the first call, even after the object has moved to another tree.
  Object& Root() const;

 private:
  mutable Ref<Object> root_;
};

struct TimeUtility {
  // 1 at normal speed, and 0 while time stands still.
  static float AdjustedTimeScale();
  // "2 Min 5 Sec"
  static std::string GetTimeInMinSecs(float timeInSecs);
  // "25:2:5"
  static std::string TimerCountDown(float countDown);
};

struct EngineUtility {
  // The scramble of web traffic, which keeps it from casual eyes only.
  static std::string EncryptData(std::string_view dataToEncrypt);
  static std::optional<std::string> DecryptData(std::string_view dataToDecrypt);
  static Vec3 HorizontalVector(Vec3 value) { return {value.x, 0, value.z}; }
  static void TakeUserToStore();
};

// Without white space at either end.
std::string Trimmed(std::string_view text);
// Of ASCII letters only.
std::string UpperCased(std::string_view text);

// Starts crash reporting.
class BugReport : public Component {
 public:
  std::string uid;  // the project that reports are filed under

  void Started() override;
};

}  // namespace Tamrick::inline Dunmere
