#include <gtest/gtest.h>

#include "playtests/library/soldier.h"

namespace playtest {
namespace {

using driver::ToPoint;

// The soldier starts on the test range, facing along z, so only a turn to the right leads along x.
void ExpectToRunTurnAndFireAtOnce(Soldier& soldier, const std::function<void()>& turnRight) {
  const std::string loaded = soldier.Text("ammo");
  soldier.WaitUntil("a run that bends to the right", [&] {
    const Vec3 position = ToPoint(soldier.Self().position);
    if (position.x < 0.2f) turnRight();
    return position.x > 1;
  });
  soldier.WaitUntil("the shots", [&] { return soldier.Text("ammo") != loaded; });
}

TEST(Controls, TwoFingersMoveLookAndFire) {
  Soldier soldier({.arguments = {"--scene", "TestRange", "--touch"}});
  soldier.Tap("tap-to-play");
  soldier.TakePosition({0, 0, -8});
  const Vec2 stick = soldier.WaitFor("stick").Centre();
  Vec2 thumb = soldier.WaitFor("fire").Centre();
  soldier.Pointer(0, "down", stick);
  soldier.Pointer(0, "move", stick - Vec2(0, 90));
  soldier.Pointer(1, "down", thumb);
  ExpectToRunTurnAndFireAtOnce(soldier, [&] { soldier.Pointer(1, "move", thumb += Vec2(12, 0)); });
}

// A display of its own, worked by real mouse and key events.
class Desktop {
 public:
  void Do(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    ASSERT_EQ(support::Process(words, {{display}}).Wait(), 0);
  }
  void Click(Vec2 point) const {
    Do({"mousemove", std::to_string(int(point.x)), std::to_string(int(point.y)), "click", "1"});
  }

 private:
  support::Process server_{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-nolisten", "tcp", "-terminate"}};

 public:
  const std::string display = "DISPLAY=:" + server_.ReadLine().value();
};

TEST(Controls, KeyboardAndMouseMoveLookAndFireInARealWindow) {
  const Desktop desktop;
  Soldier soldier({.headless = false,
                   .arguments = {"--scene", "TestRange", "--on-screen", "--size", "640x360"},
                   .environment = {desktop.display, "SDL_VIDEODRIVER=x11"}});
  const Vec2 play = soldier.WaitFor("tap-to-play").Centre();
  // With no window manager, nobody else gives the window the keyboard.
  desktop.Do({"search", "--sync", "--onlyvisible", "--name", "Dunmere", "windowfocus", "--sync"});
  desktop.Click(play);
  soldier.TakePosition({0, 0, -8});
  EXPECT_FALSE(soldier.Sees("stick"));

  desktop.Do({"keydown", "w", "mousedown", "1"});
  ExpectToRunTurnAndFireAtOnce(soldier, [&] { desktop.Do({"mousemove_relative", "30", "0"}); });
  desktop.Do({"keyup", "w", "mouseup", "1", "key", "Escape"});
  soldier.WaitFor("resume");
}

}  // namespace
}  // namespace playtest
