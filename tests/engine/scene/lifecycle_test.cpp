/*
 * Checks when component callbacks run, what switching, destruction and scene changes do to them,
 * and how templates, transforms and smoothed steps behave. Witness writes its callbacks into a
 * journal shared by the tests, which change the tree, run frames and compare the entries made
 * since the last reading. The order of entries is mostly what is being tested, so entries that do
 * not matter have to be taken out first.
 */
#include <gmock/gmock.h>

#include "engine/scene/resources.h"
#include "engine/scene/step_smoothing.h"
#include "engine/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

// Hands over the entries and leaves the journal empty, so that an expectation covers just what
// came after the previous call.
std::vector<std::string> Journal() { return std::exchange(journal, {}); }

// Writes its callbacks into the journal, and runs the reaction that a test has given for each.
struct Witness : Component {
  std::map<std::string, std::function<void()>> reactions;

  void Note(const std::string& callback) {
    // The entry is written first, so that whatever the reaction sets off comes after it. Asking
    // with contains avoids adding an empty function, which would throw when called.
    journal.push_back(Owner().name + " " + callback);
    if (reactions.contains(callback)) reactions[callback]();
  }
  void Created() override { Note("Created"); }
  void Enabled() override { Note("Enabled"); }
  void Started() override { Note("Started"); }
  void PhysicsStep() override { Note("Step"); }
  void Frame() override { Note("Frame"); }
  void AfterFrame() override { Note("After"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }
};

class Lifecycles : public WorldTest {
 protected:
  // An inactive "a" with a child "b".
  Lifecycles() {
    journal.clear();
    Instantiate([&](Object& object) {
      object.name = "a";
      object.SetActive(false);
      a = object.Add<Witness>();
      b = object.AddChild("b").Add<Witness>();
    });
  }

  // Activates the tree and takes it through its first frame, so that Created, Enabled and Started
  // are no longer in what the test reads.
  void Wake() {
    a->Owner().SetActive(true);
    Frames(1, 50);
    Journal();
  }

  Ref<Witness> a, b;
};

TEST_F(Lifecycles, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Frames(1, 50);
  EXPECT_THAT(Journal(), IsEmpty());
  a->Owner().SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("a Created", "b Created", "a Enabled", "b Enabled"));

  a->Owner().Destroy();
  // This runs after "a Destroyed", when a must still be reachable; the references become empty
  // once the frame is over.
  b->reactions["Destroyed"] = [&] { EXPECT_TRUE(a); };
  Frames(1, 50);
  EXPECT_THAT(Journal(),
              ElementsAre("a Started", "b Started", "a Step", "b Step", "a Frame", "b Frame", "a After",
                          "b After", "a Disabled", "b Disabled", "a Destroyed", "b Destroyed"));
  EXPECT_FALSE(a);
  EXPECT_THROW(b->Owner(), std::logic_error);
}

TEST_F(Lifecycles, ADisabledComponentIsCreatedButStartsOnlyOnceItIsEnabled) {
  a->SetEnabled(false);
  // Destroyed before it was ever active, b appears nowhere in the journal.
  b->Owner().Destroy();
  Frames(1, 50);
  a->Owner().SetActive(true);
  Frames(1, 50);
  EXPECT_THAT(Journal(), ElementsAre("a Created"));
  for (const bool enabled : {true, false, true}) a->SetEnabled(enabled);
  a->Remove();
  Frames(1, 50);
  EXPECT_THAT(Journal(), ElementsAre("a Enabled", "a Disabled", "a Enabled", "a Started", "a Step", "a Frame",
                                     "a After", "a Disabled", "a Destroyed"));
  EXPECT_FALSE(a);
}

TEST_F(Lifecycles, SwitchingFromInsideACallbackIsSafe) {
  // Switching a off while it is being enabled leaves b without Enabled, and so without Disabled.
  // The same reaction inside Disabled changes nothing more.
  a->reactions["Enabled"] = a->reactions["Disabled"] = [&] { a->Owner().SetActive(false); };
  a->Owner().SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("a Created", "b Created", "a Enabled", "a Disabled"));

  a->reactions.clear();
  Wake();
  // The frame has not reached b yet, so b gets neither Frame nor After.
  a->reactions["Frame"] = [&] { b->Owner().SetActive(false); };
  Frames(1, 50);
  EXPECT_THAT(Journal(), ElementsAre("a Step", "b Step", "a Frame", "b Disabled", "a After"));
}

TEST_F(Lifecycles, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  Wake();
  a->reactions["Frame"] = [] { Ref<Object>()->Destroy(); };
  expectedErrors = 1;
  Frames(1, 50);
  EXPECT_THAT(Journal(), testing::IsSupersetOf({"b Frame", "a After"}));
}

TEST_F(Lifecycles, OnlySearchesByTagAndUpTheTreeFindInactiveObjects) {
  b->Owner().tag = "Hidden";
  EXPECT_EQ(FindByTag("Hidden").Get(), &b->Owner());
  EXPECT_EQ(b->Owner().AddChild("c").GetInParents<Witness>(), b);
  EXPECT_FALSE(Find<Witness>());
  EXPECT_THAT(FindAll<Witness>(Among::All), ElementsAre(a, b));
  EXPECT_EQ(&b->Owner().Root(), &a->Owner());
  EXPECT_FALSE(a->Owner().Parent());
}

TEST_F(Lifecycles, ASceneChangeSparesKeptObjectsAndStartsTheNewSceneAtOnce) {
  Wake();
  b->Owner().KeepAcrossScenes();
  b->SetEnabled(false);
  Scenes::Register("next", [](Object& scene) {
    for (const char* name : {"x", "y"}) scene.AddChild(name).Add<Witness>();
  });
  Scenes::Load("next");
  // Takes out "b Disabled"; the old scene goes and the new one starts within ApplyChange, without
  // a frame.
  Journal();
  Scenes::ApplyChange();
  EXPECT_THAT(Journal(), ElementsAre("a Disabled", "a Destroyed", "x Created", "y Created", "x Enabled",
                                     "y Enabled", "x Started", "y Started"));
  EXPECT_TRUE(b);
  EXPECT_EQ(Scenes::Current(), "next");
}

TEST_F(Lifecycles, APathSelectsOnlyATemplateOfTheKindAskedFor) {
  Templates::Register(
      "Hats/Cap", [](Object&) {}, "hat");
  EXPECT_TRUE(Templates::Find("Hats/Cap", "hat"));
  EXPECT_FALSE(Templates::Find("Hats/Cap", "gun"));
  EXPECT_FALSE(Templates::Find("../Hats/Cap"));
}

using Transforms = WorldTest;

TEST_F(Transforms, TurnsFollowTheAxesOfTheWorldAndSurviveReparenting) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
  // With a pitch of 90 degrees, heading and roll turn about the same axis and many triples
  // describe one turn; the one expected has a roll of 0.
  for (const Vec3 angles : {Vec3(30, 200, 10), Vec3(300, 0, 350), Vec3(90, 45, 0), Vec3(0)}) {
    EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05);
  }

  Object& parent = NewObject().SetLocalEuler({0, 90, 0}).SetLocalScale(Vec3(2));
  // The offset of 1 is doubled and turned from forward to right. Once detached, the child keeps
  // both: one unit along its own forward leads from (2, 5, 0) to (4, 5, 0).
  Object& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5);
  parent.SetPosition({0, 5, 0});
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.ToWorld(kForward), {4, 5, 0}), 1e-5);
  EXPECT_THROW(parent.SetParent(parent.AddChild("loop")), std::logic_error);
}

struct Walker : Component {
  void PhysicsStep() override { Owner().SetPosition(Owner().Position() + kForward * Clock::Delta()); }
};

TEST_F(Transforms, WhatMovesInStepsIsShownMovingEvenlyAndCanBePutElsewhere) {
  for (const float rate : {30.f, 60.f, 144.f}) {
    Object& object = NewObject();
    object.Add<StepSmoothing>();
    object.Add<Walker>();
    Pass(0.1f, rate);
    for (int frame = 0; frame < 20; ++frame) {
      const float before = object.Position().z;
      Frames(1, rate);
      // Steps come every 0.02 seconds, so at 144 frames a second many frames hold none. The bare
      // position would move by 0 or 0.02, while the one shown has to move by about 0.0069.
      ASSERT_NEAR(object.Position().z - before, 1 / rate, 1e-4) << rate;
    }
    object.SetPosition({0, 0, 100});
    Frames(1, rate);
    EXPECT_NEAR(object.Position().z, 100, 0.05);
  }
}

}  // namespace
}  // namespace engine
