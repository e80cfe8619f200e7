/*
 * Checks that a death is credited at most once per life, and only to someone whose blow was
 * recorded since that life began.
 */
#include <gtest/gtest.h>

#include "game/player/life_record.h"

namespace Tamrick {
namespace {

constexpr int kAda = 1, kBob = 2;

// Ada hits the life with at most 72 a blow; Bob never does.
TEST(LifeRecord, ADeathIsAKillOnceOnlyOfWhoHarmedTheLifeAndNoLargerThanItsBlow) {
  LifeRecord life;
  life.Harmed(kAda, 72);
  EXPECT_EQ(life.Death(kBob, 50), std::nullopt) << "one who never harmed it";

  life.Begin();
  life.Harmed(kAda, 72);
  EXPECT_EQ(life.Death(kAda, 1e9f), 72) << "bounded by the blow";
  EXPECT_EQ(life.Death(kAda, 10), std::nullopt) << "the same life again";
  life.Harmed(kAda, 72);
  EXPECT_EQ(life.Death(kAda, 10), std::nullopt) << "a blow at the dead";

  life.Begin();
  EXPECT_EQ(life.Death(kAda, 10), std::nullopt) << "a harm of an earlier life";
  life.Begin();
  life.Harmed(kBob, 30);
  life.Harmed(kBob, 100);
  // Blows are not added up: 30 and 100 allow 100, not 130.
  EXPECT_EQ(life.Death(kBob, 1e9f), 100) << "the largest blow";
  life.Begin();
  life.Harmed(kBob, 100);
  // A negative amount is raised to 0 but is still a kill, not an empty result.
  EXPECT_EQ(life.Death(kBob, -5), 0);
}

}  // namespace
}  // namespace Tamrick
