/*
 * Checks the small helpers of the player code without a player: the arithmetic at its edge values,
 * and the binding and unbinding of reactions to a knife change.
 */
#include "engine/world_test.h"
#include "game/player/math_utility.h"
#include "game/player/player_action.h"

namespace Tamrick {
namespace {

TEST(MathUtilityTest, GuardsEachComponentAlone) {
  EXPECT_EQ(MathUtility::NaNSafeVector3({NAN, INFINITY, NAN}, {7, 8, 9}), Vec3(7, INFINITY, 9));
  EXPECT_EQ(MathUtility::NaNSafeQuaternion({NAN, 2, NAN, 4}, {5, 6, 7, 8}), Quat(5, 2, 7, 4));
  // The limit itself is kept: 0.00009 goes to zero on either side of it, 0.0001 stays.
  EXPECT_EQ(MathUtility::SnapToZero({0.00005f, -0.00009f, 0.0001f}), Vec3(0, 0, 0.0001f));
}

TEST(MathUtilityTest, HalvesRoundToTheEvenNeighbourAndNegativesCanBeOdd) {
  for (const auto& [value, rounded] : {std::pair{0.0025f, 0.002f}, {0.0035f, 0.004f}, {-0.0025f, -0.002f}})
    EXPECT_FLOAT_EQ(MathUtility::ReduceDecimals(value), rounded);
  // In C++ -3 % 2 is -1, so a comparison of the remainder with 1 would miss negative odd numbers.
  EXPECT_TRUE(MathUtility::IsOdd(-3));
  EXPECT_FALSE(MathUtility::IsOdd(0));
}

using PlayerActionTest = WorldTest;

TEST_F(PlayerActionTest, EachBindingReactsOnceAndIsUndoneAlone) {
  struct Part : PlayerBaseNetwork {
    std::string heard;
    void OnStartKnifeChangeReaction() override { heard += '('; }
    void OnStopKnifeChangeReaction() override { heard += ')'; }
  };
  auto& part = NewObject().Add<Part>();
  PlayerAction actions;
  const auto tap = [&] {
    actions.StartKnifeAction();
    actions.StopChangeKnifeAction();
    return std::exchange(part.heard, "");
  };
  // Removing a part that was never added must do nothing.
  actions.RemoveKnifeChangeAction(part);
  actions.AddKnifeChangeAction(part);
  actions.AddKnifeChangeAction(part);
  // Adding twice binds twice, and each removal below takes away one binding.
  EXPECT_EQ(tap(), "(())");
  actions.RemoveKnifeChangeAction(part);
  EXPECT_EQ(tap(), "()");
  actions.RemoveKnifeChangeAction(part);
  EXPECT_EQ(tap(), "");
}

}  // namespace
}  // namespace Tamrick
