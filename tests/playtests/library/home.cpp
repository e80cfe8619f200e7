/*
 * Brings a client to the home screen after sign-up, after a restart or from wherever it is, and
 * takes "quick-match" as the sign of having arrived.
 */
#include "playtests/library/home.h"

#include "playtests/library/sign_up.h"

namespace playtest {

std::string ReachHome(Client& client, const std::string& name) {
  std::string account = SignUp(client, name);
  client.Tap("claim-starter");
  WaitForHome(client);
  client.WaitForText("energy", "10/10");
  return account;
}

void WaitForHome(Client& client) {
  client.WaitFor("quick-match");
  // Looks for the ad only once, after the home screen's button has appeared.
  if (!client.Sees("ad-interstitial")) return;
  client.Tap("ad-close");
  client.WaitUntilGone("ad-interstitial");
}

void FindTheWayHome(Client& client) {
  const std::vector<std::string> inMenu{"ad-close",   "sandbox-cancel", "retry",   "claim-starter",
                                        "rate-later", "popup-close",    "tab-home"};
  const std::vector<std::string> inMatch{"ad-close", "exit",      "pause",   "respawn",
                                         "ready",    "team-good", "team-bad"};
  int turn = 0;
  client.WaitUntil("the way home", [&] {
    // A tap alone isn't enough: "quick-play" must show up too.
    if (client.TryTap("quick-match") && client.Sees("quick-play")) return true;
    const bool isInMenu = client.Screen().scene == "PlayerProfile";
    // Stops at the first tap that succeeds, so the order of the list is the order of preference.
    const bool tapped = std::ranges::any_of(isInMenu ? inMenu : inMatch,
                                            [&](const auto& step) { return client.TryTap(step); });
    // `turn` grows only on rounds with a tap, so Escape comes when nothing could be tapped and
    // after every fifth tap, which breaks up taps that lead in a circle.
    if (!tapped || ++turn % 5 == 0) client.Press("Escape");
    return false;
  });
  client.Press("Escape");
  client.WaitUntilGone("quick-play");
}

}  // namespace playtest
