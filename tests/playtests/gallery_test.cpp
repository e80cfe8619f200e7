#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "playtests/library/client.h"

namespace playtest {
namespace {

ClientOptions InGallery(const std::string& size = "1280x720", bool headless = true) {
  return {.headless = headless, .arguments = {"--scene", "Gallery", "--size", size}};
}

TEST(Gallery, TapsWorkButtonsSwitchesTabsAndAPopup) {
  Client client(InGallery("1024x768"));
  client.TapText("QUICK MATCH");
  client.WaitForText("said", "main");
  EXPECT_FALSE(client.WaitFor("locked").enabled);
  client.TryTap("locked");
  client.Tap("music");
  client.WaitUntil("the switch", [&] { return !client.WaitFor("music").on; });
  EXPECT_EQ(client.Text("said"), "main");

  client.Tap("open");
  client.WaitFor("feedback-send");
  EXPECT_FALSE(client.TryTap("tab-pictures"));
  client.Tap("popup-close");
  client.Tap("tab-pictures");
  client.WaitFor("skull");
  EXPECT_FALSE(client.Sees("main"));
  EXPECT_FALSE(client.WaitFor("tab-controls").on);
}

TEST(Gallery, TwoFingersWorkTwoWidgetsAtOnce) {
  Client client(InGallery("2400x1080"));
  const Vec2 pad = client.WaitFor("pad").Centre(), slider = client.WaitFor("slider").Centre();
  client.Pointer(0, "down", pad);
  client.Pointer(1, "down", slider);
  client.WaitForText("said", "7.0");
  client.Pointer(0, "move", pad + Vec2(500, -300));
  client.Pointer(1, "move", slider + Vec2(900, 0));
  client.WaitForText("said", "12.0");
  client.WaitForText("pad-way", "500 300");
}

TEST(Gallery, ADragOverARowScrollsTheListAndATapChoosesIt) {
  Client client(InGallery());
  const Vec2 row = client.WaitFor("room-6").Centre();
  client.Tap("room-5");
  client.Pointer(0, "down", row);
  client.Pointer(0, "move", row - Vec2(0, 200));
  client.WaitUntilGone("room-1");
  EXPECT_NEAR(client.WaitFor("room-6").Centre().y, row.y - 200, 1);
  EXPECT_TRUE(client.WaitFor("room-5").on);
  EXPECT_FALSE(client.WaitFor("room-6").on);
}

TEST(Gallery, AFieldEditsWholeCharactersUpToItsLimit) {
  Client client(InGallery());
  client.Tap("name");
  client.WaitUntil("the focus", [&] { return client.WaitFor("name").on; });
  client.Type("Zoëé");
  client.Press("Backspace");
  client.Press("Left");
  client.Type("<b>\t0123456789");
  client.Press("Return");
  client.WaitForText("said", "Zo<b>012345ë");

  client.Tap("main");
  client.WaitForText("said", "main");
  EXPECT_FALSE(client.WaitFor("name").on);
}

TEST(Gallery, IsDrawnWhereItIsLaidOutInFewCalls) {
  Client client(InGallery("1280x720", false));
  const driver::Widget button = client.WaitFor("main");
  const auto path = client.data.Path() / "gallery.png";
  client.Shot(path);
  const auto shot = engine::Bitmap::Decode(engine::ReadFile(path).value()).value();
  const int y = shot.height - static_cast<int>(button.Centre().y), x = static_cast<int>(button.rect[0]);
  EXPECT_GT(shot.At(x + 4, y).r, 180);
  EXPECT_LT(shot.At(x - 4, y).r, 60);
  EXPECT_LE(client.Stats().drawCalls, 16);
}

}  // namespace
}  // namespace playtest
