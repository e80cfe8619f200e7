#include "server/allowance.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Four addresses spend all that they may, and a hundred others come by one at a time, each with a little: the
// four hold every part, and the hundred share the one that is kept for those that hold none.
TEST(SharedAllowance, HoldsPartsForAtMostItsLimitAndTheRestShareOne) {
  constexpr double kRate = 1000, kBurst = 1000, kStep = 0.01;
  constexpr int kSteps = 200;
  SharedAllowance shared(kRate, kBurst, 4);
  int spent = 0, visits = 0;
  for (int step = 0; step < kSteps; ++step) {
    const double now = step * kStep;
    for (std::uint32_t address = 1; address <= 4; ++address) spent += shared.Spend(address, 10, now) ? 10 : 0;
    if (step % 2 == 0) visits += shared.Spend(100 + step, 1, now) ? 1 : 0;
    ASSERT_LE(shared.Holders(), 4);
  }
  EXPECT_EQ(visits, kSteps / 2);
  // The four have had all but the part kept, give or take a spend each.
  EXPECT_GE(spent + visits, kBurst + kRate * (kSteps - 1) * kStep - kBurst / 5 - 4 * 10);
}

}  // namespace
}  // namespace server
