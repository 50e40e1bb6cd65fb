/*
 * Tests the services that carry work across frames and threads: the main-thread queue, delayed
 * calls, worker threads and native proxies. Time moves only when a test runs frames, so the tests
 * queue work, run a known number of frames or seconds, and compare the journal. The worker tests
 * join their threads before the final comparison, so nothing is still being queued at that point.
 */
#include "engine/scene/scenes.h"
#include "engine/support/guard.h"
#include "framework/core/core.h"
#include "framework/host/frame_host_service.h"
#include "framework/native/native_proxy_utility.h"
#include "framework/threading/thread_utility.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/framework_setup.h"

namespace {

using namespace Halvory;
using Native::NativeProxyUtility;

class FrameHost : public testing::Test {
 protected:
  // Holds the bare pointer, so the text must outlive the callback; string literals do.
  auto Note(const char* text) {
    return [this, text] { journal += text; };
  }

  test::FrameworkSetup setup;
  test::ConsoleCapture console;
  // Asking for the frame host needs a prepared framework. Members are initialized in the order of
  // declaration, so this must stay below setup.
  Host::IFrameHostService& host = *Core::FrameHost();
  std::string journal;
};

TEST_F(FrameHost, QueuedCallbacksRunAfterTheTickAndOneThatThrowsIsLoggedAndPassedOver) {
  host.FrameTick.AddPermanent(Note("["));
  host.LateFrameTick.AddPermanent(Note("]"));
  // On the main thread the call runs at once, ahead of the first tick. From the worker below it is
  // queued.
  ThreadUtility::ExecuteOnMainThread(Note("now"));
  std::thread([&] {
    ThreadUtility::ExecuteOnMainThread({});
    // Adds to the queue directly, since ExecuteOnMainThread would run at once here. Work added
    // while the queue is being emptied waits for the next frame, so "next" lands between the
    // second pair of brackets.
    ThreadUtility::ExecuteOnMainThread([&] { ThreadUtility::AwaitingCallbacks().Add(Note("next")); });
    CallbackQueue::Remove(ThreadUtility::AwaitingCallbacks().Add(Note("removed")));
    ThreadUtility::ExecuteOnMainThread(Note("a"));
    // The exception must not cost the callback behind it its turn: b still runs in the same frame,
    // and the exception is counted and logged once.
    ThreadUtility::ExecuteOnMainThread([] { throw std::runtime_error("x"); });
    ThreadUtility::ExecuteOnMainThread(Note("b"));
  }).join();
  const int caught = engine::CaughtExceptionCount();
  test::RunFrames(2);
  EXPECT_EQ(journal, "now[ab][next]");
  EXPECT_EQ(engine::CaughtExceptionCount(), caught + 1);
  EXPECT_EQ(console.Count("Exception: x"), 1);
}

TEST_F(FrameHost, NoCallbackOfManyThreadsIsLostOrOutOfOrder) {
  constexpr int Threads = 4, Each = 5000;
  std::array<int, Threads> next{};
  int total = 0;
  std::vector<std::jthread> workers;
  for (int& expected : next) {
    workers.emplace_back([&] {
      for (int i = 0; i < Each; ++i)
        ThreadUtility::ExecuteOnMainThread([&, i] {
          // Callbacks run on the main thread only, so the counters need no lock. Each worker has
          // its own expected number, as order is promised within one thread and not between
          // threads.
          EXPECT_EQ(expected++, i);
          ++total;
        });
    });
  }
  // These frames run while the workers may still be adding. Clearing the vector joins them, and
  // the last frame takes what is left, giving 4 * 5000 = 20000.
  test::RunFrames(200);
  workers.clear();
  test::RunFrames();
  EXPECT_EQ(total, Threads * Each);
}

TEST_F(FrameHost, DelayedCallsFollowTheirClockAndCanBeCancelled) {
  test::RunFrames();
  // Even a delay of 0 waits for a frame, so the journal is still empty before time runs.
  host.InvokeAfter(Note("zero "), 0);
  host.InvokeAfter(Note("game "), 1);
  host.InvokeAfterRealtime(Note("real "), 1);
  const auto cancelled = host.InvokeAfter(Note("cancelled "), 0.5f);
  host.CancelInvokeAfter(cancelled);
  EXPECT_EQ(journal, "");

  // With game time standing still, the call with delay 0 is already due and runs. The realtime
  // call follows after its second, between 0.95 and 1.95, and the game call waits until the scale
  // is 1 again.
  engine::Time::SetTimeScale(0);
  test::RunSeconds(0.95);
  EXPECT_EQ(journal, "zero ");
  test::RunSeconds(1);
  EXPECT_EQ(journal, "zero real ");
  engine::Time::SetTimeScale(1);
  test::RunSeconds(1.05);
  EXPECT_EQ(journal, "zero real game ");
  // Cancelling a call that is already gone is logged and otherwise harmless.
  host.CancelInvokeAfter(cancelled);
  EXPECT_EQ(console.Count("Could not find delegate. Impossible to cancel invokation."), 1);
}

TEST_F(FrameHost, AWorkersOutcomeIsLoggedBeforeItsCallback) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] {}, "Success"},
      {[] { throw std::runtime_error("flat tyre"); }, "Unexpected error"},
      {[] { throw ThreadAborted(); }, "Aborted"},
      {[] { throw TaskCancelled(); }, "Async task cancelled."},
  };
  for (const auto& [method, result] : cases) {
    // The callback reads the newest log line, so it can match only if the result was logged first.
    // It has run by the time join returns, which makes reading journal here free of a race.
    ThreadUtility::RunMethodInThread("Work", method, [&] { journal = console.Lines().back(); }).join();
    EXPECT_EQ(journal, "[Thread / Work] Result: " + result);
  }
  EXPECT_EQ(console.Count("Exception while executing thread:\nstd.runtime_error: flat tyre"), 1);
}

struct Receiver : engine::Component {
  // Copies the value at creation, to show that the configuring function has already run by then.
  void OnCreate() override { valueAtCreation = value; }
  int value = 0, valueAtCreation = 0;
};
struct OtherReceiver : engine::Component {};

TEST(NativeProxies, AreKeptByTypeAndNameAndReplacedWhenDestroyed) {
  // Both components are made on one object, and the function receives them all, so the value is 2.
  const engine::Ref<Receiver> first = NativeProxyUtility::GetOrAddNativeProxy<Receiver, OtherReceiver>(
      "mail", [](Receiver& proxy, const auto& all) { proxy.value = all.size(); });
  EXPECT_EQ(first->valueAtCreation, 2);
  EXPECT_EQ(&NativeProxyUtility::GetOrAddNativeProxy<Receiver>("mail"), first);
  // The pair is kept under its first type. Asking for OtherReceiver with the same name therefore
  // makes a separate object.
  EXPECT_NE(&NativeProxyUtility::GetOrAddNativeProxy<OtherReceiver>("mail").Object(), &first->Object());
  EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<Receiver>("unknown"));

  NativeProxyUtility::NativeProxyParent().Destroy();
  test::RunFrames();
  // A proxy destroyed from outside counts as absent, so there is nothing to remove, and the next
  // request builds a new one.
  EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<OtherReceiver>("mail"));
  const engine::Ref<Receiver> second = NativeProxyUtility::GetOrAddNativeProxy<Receiver>("mail");
  EXPECT_EQ(&second->Object().OwningScene(), &engine::Scenes::Kept());
  EXPECT_TRUE(NativeProxyUtility::RemoveNativeProxy<Receiver>("mail"));
  test::RunFrames();
  // The reference turns false once the object is destroyed, which is checked after a frame has
  // run.
  EXPECT_FALSE(second);
}

}  // namespace
