/*
 * Drives scene objects, components, scenes, events and transforms through hand-run frames and
 * checks which callbacks come, in what order, and what is left afterwards. Components and
 * listeners append to one shared list, which several tests compare with an exact sequence. Loads,
 * messages and destruction asked for between frames take effect when a frame runs, so frames are
 * run before the results are read. Some tests read the list without emptying it first, and so
 * count on starting in a process where nothing has been noted yet.
 */
#include <gmock/gmock.h>

#include "engine/scene/messages.h"
#include "engine/scene/scenes.h"
#include "engine/support/guard.h"
#include "support/console_capture.h"
#include "support/frames.h"

namespace {

using namespace engine;
using test::RunFrames;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
// The exchange leaves the list empty, so the next expectation sees only what was noted since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Notes the calls that begin and end its life.
class Witness : public Component {
 public:
  // Either may stay empty: both are tested before the call, because calling an empty std::function
  // throws. A frame notes nothing by itself and shows up only where a test's hook writes it.
  std::function<void()> atCreate, atFrame;

 protected:
  void Note(const std::string& call) { calls.push_back(Object().Name() + "." + call); }

 private:
  void OnCreate() override {
    Note("create");
    if (atCreate) atCreate();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    if (atFrame) atFrame();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class PhaseWitness : public Component {
 public:
  // Both arguments are taken by value so that they live in the coroutine's own frame; a reference
  // to a temporary such as EndOfFrame{} would dangle after the first suspension.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string call) {
    co_await wait;
    calls.push_back(call);
  }

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) override {
    calls.push_back(std::string(method) + text);
  }
  void OnStart() override { calls.push_back("start"); }
  void OnPhysicsStep() override { calls.push_back("step"); }
  void OnFrame() override { calls.push_back("frame"); }
  void OnLateFrame() override { calls.push_back("late"); }
  void OnDestroy() override { calls.push_back("destroy"); }
};

// The requests are made in an order unlike the expected one: Load comes before Post, yet the
// message arrives first, and the end-of-frame routine is started first but resumes last. The
// sequence therefore comes from the frame's phases. The destroyed object still gets its whole
// frame.
TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
  auto& witness = SceneObject::Create("a").Add<PhaseWitness>();
  witness.Object().Destroy();
  witness.StartRoutine(witness.NoteAfter(EndOfFrame{}, "end"));
  witness.StartRoutine(witness.NoteAfter(NextFrame{}, "routine"));
  witness.StartRoutine(witness.NoteAfter(PhysicsStep{}, "after step"));
  Scenes::Register("Extra", [] { calls.push_back("load"); });
  Scenes::Load("Extra", LoadMode::Additive);
  Messages::Post("a", "message", "!");

  // Two physics steps fit into 0.05 seconds, and the routine that waits for one resumes after the
  // first.
  Engine::RunFrame(0.05, Engine::Drawing::Off);
  EXPECT_THAT(calls, ElementsAre("message!", "load", "start", "step", "after step", "step", "frame", "routine", "late",
                                 "end", "destroy"));
}

TEST(Lifecycle, ComponentsThatComeBackToLifeAreCalledAgainInOrderOfAge) {
  auto& a = SceneObject::Create("a").Add<Witness>();
  auto& b = SceneObject::Create("b").Add<Witness>();
  auto& c = SceneObject::Create("c").Add<Witness>();
  for (Witness* witness : {&a, &b, &c}) witness->atFrame = [witness] { calls.push_back(witness->Object().Name()); };
  // The first frame uses up create, enable and start. The lists below hold no start, since coming
  // back does not start a component twice.
  RunFrames(1);
  TakeCalls();

  // Away for some frames, then back: one from outside a frame, one woken by another's call in mid-frame.
  a.Object().SetActive(false);
  c.SetEnabled(false);
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.disable", "c.disable", "b", "b"));
  // c is younger than b, so waking it from b's hook still gives it a turn in the same frame: b,
  // c.enable, c. In the second frame c is already enabled and the call notes nothing.
  b.atFrame = [&] {
    calls.push_back("b");
    c.SetEnabled(true);
  };
  a.Object().SetActive(true);
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.enable", "a", "b", "c.enable", "c", "a", "b", "c"));
}

TEST(Lifecycle, ATemplateStandsWholeBeforeItsComponentsAreCalled) {
  Witness* foundAtCreate = nullptr;
  SceneObject& root = SceneObject::Instantiate([&](SceneObject& object) {
    object.SetName("root");
    // The child is added only after this hook is set, and the lookup succeeds because create waits
    // until the whole builder has returned.
    object.Add<Witness>().atCreate = [&] { foundAtCreate = object.FindChild("disabled")->Get<Witness>(); };
    object.AddChild("disabled").Add<Witness>().SetEnabled(false);
    object.AddChild("inactive").Add<Witness>().Object().SetActive(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());
  });
  EXPECT_NE(foundAtCreate, nullptr);
  RunFrames();
  // A disabled component is created but neither enabled nor started. One on an inactive object
  // gets no call, and FindAll leaves it out, hence 2 of 3.
  EXPECT_THAT(TakeCalls(), ElementsAre("root.create", "root.enable", "disabled.create", "root.start"));
  EXPECT_EQ(Scenes::FindAll<Witness>().size(), 2u);

  // Activation creates and enables at once, but start waits for a frame. Switching the root off
  // and on before that frame gives a second enable and still one start.
  root.FindChild("inactive")->SetActive(true);
  root.SetActive(false);
  root.SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("inactive.create", "inactive.enable", "root.disable", "inactive.disable",
                                       "root.enable", "inactive.enable", "inactive.start"));

  // The live child was activated above, but the copy's child has the state the builder gave it.
  EXPECT_FALSE(root.Copy().FindChild("inactive")->ActiveSelf());
}

TEST(Lifecycle, AnObjectMayDestroyItselfFromAnyOfItsCalls) {
  Event<> event;
  std::vector<Ref<Witness>> witnesses;
  for (const char* name : {"frame", "event", "delayed"})
    witnesses.push_back(SceneObject::Create(name).AddChild(name).Add<Witness>());
  const auto destroy = [&](int index) {
    // Each hook holds its own copy of the Ref and makes three overlapping requests. The later ones
    // can still reach through the witness because destruction is put off: the Ref is valid right
    // after the raise.
    return [witness = witnesses[index]] {
      witness->Object().Destroy();
      witness->Object().Parent()->Destroy();
      witness->Destroy();
    };
  };
  witnesses[0]->atFrame = destroy(0);
  event.Add(witnesses[1], destroy(1));
  witnesses[2]->InvokeAfter(0, destroy(2));

  event.Raise();
  EXPECT_TRUE(witnesses[1]);
  RunFrames(2);
  // The listener's owner is gone by now, so its hook must not run; reaching through the dead Ref
  // would throw MissingReference.
  event.Raise();

  for (const Ref<Witness>& witness : witnesses) EXPECT_FALSE(witness);
  EXPECT_THROW(witnesses[0]->Enabled(), MissingReference);
  EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.ends_with("destroy"); }), 3);
  EXPECT_THAT(Scenes::Current().Roots(), IsEmpty());
  EXPECT_EQ(CaughtExceptionCount(), 0);
}

TEST(Lifecycle, AReloadEndsTheOldScenesListenersAndSparesKeptObjects) {
  // The static event outlives the scenes, so a listener ends only through its tie to the Witness.
  // If the first Witness still listened, the second raise would bring heard to 3, not 2.
  static Event<> processWide;
  int heard = 0;
  Scenes::Register("Main", [&] { processWide.Add(&SceneObject::Create("main").Add<Witness>(), [&] { ++heard; }); });
  Scenes::Register("Level", [] { SceneObject::Create("level"); });
  const Ref<SceneObject> kept = SceneObject::Create("parent").AddChild("kept");
  kept->KeepAcrossLoads();

  for (int load = 1; load <= 3; ++load) {
    Scenes::Load("Main");
    Scenes::Load("Level", LoadMode::Additive);
    RunFrames();
    processWide.Raise();
    EXPECT_EQ(heard, load);
    EXPECT_EQ(Scenes::Named("Level")->Roots().size(), 1u);
  }
  EXPECT_EQ(Scenes::FindObject("kept"), kept.Get());
  EXPECT_EQ(Scenes::FindObject("parent"), nullptr);

  Scenes::Unload("Level");
  Scenes::Unload("Level");
  RunFrames();
  EXPECT_EQ(Scenes::FindObject("level"), nullptr);
  EXPECT_NE(Scenes::FindObject("main"), nullptr);
}

TEST(Lifecycle, FailuresAreLoggedAndTheFrameGoesOn) {
  const test::ConsoleCapture console;
  SceneObject::Create("faulty").Add<Witness>().atFrame = [] { throw std::runtime_error("flat tyre"); };
  bool nextRan = false;
  SceneObject::Create("sound").Add<Witness>().atFrame = [&] { nextRan = true; };
  // The loader throws after making an object. The scene is dropped before its components are
  // created, so half.create is never noted.
  Scenes::Register("Broken", [] {
    SceneObject::Create("half").Add<Witness>();
    throw std::runtime_error("bad field");
  });
  Scenes::Load("Broken", LoadMode::Additive);
  // An unregistered name leaves the current scene in place; otherwise "sound" would be gone before
  // its frame call.
  Scenes::Load("Unknown");
  RunFrames();

  EXPECT_TRUE(nextRan);
  EXPECT_EQ(CaughtExceptionCount(), 1);
  EXPECT_EQ(console.Count("\"faulty\": flat tyre"), 1);
  EXPECT_EQ(console.Count("bad field"), 1);
  EXPECT_EQ(Scenes::Named("Broken"), nullptr);
  EXPECT_EQ(std::ranges::count(calls, "half.create"), 0);
}

TEST(Events, ListenersMayComeAndGoDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  ListenerId second = 0;
  // Round 0 removes second before its turn and adds late, which waits for the next raise. Round 1
  // calls first and late, and removing second again does nothing. Round 2 ends after first.
  event->AddPermanent([&](int round) {
    calls.push_back("first");
    // The listener destroys the event that is calling it and must return at once, since the
    // pointer is null from here on.
    if (round == 2) return event.reset();
    event->Remove(second);
    if (round == 0) event->AddPermanent([](int) { calls.push_back("late"); });
  });
  second = event->AddPermanent([](int) { calls.push_back("second"); });

  for (int round = 0; round < 3; ++round) event->Raise(round);
  EXPECT_THAT(calls, ElementsAre("first", "first", "late", "first"));
}

TEST(Transforms, FollowTheirParentsAndKeepTheirPlaceWhenMoved) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = parent.AddChild("child", {0, 0, 1});
  const uint32_t version = child.Trans().Version();
  // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0,
  // 0). Its version changes although only the parent was touched.
  parent.Trans().SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.Trans().SetLocalScale(Vec3(2));
  EXPECT_NE(child.Trans().Version(), version);
  EXPECT_LT(Distance(child.Trans().Position(), Vec3(12, 0, 0)), 1e-5f);

  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.Trans().LocalPosition(), Vec3(12, 0, 0)), 1e-5f);
  EXPECT_LT(Distance(child.Trans().Forward(), axis::Right), 1e-5f);
  EXPECT_EQ(child.Trans().LocalScale(), Vec3(2));

  // Neither a NaN position nor a parent of zero scale, which has no inverse, may leave the child
  // with a position that is not finite.
  child.Trans().SetPosition(Vec3(NAN));
  parent.Trans().SetLocalScale(Vec3(0));
  child.SetParent(&parent);
  EXPECT_TRUE(IsFinite(child.Trans().Position()));
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
