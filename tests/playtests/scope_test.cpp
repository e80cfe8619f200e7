/*
 * Fits a gun with a scope, silencer, laser and skin by editing a stored account, then plays a
 * match to check that a second player sees every part and that the zoom ends and returns as it
 * should. The test parameter supplies the ids and what the scope should show. The account is
 * edited between a quit and a restart of the first client. ZoomIn and ExpectZoom then poll that
 * client against `wide`, which has to be read after the spawn and before the first zoom.
 */
#include <gtest/gtest.h>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "playtests/library/soldier.h"
#include "support/web_client.h"

namespace playtest {
namespace {

// The two flags say what shows while zoomed. With both false, as for the red dot, the zoom must
// narrow the view and show neither.
struct Fitting {
  std::string gun, scope, silencer, laser, skin;
  bool overlay = false, lens = false;
};

// GoogleTest calls this to name a parameter in its output; a plain struct would otherwise be
// printed as raw bytes.
void PrintTo(const Fitting& fitting, std::ostream* out) { *out << fitting.scope; }

class FittedGun : public testing::TestWithParam<Fitting> {
 protected:
  void Equip(const std::string& account) {
    const support::WebClient web(server.WebBase());
    nlohmann::json data = web.Data(account);
    // `update` merges into the first owned gun's record, so keys not listed here keep their
    // values.
    data["purchasedGunList"][0].update({{"gunID", fit.gun},
                                        {"currentBulletID", fit.gun == "AWP" ? "SniperBall" : "RifleBall"},
                                        {"currentScopeID", fit.scope},
                                        {"currentSilencerID", fit.silencer},
                                        {"currentTacticalDeviceID", fit.laser},
                                        {"currentTextureID", fit.skin}});
    data["CurrentWeaponIDList"][0] = fit.gun;
    data["purchasedScopeIDList"].push_back(fit.scope);
    data["purchasedSilencerIDList"].push_back(fit.silencer);
    data["purchasedTacDeviceIDList"].push_back(fit.laser);
    data["purchasedTextureIDList"].push_back(fit.skin);
    web.ChangeData(account, data);
  }

  // Waits for field of view, lens and overlay to agree in one poll. If `wide` were 60, a view
  // below 50 would count as zoomed and 59.6 as wide, while 55, halfway through the change, is
  // neither and the wait goes on.
  void ExpectZoom(bool zoomed, const std::string& after) {
    ada.WaitUntil((zoomed ? "the zoom after " : "the wide view after ") + after, [&] {
      const driver::Player self = ada.Self();
      return (zoomed ? self.fieldOfView < wide - 10 : std::abs(self.fieldOfView - wide) < 0.5f) &&
             self.lens == (zoomed && fit.lens) && ada.Sees("scope") == (zoomed && fit.overlay);
    });
  }

  // A press is ignored while the gun is busy.
  void ZoomIn(const std::string& after) {
    // Reading `aiming` after each press ends the loop at the first one that took; a further press
    // would lower the gun again.
    ada.WaitUntil("the gun to be raised", [&] {
      ada.Pulse("Zoom");
      return ada.Self().aiming;
    });
    ExpectZoom(true, after);
  }

  const Fitting& fit = GetParam();
  support::Server server;
  // Declared after the server, since both clients are built from it and have to be destroyed
  // before it.
  Soldier ada{server}, bob{server};
  float wide = 0;
};

TEST_P(FittedGun, IsSeenByTheOtherAndZoomsAcrossAReloadASwitchAndADeath) {
  const std::string account = ReachHome(ada);
  ada.Quit();
  Equip(account);
  ada.Start();
  WaitForHome(ada);
  ReachHome(bob, "Bob");
  CreateRoom(bob);
  JoinByName(ada);
  bob.Spawn();
  ada.Spawn();
  bob.Tap("respawn");  // the round's start takes the master out
  bob.WaitToSee(ada, "with the fitted gun", [&](const driver::Player& seen) {
    // Each id must appear exactly once, so a part shown twice fails as a missing one does.
    return std::ranges::all_of(
        std::array{fit.gun, fit.scope, fit.silencer, fit.laser, fit.skin},
        [&](const std::string& id) { return std::ranges::count(seen.outfit, id) == 1; });
  });

  ada.TakePosition({-5, 0, 2});
  wide = ada.Self().fieldOfView;
  ZoomIn("the spawn");
  ada.Pulse("Zoom");
  ExpectZoom(false, "a second press");

  const auto loaded = [&] { return std::stoi(ada.Text("ammo")); };
  // Read before the shot, so that the count returning to it proves that the reload has finished.
  const int full = loaded();
  ada.Shoot({-5, 50, 3});
  ZoomIn("a shot");
  ada.Pulse("Reload");
  ExpectZoom(false, "a reload");
  ada.WaitUntil("the new magazine", [&] { return loaded() == full; });
  ZoomIn("a reload");

  ada.Draw("GunChange2", 1);
  ExpectZoom(false, "a switch");
  ada.Draw("GunChange1", 0);
  // Drawing the first gun again must not bring back the zoom that it had before the switch.
  ExpectZoom(false, "the switch back");
  ZoomIn("a switch");

  bob.TakePosition({-2, 0, 1});
  bob.ShootDead(ada);
  ada.Tap("respawn");
  ada.TakePosition({-5, 0, 2});
  ExpectZoom(false, "a death");
  ZoomIn("a death");
}

INSTANTIATE_TEST_SUITE_P(
    EachScopeType, FittedGun,
    testing::Values(Fitting{"M4A1", "RedDotSight1", "Silencer", "LaserDot", "SkinDesert"},
                    Fitting{"AWP", "LongRangeScope2", "Silencer1", "LaserDot1", "SkinArctic", true, false},
                    Fitting{"AK47", "LongRangeScope1", "Silencer2", "LaserDot2", "SkinGold", false, true}));

}  // namespace
}  // namespace playtest
