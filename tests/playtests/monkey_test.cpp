/*
 * Lets a seeded random player loose on the game while a rival keeps a match going. Each visit
 * starts from home, goes to one of six places and takes a hundred random steps there. The test
 * fails when a balance on screen turns negative, when the client counts an error or when the way
 * home is not found; at the end it also checks the balances on the service.
 */
#include <gtest/gtest.h>

#include <random>

#include "playtests/library/home.h"
#include "playtests/library/skirmish.h"
#include "playtests/library/squad.h"
#include "support/web_client.h"

namespace playtest {
namespace {

// Text that is not a number gives 0, not `otherwise`, and with 0 steps the test makes no visit.
int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// Taps, drags, types and goes back at random. DUNMERE_MONKEY_STEPS and DUNMERE_MONKEY_SEED set how much and
// how.
class Monkey : public testing::Test {
 protected:
  // `count` must be above 0, which is why Act looks for an empty list of controls before it draws
  // one.
  int Below(size_t count) { return static_cast<int>(random() % count); }
  Vec2 Anywhere() { return {Below(1280), Below(720)}; }

  void Act(Client& client) {
    std::vector<driver::Widget> controls;
    for (driver::Widget& widget : client.Screen().widgets) {
      // Its other button would end the game.
      if (widget.name == "exit-prompt-text") return static_cast<void>(client.TryTap("popup-close"));
      if (widget.name == "gold" || widget.name == "cash" || widget.name == "energy") {
        // A failed assertion leaves only Act; the loop that calls it stops through HasFailure.
        ASSERT_FALSE(widget.text.starts_with('-')) << widget.name << " is " << widget.text;
      }
      if (widget.kind != "text" && widget.kind != "image") controls.push_back(std::move(widget));
    }
    const Vec2 point =
        controls.empty() || Below(10) == 0 ? Anywhere() : controls[Below(controls.size())].Centre();
    const char* texts[] = {"a", "Zoë <b>", "   ", "%s{0}\n", "0123456789012345678901234567890123456789"};
    // Of twenty draws one goes back, one drags, one types and one adds a second finger; the other
    // sixteen are plain taps, as is the fourth when there are no controls.
    const int choice = Below(20);
    if (choice == 0) return client.Press("Escape");
    if (choice == 1) return client.Drag(point, Anywhere());
    if (choice == 2) return client.Type(texts[Below(std::size(texts))]);
    // Now and then a second finger comes down while the first is still there.
    client.Pointer(0, "down", point);
    if (choice == 3 && !controls.empty()) {
      const Vec2 second = controls[Below(controls.size())].Centre();
      client.Pointer(1, "down", second);
      client.Pointer(1, "up", second);
    }
    client.Pointer(0, "up", point);
  }

  // Declared before `random`, which is initialised from it.
  const int seed = FromEnvironment("DUNMERE_MONKEY_SEED", 1);
  std::mt19937 random{static_cast<unsigned>(seed)};
};

TEST_F(Monkey, BreaksNothingAndCanAlwaysGoHome) {
  constexpr int kStepsInOnePlace = 100;
  SCOPED_TRACE("seed " + std::to_string(seed));
  Squad squad({.roundSeconds = 12, .restartSeconds = 3});
  Soldier& rival = squad.Enlist("Rival");
  Soldier& monkey = squad.Enlist("Monkey");
  const support::WebClient web(squad.server.WebBase());
  // So that most of the store is open to it.
  monkey.Quit();
  web.ChangeProfile(squad.AccountOf("Monkey"), {{"CurrentRank", 15}, {"PreviousRank", 15}, {"cash", 60'000}});
  monkey.Start();

  const std::string places[] = {"private-room", "store",        "tab-gold",
                                "tab-profile",  "tab-settings", "game-list"};
  // The default of 600 steps makes six visits, 0 to 5, and so one to each place.
  for (int visit = 0; visit * kStepsInOnePlace < FromEnvironment("DUNMERE_MONKEY_STEPS", 600); ++visit) {
    FindTheWayHome(monkey);
    const std::string& place = places[visit % std::size(places)];
    monkey.TryTap(place);
    // From that popup a skirmish leads into the match.
    for (int move = 0; place == "private-room" && move < 40 && !monkey.Self().alive; ++move)
      Skirmish(monkey, {});
    for (int step = 0; step < kStepsInOnePlace && !HasFailure(); ++step) {
      if (step % 10 == 0) Skirmish(rival, {});
      Act(monkey);
    }
    ASSERT_EQ(monkey.Stats().errors, 0) << monkey.Log();
  }
  FindTheWayHome(monkey);
  monkey.Quit();
  // Read after the quit, so that what the client still had to post is counted.
  const auto profile = web.Profile(squad.AccountOf("Monkey"));
  EXPECT_GE(profile["gold"], 0);
  EXPECT_GE(profile["cash"], 0);
}

}  // namespace
}  // namespace playtest
