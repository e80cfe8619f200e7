/*
 * Taps through the settings panel and checks the result in the account stored by the web service,
 * or in the client after a restart. The fixture supplies the client, the web access and the guest
 * account. The linking tests sign two devices in to one social login and then choose whose
 * progress survives.
 */
#include "playtests/library/menu_visit.h"
#include "playtests/library/room_entry.h"
#include "playtests/library/sign_up.h"

namespace playtest {
namespace {

using Settings = MenuVisit;

void OpenSettings(Client& client, const std::string& page) {
  client.Tap("tab-settings");
  client.Tap("settings-" + page);
}

// The login is the same for every caller, so the second device to link meets the account that the
// first has already linked.
void BeginLink(Client& client) {
  OpenSettings(client, "account");
  client.Tap("link-account");
  LogInSocially(client, "Ada Byron", "a long passphrase");
}

TEST_F(Settings, ChangesReachTheServiceWhenThePanelCloses) {
  OpenSettings(client, "audio");
  client.Tap("music-volume");
  // Three steps end at the lowest quality, which is stored as index 0.
  for (int step = 0; step < 3; ++step) client.Tap("quality-next");
  client.WaitForText("quality", "Lowest");
  client.Tap("settings-controls");
  client.Tap("look-sensitivity");
  client.Tap("settings-language");
  client.Tap("language-previous");
  client.Press("Escape");
  WaitForHome(client);
  client.Quit();

  const auto stored = web.Data(account)["playerSettings"];
  // The tapped volume and look sensitivity get a tolerance. Sound and aim were not touched and
  // must be stored as exactly 0 and 5.
  EXPECT_NEAR(stored["gameMusicValue"], -20, 0.5);
  EXPECT_EQ(stored["gameSoundValue"], 0);
  EXPECT_NEAR(stored["mouseSenstivity"], 7, 0.1);
  EXPECT_EQ(stored["aimSenstivity"], 5);
  EXPECT_EQ(stored["currentGfxIndex"], 0);
  EXPECT_EQ(stored["selectedLanguage"]["name"], "Italian");
}

TEST_F(Settings, OnlyASavedLayoutMovesAControlInTheNextMatch) {
  // About 323 units long, so a moved control cannot pass for an unmoved one within the tolerance
  // of 1.
  constexpr Vec2 kWay{-300, -120};
  OpenSettings(client, "controls");
  client.Tap("edit-layout");
  const Vec2 fire = client.WaitFor("layout-fire").Centre(), jump = client.WaitFor("layout-jump").Centre();
  // This drag is cancelled before the other is saved, so a cancelled change that lingered in the
  // editor would be saved too and show up as a moved jump button.
  client.Drag(jump, jump + kWay);
  client.Tap("layout-cancel");
  client.Tap("edit-layout");
  client.Drag(fire, fire + kWay);
  client.Tap("layout-save");

  client.Restart();
  WaitForHome(client);
  CreateRoom(client);
  client.Tap("ready");
  client.Tap("tap-to-play");
  EXPECT_LT(glm::distance(client.WaitFor("fire").Centre(), fire + kWay), 1);
  EXPECT_LT(glm::distance(client.WaitFor("jump").Centre(), jump), 1);

  // The reset is followed by a cancel, not a save, and the fire button must still be back at its
  // first place.
  for (const char* step : {"pause", "settings", "settings-back", "settings", "settings-controls",
                           "edit-layout", "layout-reset", "layout-cancel", "resume"}) {
    client.Tap(step);
  }
  EXPECT_LT(glm::distance(client.WaitFor("fire").Centre(), fire), 1);
}

TEST_F(Settings, ASecondDeviceTakesOverALinkedGuestsProgress) {
  ComeBackWith({{"gold", 4321}});
  BeginLink(client);
  const std::string linked = LinkedAccount(client, account);
  client.Quit();
  EXPECT_EQ(web.Data(linked)["IsGuestUser"], false);

  Client second(server);
  const std::string secondGuest = ReachHome(second, "Bo");
  BeginLink(second);
  second.Tap("link-take-account");
  EXPECT_EQ(LinkedAccount(second, secondGuest), linked);
  second.WaitForText("gold", "4321");
  // The gold must also be there after a restart, not just in the session that took the account
  // over.
  second.Restart();
  second.WaitForText("gold", "4321");
}

TEST_F(Settings, ADeviceCanKeepItsOwnProgress) {
  Client first(server);
  const std::string firstGuest = ReachHome(first, "Bo");
  BeginLink(first);
  const std::string linked = LinkedAccount(first, firstGuest);
  first.Quit();

  ComeBackWith({{"gold", 4321}});
  BeginLink(client);
  client.Tap("link-keep-device");
  // The linked account keeps its id, but its profile now holds this device's gold in place of the
  // first device's progress.
  EXPECT_EQ(LinkedAccount(client, account), linked);
  EXPECT_EQ(web.Profile(linked)["gold"], 4321);
}

}  // namespace
}  // namespace playtest
