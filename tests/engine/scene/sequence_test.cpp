/*
 * Runs coroutines and delayed calls on a component and checks when they go on. The sequences of
 * Actor add to its trace as they pass their waits, and the calls add to a count, so these two show
 * how far things got under disabling, deactivation, destruction, throws and a stopped clock.
 */
#include "engine/world_test.h"

namespace engine {
namespace {

struct Actor : Component {
  std::string trace;
  int calls = 0;

  void Call() { ++calls; }
  // Adds 100, so that a call which should have been cancelled cannot pass for Call.
  void Other() { calls += 100; }

  Sequence Waits(Pending<int> reply) {
    trace += "a";
    co_await NextFrame();
    trace += "b";
    co_await Pause(1);
    const int value = co_await reply;
    trace += std::to_string(value);
    co_await EndOfFrame();
    trace += "z";
  }

  Sequence Pause(float seconds) {
    co_await Seconds(seconds);
    trace += "p";
  }

  Sequence Restart() {
    co_await NextFrame();
    // Stops this sequence too, but it runs on to its next wait: the new pause is started and
    // "still" is added, while the await of Pause(0) does not return.
    StopSequences();
    Run(Pause(0.5f));
    trace += "still";
    co_await Pause(0);
    trace += "never";
  }

  Sequence Throw() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
  }

  Sequence AwaitThrow() {
    co_await Throw();
    trace += "never";
  }

  Sequence RealPause() {
    co_await RealSeconds(1);
    trace += "r";
  }
};

class Sequences : public WorldTest {
 protected:
  Actor& actor = NewObject().Add<Actor>();
};

TEST_F(Sequences, RunAtOnceAndThenWaitForFramesTimeAndReplies) {
  const Pending<int> reply;
  const SequenceHandle handle = actor.Run(actor.Waits(reply.Then([](int value) { return value + 1; })));
  EXPECT_EQ(actor.trace, "a");
  actor.SetEnabled(false);
  // The pause of a second begins within the first of these frames, so 60 do not end it and the
  // next five do. Being disabled does not hold it up.
  Frames(60);
  EXPECT_EQ(actor.trace, "ab");
  Frames(5);
  EXPECT_EQ(actor.trace, "abp");
  reply.Fulfil(6);
  Frames(1);
  EXPECT_EQ(actor.trace, "abp7z");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Sequences, OneThatStopsThemAllGoesOnToItsNextWait) {
  actor.Run(actor.Pause(0.2f));
  actor.Run(actor.Restart());
  Pass(0.4f);
  EXPECT_EQ(actor.trace, "still");
  Pass(1);
  EXPECT_EQ(actor.trace, "stillp");
}

TEST_F(Sequences, DeactivationStopsThemButNotDelayedCalls) {
  actor.Run(actor.Pause(0.5f));
  actor.After(0.5f, &Actor::Call);
  actor.Owner().SetActive(false);
  EXPECT_FALSE(actor.Run(actor.Pause(0)).IsRunning());
  Pass(0.6f);
  actor.Owner().SetActive(true);
  Pass(1);
  EXPECT_EQ(actor.trace, "");
  EXPECT_EQ(actor.calls, 1);
}

TEST_F(Sequences, DelayedCallsAreCancelledByNameAndEndWithTheComponent) {
  actor.Every(0.1f, 0.1f, &Actor::Call);
  actor.After(0.1f, &Actor::Other);
  actor.CancelDelayed(&Actor::Other);
  // Call is due at 0.1, 0.2 and 0.3.
  Pass(0.35f);
  EXPECT_EQ(actor.calls, 3);
  EXPECT_TRUE(actor.IsDelayed(&Actor::Call));

  const Pending<int> late;
  actor.Run(actor.Waits(late));
  actor.After(0.1f, [] { ADD_FAILURE(); });
  actor.Owner().Destroy();
  Frames(1);
  // The reply comes when the component is gone, and must resume nothing.
  late.Fulfil(1);
  Pass(2);
}

TEST_F(Sequences, AThrowEndsTheWholeSequenceAndIsLogged) {
  expectedErrors = 1;
  actor.Run(actor.AwaitThrow());
  Frames(3);
  EXPECT_EQ(actor.trace, "");
}

TEST_F(Sequences, OnlyGameTimeFollowsTheTimeScale) {
  Clock::timeScale = 0;
  actor.Run(actor.Pause(0.5f));
  actor.Run(actor.RealPause());
  Pass(1.1f);
  EXPECT_EQ(actor.trace, "r");
}

}  // namespace
}  // namespace engine
