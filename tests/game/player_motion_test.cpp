/*
 * Runs the player's motor on real colliders and checks speeds, falls, jumps, crouching and pushes
 * as numbers. Spawning is part of building the fixture, so each test starts with a standing player
 * and its motor. Some tests use the key input and the frame loop, others call the motor's
 * reactions and updates directly to control exactly which step is measured.
 */
#include "engine/physics/character_controller.h"
#include "game/counted_allocations.h"
#include "game/match/spawn_point.h"
#include "game/player/player_movement.h"
#include "game/player_test.h"

namespace Tamrick {
namespace {

using namespace Constants;

class PlayerMotionTest : public PlayerTest {
 protected:
  PlayerMovement& motor = *Spawn().PlayerMovement();

  // Takes the tuning from a freshly made backup motor, so tests of exact numbers don't depend on
  // the values in the player's template.
  void UseDefaultTuning() {
    const PlayerMovementBackup defaults;
    motor.walkStates = defaults.walkStates;
    motor.physicsGravityModifier = defaults.physicsGravityModifier;
    motor.motorJumpForceDamping = defaults.motorJumpForceDamping;
    motor.motorJumpForceHold = defaults.motorJumpForceHold;
  }

  // One physics step a frame, so the position is that of the step before.
  static void Steps(int count) { Frames(count, 50); }
};

TEST_F(PlayerMotionTest, LookIsSmoothedScaledAndClamped) {
  PlayerInput& input = *player->PlayerInput();
  input.MouseLookSmoothSteps = 10;
  // Fills the ten samples with zeros, so the one frame of input below weighs a tenth: 5 / 10 =
  // 0.5.
  Frames(12);
  Hold(MOUSE_X, 1);
  Frames(1, 120);
  EXPECT_NEAR(input.GetMouseLook().x, 5 / 10.f, 1e-4f) << "at 120 frames a second ten samples weigh the same";
  Frames(12);
  EXPECT_NEAR(input.GetMouseLook().x, 5, 1e-4f);

  Hold(MOUSE_X, 0);
  // Far more than a quarter turn in a second, so the view must stop straight up and not tip over
  // backwards.
  Hold(MOUSE_Y, 40);
  Pass(1);
  EXPECT_LT(input.GetMouseLook().y, 0);
  EXPECT_NEAR(player->handsParent->Forward().y, 1, 1e-3f);
}

TEST_F(PlayerMotionTest, DefaultRecordsGiveTheirSpeeds) {
  UseDefaultTuning();
  Hold(VERTICAL, 1);
  Pass(2);
  EXPECT_NEAR(motor.CharacterVelocity().z, 6.35f, 0.01f);
  Hold(VERTICAL, -1);
  Pass(2);
  EXPECT_NEAR(motor.CharacterVelocity().z, -6.35f * 0.65f, 0.01f);

  Hold(VERTICAL, 0);
  motor.OnStartJumpReaction();
  Steps(1);
  // Speeds here are per sixtieth of a second: the jump gives 0.1667 and the first step of gravity
  // takes 0.003924, which leaves about 0.1628.
  EXPECT_NEAR(motor.CharacterVelocity().y / 60, 0.1667f - 0.003924f, 1e-3f);
}

TEST_F(PlayerMotionTest, OnlyLongFallsHurtAndARespawnForgetsThem) {
  UseDefaultTuning();
  motor.motorJumpForceHold = 0;
  for (const auto& [height, lost] : {std::pair{8.f, 0}, {11.f, 1}, {27.f, 2}}) {
    // Read anew for each height, since the losses add up over the rounds.
    const int before = player->Health;
    motor.SetPosition({0, height, 0});
    Pass(3);
    EXPECT_EQ(before - player->Health, lost) << height;
  }

  motor.SetPosition({0, 100, 0});
  Pass(3);
  player->Suicide(1000);
  // Spawning half a unit above the floor makes the new life land once. A fall distance kept from
  // the old life would be charged there and show in the health.
  player->SendRespawn(NewObject().SetPosition({5, 0.5f, 5}).SetLocalEuler({0, 90, 0}).Add<SpawnPoint>());
  Pass(1);
  EXPECT_EQ(player->Health, playerData.BaseHealth());
  EXPECT_LT(Distance(player->Position(), {5, 0, 5}), 0.1f);
  EXPECT_NEAR(player->Forward().x, 1, 1e-3f);
}

TEST_F(PlayerMotionTest, MovesEvenlyAtAnyFrameRateAndAllocatesNothing) {
  Hold(VERTICAL);
  Pass(1);
  for (const float rate : {30.f, 60.f, 144.f}) {
    for (int frame = 0; frame < 20; ++frame) {
      // The eye must move in every frame, also at 144 a second, where some frames pass without a
      // physics step of their own.
      const Vec3 before = Eye();
      Frames(1, rate);
      EXPECT_NEAR(Distance(before, Eye()) * rate, 5.4f, 0.05f) << rate;
    }
  }
  // Calls the two updates directly, so only the motor's own allocations are counted, after it has
  // been walking for a while.
  EXPECT_EQ(AllocationsDuring([&] {
              for (int step = 0; step < 50; ++step) {
                motor.OnFixedUpdate();
                motor.OnUpdate();
              }
            }),
            0);
}

TEST_F(PlayerMotionTest, WalksOverKerbsAndRampsAndOffLedgesWithoutJolts) {
  Box({0, 0.15f, 3}, {4, 0.3f, 2});
  // Tilted by 25 degrees, five units of ramp rise about 2.1, so its upper edge is near 2.05. A
  // highest point above 1.9 shows that the player walked up it and not round or through it.
  Box({0, 0.9f, 8}, {4, 0.2f, 5}, {-25, 0, 0});
  Hold(VERTICAL);
  float highest = 0;
  for (int step = 0; step < 170; ++step) {
    Steps(1);
    highest = std::max(highest, player->Position().y);
    // The first steps are left out because the player is still gaining speed.
    if (step > 20) {
      EXPECT_GT(motor.CharacterVelocity().z, 3) << "snagged at " << player->Position().z;
    }
    EXPECT_LT(std::abs(motor.CharacterVelocity().y), 10) << "jolted at " << player->Position().z;
  }
  EXPECT_GT(highest, 1.9f);
  EXPECT_TRUE(motor.Grounded());
}

TEST_F(PlayerMotionTest, JumpsOntoACrateAndNotAgainInTheAir) {
  Box({0, 0.5f, 3.5f}, {4, 1, 4});
  Hold(VERTICAL);
  Press(JUMP, 0.2f);
  // Both this jump and the crouch come while the player is still in the air. The crate's top is at
  // 1, and the player comes to rest 0.04 above it.
  Press(JUMP);
  Press(CROUCH);
  EXPECT_FALSE(motor.IsCrouching());
  Pass(0.6f);
  EXPECT_NEAR(player->Position().y, 1.04f, 0.02f);
}

TEST_F(PlayerMotionTest, StaysCrouchedUnderALowCeiling) {
  Press(CROUCH, 0.5f);
  EXPECT_LT(Eye().y, 1.2f);
  // Its underside is at 1.4, above the crouched eye but below the standing one, so there is no
  // room to get up.
  Object& ceiling = Box({0, 1.5f, 0}, {3, 0.2f, 3});
  Press(CROUCH);
  EXPECT_TRUE(motor.IsCrouching());
  ceiling.SetActive(false);
  Press(CROUCH, 0.5f);
  EXPECT_GT(Eye().y, 1.6f);
}

TEST_F(PlayerMotionTest, TheBackupMotorFallsUnhurtFindsItsSurfaceAndNeverStaysCrouched) {
  const SurfaceIdentifier& surface = floor->Add<SurfaceIdentifier>();
  auto& backup = player->Owner().Add<PlayerMovementBackup>();
  backup.mainRotation = motor.mainRotation;
  player->SetEnabled(false);  // or it would drive the other motor too
  backup.OnAwake();
  backup.SetPosition({0, 40, 0});
  for (int step = 0; step < 500 && !backup.Grounded(); ++step) backup.OnFixedUpdate();
  ASSERT_TRUE(backup.Grounded());
  EXPECT_EQ(&*backup.SurfaceType(), &surface);
  // A drop from 40 costs nothing here, although the other motor already takes 2 for 27.
  EXPECT_EQ(player->Health, player->rpcPlayerData.Health);

  const float standing = backup.CharacterController()->Height();
  backup.OnStartCrouchReaction();
  EXPECT_EQ(backup.CharacterController()->Height(), standing);
  backup.OnStartJumpReaction();
  backup.OnFixedUpdate();
  EXPECT_FALSE(backup.Grounded());
}

TEST_F(PlayerMotionTest, APushCarriesAsFarAtOnceAsSpreadOutAndStopEndsIt) {
  const auto carried = [&](const std::function<void()>& push) {
    const float from = player->Position().x;
    push();
    Steps(250);
    return player->Position().x - from;
  };
  // Damping by a twentieth sums to twenty steps of 1.2 sixtieths of a second.
  EXPECT_NEAR(carried([&] { motor.AddForce(0.1f, 0, 0); }), 2.4f, 0.02f);
  EXPECT_NEAR(carried([&] { motor.AddSoftForce({0.1f, 0, 0}, 30); }), 2.4f, 0.02f);
  // Stop has to drop the shares still waiting as well as the present speed, or the rest of the 30
  // would carry the player on.
  EXPECT_NEAR(carried([&] { motor.AddSoftForce({0.1f, 0, 0}, 30), motor.Stop(); }), 0, 0.001f);
}

}  // namespace
}  // namespace Tamrick
