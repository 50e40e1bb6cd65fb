/*
 * Checks the interface and curve animators by letting time run and reading positions, scales and
 * callbacks. Slider builds a button with a GuiRectAnim below the fixture's canvas, and tests
 * adjust it in a setup function before it wakes. The checks cover finished moves as well as moves
 * turned round halfway, where callbacks, the button and the enabled state must still end up right.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/animation/gui_image_anim.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/animation/gui_rect_switcher.h"
#include "game/flow/board_manager.h"
#include "support/console_capture.h"
#include "support/frames.h"

namespace {

using namespace engine;
using namespace game;
using test::RunFrames;
using test::RunSeconds;

class Animators : public testing::Test {
 protected:
  /// A 100-unit button that is set up before its animator wakes.
  GuiRectAnim& Slider(
      SceneObject& parent, const std::function<void(GuiRectAnim&)>& setUp = [](auto&) {}) {
    return *SceneObject::Instantiate(
                [&](SceneObject& object) {
                  ui::AnchoredRect::Of(object).Place(ui::Placement::At(Vec2(0.5f), {}, Vec2(100)));
                  object.Add<ui::Button>();
                  // The rectangle and the button are already on the object when the test's own
                  // settings are applied.
                  setUp(object.Add<GuiRectAnim>());
                },
                &parent)
                .Get<GuiRectAnim>();
  }
  static Vec2 PlaceOf(const Component& element) { return element.Get<ui::AnchoredRect>()->AnchoredPosition(); }

  SceneObject& canvas = ui::Canvas::Create("canvas").Object();
};

TEST_F(Animators, ASlideRunsAtTimeScaleZeroAndFreesItsButtonOnArrival) {
  Time::SetTimeScale(0);
  GuiRectAnim& slider = Slider(canvas, [](GuiRectAnim& anim) { anim.useOppositeExitDirection = true; });
  // Half of 1920 plus half of the 100-unit button is 1010, where the button would just touch the
  // edge. The factor 0.51 gives 1030.2 and leaves a gap of about 20.
  const float offScreen = (1920 + 100) * 0.51f;
  int arrivals = 0;
  slider.Show([&] { ++arrivals; });
  // Show puts the slider at its starting point at once, before a frame has run.
  EXPECT_NEAR(PlaceOf(slider).y, offScreen, 0.1f);
  RunSeconds(0.3);
  EXPECT_TRUE(slider.IsAnimating());
  // The button cannot be pressed on the way and is freed on arrival, when the animator also
  // disables itself.
  EXPECT_FALSE(slider.Get<ui::Button>()->Interactable());
  RunSeconds(1.8);
  EXPECT_EQ(PlaceOf(slider), Vec2(0));
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(slider.Get<ui::Button>()->Interactable());
  EXPECT_FALSE(slider.Enabled());

  slider.Hide();
  RunSeconds(2.1);
  // With the opposite exit the slider leaves through the other side, at -1030.2, and does not go
  // back the way it came.
  EXPECT_NEAR(PlaceOf(slider).y, -offScreen, 0.1f);
}

TEST_F(Animators, OnlyTheLastCallersCallbackRunsAndRelatedThingsFollow) {
  SceneObject& dimmer = ui::AnchoredRect::Create("dimmer", canvas).Object();
  auto& image = dimmer.Add<ui::Image>();
  GuiRectAnim& slider = Slider(canvas, [&](GuiRectAnim& anim) {
    anim.disableObjectOnHide = true;
    anim.relatedImageAnims = {dimmer.Add<GuiImageAnim>()};
  });
  std::string ended;
  slider.Show([&] { ended += "show"; });
  RunSeconds(0.2);
  // Hide comes 0.2 s into the move and replaces the waiting callback, so the one given to Show
  // never runs.
  slider.Hide([&] { ended += "hide"; });
  RunSeconds(2.1);
  EXPECT_EQ(ended, "hide");
  EXPECT_FALSE(slider.Object().ActiveSelf() || image.Enabled());

  // Has to bring back an object that hiding made inactive, and the linked image with it, at full
  // alpha and without waiting for a frame.
  slider.ShowImmediately();
  EXPECT_TRUE(slider.Object().ActiveSelf() && image.Enabled() && image.color.a == 1);
}

TEST_F(Animators, ASliderWithoutACanvasSwitchesItselfOff) {
  // Capturing starts before the component is added, so that messages logged while it is being
  // created count too.
  const test::ConsoleCapture console;
  GuiRectAnim& slider = SceneObject::Create("stray").Add<GuiRectAnim>();
  slider.HideImmediately();
  EXPECT_FALSE(slider.Object().ActiveSelf());
  EXPECT_EQ(console.Count("canvas==null stray"), 2);
}

TEST_F(Animators, ASwitcherFoldsIntoOnePointAndCopesWithALoneElement) {
  auto& boards = SceneObject::Create("boards").Add<BoardManager>();
  const auto makeList = [&](int count) -> GuiRectSwitcher& {
    SceneObject& list = ui::AnchoredRect::Create("list", canvas).Object();
    for (int i = 0; i < count; ++i) {
      // Slots are 150 units apart, so three of them stand at 0, -150 and -300.
      auto& slot = ui::AnchoredRect::Create("slot", list, ui::Placement::At(Vec2(0.5f), {0, -150.f * i}, {}));
      Slider(slot.Object(), [](GuiRectAnim& anim) { anim.myDirection = GuiRectAnim::AnimDirection::custom; });
    }
    return list.Add<GuiRectSwitcher>();
  };
  GuiRectSwitcher &three = makeList(3), &one = makeList(1);
  three.hideWithBoard = true;
  const GuiRectAnim& last = *three.Object().GetAllInChildren<GuiRectAnim>().back();
  const GuiRectAnim& lone = *one.Object().GetInChildren<GuiRectAnim>();
  RunFrames();
  // Positions are relative to the slot. The last slot is at -300, so an offset of 450 puts the
  // folded element at 150, one step above the first slot.
  EXPECT_EQ(PlaceOf(last), Vec2(0, 450));
  EXPECT_FALSE(lone.Object().ActiveSelf());

  three.SwitchToggle();
  one.SwitchToggle();
  RunSeconds(2);
  EXPECT_EQ(PlaceOf(last), Vec2(0));
  EXPECT_TRUE(lone.Object().ActiveSelf());
  // Raising the event is enough to fold the list, because hideWithBoard is set for it.
  boards.OnBoardShow.Raise(Board::playMenu);
  EXPECT_FALSE(three.IsUnfolded());
}

TEST_F(Animators, ACurveAnimationTurnsRoundWhereItIs) {
  auto& anim = SceneObject::Create("star").Add<AnimatedObject>();
  anim.useScale = true;
  std::string events;
  anim.OnAnimationEndEvent.AddPermanent([&] { events += "end "; });
  anim.OnAnimationRevertEndEvent.AddPermanent([&] { events += "back "; });

  anim.Enable();
  RunSeconds(1.5);
  anim.Enable(true);
  RunSeconds(0.5);
  // 1.5 s forward and 0.5 s back leave the animation 1.0 s in, at half scale. Another 1.05 s takes
  // it to the start.
  EXPECT_NEAR(anim.Trans().LocalScale().x, 0.5f, 0.01f);
  RunSeconds(1.05);
  EXPECT_EQ(anim.Trans().LocalScale().x, 0);
  // Turning back at the start does nothing: no animation begins, and the log below holds a single
  // "back".
  anim.Enable(true);
  EXPECT_FALSE(anim.IsAnimating());

  anim.EnableLoop();
  anim.Enable();
  // A loop reports no end however long it runs. The event comes in the frames after the loop is
  // switched off.
  RunSeconds(5);
  EXPECT_EQ(events, "back ");
  anim.DisableLoop();
  RunFrames();
  EXPECT_EQ(events, "back end ");
}

}  // namespace
