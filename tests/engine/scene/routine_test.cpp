/*
 * Checks how routines start, wait, stop and fail, and which clock they follow. The fixture gives
 * each test a new owner component; the test starts coroutines on it, runs frames by hand and reads
 * the outcome from handles, or from local variables that the coroutines reach by pointer.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/support/guard.h"
#include "support/console_capture.h"
#include "support/frames.h"

namespace {

using namespace engine;
using test::RunFrames;

class Routines : public testing::Test {
 protected:
  Routine Count(int* ticks) {
    while (true) {
      ++*ticks;
      co_await NextFrame{};
    }
  }
  template <class Wait>
  Routine Await(Wait wait) {
    co_await wait;
  }
  Routine StopItself(bool* reachedWait, bool* passedWait) {
    // Stopping does not cut the running code short: it goes on to its next wait and is never
    // resumed.
    owner.StopRoutine("self");
    *reachedWait = true;
    co_await NextFrame{};
    *passedWait = true;
  }
  Routine Throw() {
    co_await NextFrame{};
    throw std::runtime_error("inner");
  }

  Component& owner = SceneObject::Create("owner").Add<Component>();
};

TEST_F(Routines, RunAtOnceOutlastDisablingAndEndWithDeactivation) {
  int ticks = 0;
  bool called = false;
  // The routine runs up to its first wait inside StartRoutine, so the count is 1 before a frame
  // has run.
  const RoutineHandle handle = owner.StartRoutine(Count(&ticks));
  owner.InvokeAfter(0.1f, [&] { called = true; });
  EXPECT_EQ(ticks, 1);

  owner.SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(ticks, 3);

  owner.Object().SetActive(false);
  // An inactive owner refuses the routine before its first tick, so the count stays at 3. The
  // delayed call, unlike the routines, outlives the deactivation.
  EXPECT_FALSE(owner.StartRoutine(Count(&ticks)).IsRunning());
  owner.Object().SetActive(true);
  RunFrames(10);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(called);
}

TEST_F(Routines, StopByHandleOrNameEvenFromInside) {
  int byHandle = 0, spared = 0;
  bool reachedWait = false, passedWait = false;
  owner.StartRoutine(Count(&byHandle)).Stop();
  owner.StartRoutine(Count(&spared), "other");
  owner.StartRoutine(StopItself(&reachedWait, &passedWait), "self");
  RunFrames(3);
  EXPECT_EQ(byHandle, 1);
  EXPECT_EQ(spared, 4);
  EXPECT_TRUE(reachedWait);
  EXPECT_FALSE(passedWait);
}

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  Time::SetTimeScale(0.5f);
  // Sixty frames make one real second. At half speed the game second takes 120, the last of 59 + 1
  // + 59 + 1.
  const RoutineHandle game = owner.StartRoutine(Await(Await(Seconds{1})));
  const RoutineHandle real = owner.StartRoutine(Await(RealSeconds{1}));
  const RoutineHandle follower = owner.StartRoutine(Await(real));
  RunFrames(59);
  EXPECT_TRUE(real.IsRunning() && follower.IsRunning());
  RunFrames();
  EXPECT_FALSE(real.IsRunning() || follower.IsRunning());
  RunFrames(59);
  EXPECT_TRUE(game.IsRunning());
  RunFrames();
  EXPECT_FALSE(game.IsRunning());
}

TEST_F(Routines, ALongFrameIsClampedAndAPauseRunsNone) {
  Engine::RunFrame(30, Engine::Drawing::Off);
  Engine::SetPaused(true);
  RunFrames(5);
  // The long frame counts in full on the real clock but only up to the limit on the game clock;
  // the paused frames add to neither.
  EXPECT_FLOAT_EQ(Time::Now(), Time::LongestFrame);
  EXPECT_FLOAT_EQ(Time::RealNow(), 30);
}

TEST_F(Routines, AnExceptionInANestedRoutineEndsTheWholeOne) {
  const test::ConsoleCapture console;
  // The exception passes through the awaiting routine and is logged once, not once per level.
  const RoutineHandle handle = owner.StartRoutine(Await(Throw()));
  RunFrames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(console.Count("inner"), 1);
}

}  // namespace
