/*
 * Drives a spawned player through key presses, damage and calls from another client, then reads
 * what comes back on the panel, from the sound source and in the hands. The fixture fills the
 * panel with its readouts before it spawns the player, and both live for the whole test. Game time
 * moves only through helpers such as Pass, Press and Frames, so an effect that takes time is given
 * some before it is read.
 */
#include "content/player/player_readouts.h"
#include "engine/widgets/text.h"
#include "game/gameplay_ui/cross_hair.h"
#include "game/match/spawn_point.h"
#include "game/player/player_sound.h"
#include "game/player/spring_effects.h"
#include "game/player_test.h"
#include "game/weapon/bullet_debris.h"

// What a player sees and hears of what happens: readouts, footsteps, the hands' motion and tracers.
namespace Tamrick {
namespace {

using namespace Constants;

class PlayerFeedbackTest : public PlayerTest {
 protected:
  PlayerFeedbackTest() {
    panel.ammoText = Area(panel.Owner(), "ammo").Add<Text>();
    content::AddHealthReadouts(panel);
    content::AddCrossHair(panel);
    Spawn();
  }

  // Waits four seconds first, because the size eases towards its target and a reading on the way
  // would depend on timing.
  float SettledCrossHair() const {
    Pass(4);
    return panel.crossHair->Owner().Get<Widget>()->place.size.x;
  }
  void DieAndRespawn() const {
    player->Suicide(1000);
    player->SendRespawn(NewObject().Add<SpawnPoint>());
  }

  // As a member initialiser this runs before the constructor body, which already fills the panel.
  InputPanel& panel = Area(AddCanvas(NewObject(), "canvas"), "panel").Add<InputPanel>();
};

TEST_F(PlayerFeedbackTest, ReadoutsFollowTheWeaponAndAreHiddenInDeath) {
  const int loaded = InHand().GetCurrentAmmo(), reserve = InHand().GetAmmoLeft();
  Press(FIRE);
  EXPECT_EQ(panel.ammoText->text, fmt::format("{}\n{}", loaded - 1, reserve));
  Press(KNIFE, 1);
  EXPECT_EQ(panel.ammoText->text, "");

  const int full = player->Health;
  player->Suicide(1.5f);
  EXPECT_EQ(panel.healthText->text, std::to_string(full - 7));
  player->Suicide(1000);
  EXPECT_FALSE(panel.healthText->Owner().IsActive() || panel.armorText->Owner().IsActive());
  player->SendRespawn(NewObject().Add<SpawnPoint>());
  EXPECT_TRUE(panel.healthText->Owner().IsActive() && panel.armorText->Owner().IsActive());
  EXPECT_EQ(panel.healthText->text, std::to_string(full));
  // The fired round and the knife in hand are both gone with the old life: the first weapon is
  // back with its full count.
  EXPECT_EQ(panel.ammoText->text, fmt::format("{}\n{}", loaded, reserve));
}

// Zoom and crouch shift the size, so one that is undone twice or never stays in it.
TEST_F(PlayerFeedbackTest, TheCrossHairComesBackToItsSizeHoweverZoomAndCrouchEnd) {
  const float open = SettledCrossHair();
  const std::function<void()> endings[] = {
      [&] { Press(ZOOM), Press(CROUCH); },
      [&] { Press(FIRE), Press(RELOAD), Press(CROUCH); },
      [&] { Press(KNIFE, 1), Press(ZOOM), Press(PRIMARY_WEAPON, 1), Press(CROUCH); },
      [&] { Press(KNIFE), Press(CROUCH, 1), Press(PRIMARY_WEAPON); },  // a key counts once the knife is held
      [&] { DieAndRespawn(); },
  };
  // The open size is measured once, so a shift left over from one ending would also spoil the
  // rounds after it.
  for (const auto& end : endings) {
    Press(ZOOM), Press(CROUCH);
    EXPECT_LT(SettledCrossHair(), open - 20);
    end();
    EXPECT_NEAR(SettledCrossHair(), open, 0.5f) << &end - endings;
  }
}

TEST_F(PlayerFeedbackTest, FootstepsVaryAndNeedAWalkOnGroundThatHasThem) {
  // A reference, so it follows the source from clip to clip, while the copy taken before each
  // frame stays behind for comparison.
  const Sound& playing = player->PlayerSound()->m_Audio->clip;
  // A take that was played twice running would be missing from the count.
  const auto stepsInFourSeconds = [&] {
    int steps = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const Sound before = playing;
      Frames(1);
      steps += playing != before;
    }
    return steps;
  };
  EXPECT_EQ(stepsInFourSeconds(), 0);
  Hold(VERTICAL);
  EXPECT_NEAR(stepsInFourSeconds(), 10.5, 1.5);

  // The glass covers z from 25 to 95 and its top is 0.1 above the floor. Four seconds of walking
  // and the two below bring the player onto it.
  Box({0, 0, 60}, {10, 0.2f, 70}).tag = "Glass";
  Pass(2);
  EXPECT_EQ(stepsInFourSeconds(), 0);
}

TEST_F(PlayerFeedbackTest, StepKicksPushTheHandsOnlyWhenSwitchedOn) {
  PlayerHandSpringEffect& springs = *player->m_CurrentHand->playerHandSpringEffect;
  Pass(3);
  springs.BobStepThreshold = 1000;  // a footstep would take the moment of the kick
  Hold(VERTICAL);
  const auto lowest = [&] {
    float height = 0;
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      height = std::min(height, springs.Owner().LocalPosition().y);
    }
    return height;
  };
  EXPECT_GT(lowest(), -0.0005f);
  // This alone turns the kick on: the same walk that stayed within 0.0005 of rest must now dip by
  // more than 0.002.
  springs.StepMinVelocity = 1;
  EXPECT_LT(lowest(), -0.002f);
}

TEST_F(PlayerFeedbackTest, AnotherPlayersTracerFliesTheWayTheirGunPoints) {
  Receive(Other({3, 0, 50}), SHOW_BULLET_RAY);
  const auto tracer = Find<BulletRay>();
  ASSERT_TRUE(tracer);
  Pass(0.2f);
  // The shooter stands at z 50 facing -z, so about 27 units are covered in 0.2 seconds.
  EXPECT_NEAR(tracer->Owner().Position().z, 23, 5);
  Pass(1);
  EXPECT_FALSE(tracer->Owner().IsActive());
}

}  // namespace
}  // namespace Tamrick
