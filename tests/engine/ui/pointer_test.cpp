/*
 * Plays taps, drags and flicks against buttons, toggles and scroll views, and checks clicks,
 * reports and scroll positions. The tests count clicks through handlers that AddButton ties to the
 * fixture's counters. The scrolling tests share a view of 1000 units over content of 3000, which
 * leaves 2000 to scroll.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "interface_fixture.h"

using namespace engine;
using namespace engine::ui;
using namespace test;

namespace {

struct Pointer : InterfaceTest {
  int clicks = 0, otherClicks = 0;
};

TEST_F(Pointer, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  Button& button = AddButton(root, Box({100, 0}, {200, 200}), clicks);
  AddImage(button.Object(), Box({0, 0}, {50, 50}));
  Tap({100, 0});
  EXPECT_EQ(clicks, 1) << "a child's hit reaches the button";

  // Three ways that must not click: leaving the button before the release, arriving on it after
  // pressing elsewhere, and tapping it while it is not interactable. The count stays at 1
  // throughout.
  Press({100, 0});
  EXPECT_TRUE(button.IsPressed());
  Move({400, 0});
  Release();
  EXPECT_FALSE(button.IsPressed());
  Press({400, 0});
  Move({100, 0});
  Release();
  button.SetInteractable(false);
  Tap({100, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TheTopmostHitTargetTakesThePress) {
  AddButton(root, Box({0, 0}, {400, 400}), clicks);
  // The cover has no button, yet it takes the press because its canvas has the higher order. Once
  // it is no hit target, the same tap reaches the button below.
  ui::Image& cover = AddImage(Canvas::Create("Above", 1).Object(), Placement::Fill());
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  cover.hitTarget = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, HitsFollowRotationAndScale) {
  Button& button = AddButton(root, Box({0, 0}, {400, 40}), clicks);
  button.Trans().SetLocalEulerAngles({0, 0, 45});
  // Turned by 45 degrees, the bar runs from lower left to upper right. Both points are about 170
  // from the centre, within its half length of 200, but this one lies across the bar and not along
  // it.
  Tap({120, -120});
  EXPECT_EQ(clicks, 0);
  Tap({120, 120});
  EXPECT_EQ(clicks, 1);
  // At scale zero the button has no area, so even a tap on its very centre misses.
  button.Trans().SetLocalScale(Vec3(0));
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, OnlySystemOverlaysWorkWhileTheEventSystemIsOff) {
  Button& button = AddButton(root, Placement::Fill(), clicks);
  Canvas& overlay = Canvas::Create("Overlay", -5);
  overlay.systemOverlay = true;
  AddButton(overlay.Object(), Box({0, 0}, {200, 200}), otherClicks);

  Press({300, 0});
  // Switching the event system off drops the press in progress, so the release that follows is no
  // click.
  events.SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(button.IsPressed());
  Release();
  Tap({300, 0});
  Tap({0, 0});
  events.SetEnabled(true);
  // The overlay stays on top with the event system on again: its order of -5 is below the other
  // canvas, yet it gets this click too.
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherClicks, 2);
}

TEST_F(Pointer, AButtonMayBeDestroyedWhileItIsHeld) {
  Button& button = AddButton(root, Placement::Fill(), clicks);
  Press({0, 0});
  button.Object().Destroy();
  // Frames pass between the destruction and the release, so the release comes when the held button
  // is gone.
  RunFrames();
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AToggleReportsOnlyChanges) {
  auto& toggle = AddImage(root, Placement::Fill()).Object().Add<Toggle>();
  toggle.onLook = toggle.Object().AddChild("Tick");
  std::vector<bool> reports;
  toggle.ValueChanged.AddPermanent([&](bool on) { reports.push_back(on); });
  Tap({0, 0});
  // The first tap has already turned the toggle on, so setting it again changes nothing and is not
  // reported.
  toggle.SetIsOn(true);
  Tap({0, 0});
  EXPECT_EQ(reports, std::vector({true, false}));
  EXPECT_FALSE(toggle.onLook->ActiveSelf());
}

struct Scrolling : Pointer {
  // The view's initialiser runs before this body, although it is declared below. The button fills
  // the content, so a tap anywhere on the visible part clicks.
  Scrolling() {
    view.content->SetSize({600, 3000});
    AddButton(view.content->Object(), Placement::Fill(), clicks);
  }
  ScrollView& view = ScrollView::Create("List", root, Box({0, 0}, {600, 1000}));
};

TEST_F(Scrolling, ADragScrollsInsteadOfClickingAndAFlickCoastsAtTimeScaleZero) {
  Time::SetTimeScale(0);
  Tap({0, -700});
  EXPECT_EQ(clicks, 0) << "the content is clipped there";
  Tap({0, -400});
  EXPECT_EQ(clicks, 1);

  Press({0, -400});
  // Ten moves of 20 units drag 200 of the 2000, so the position falls from 1 at the top to 0.9.
  // After the release the view must coast at least as far again, though scaled time stands still.
  for (float y = -380; y <= -200; y += 20) Move({0, y});
  EXPECT_NEAR(view.VerticalPosition(), 0.9f, 1e-3);
  Release();
  RunSeconds(3);
  EXPECT_LT(view.VerticalPosition(), 0.8f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ItSpringsBackFromPastItsEndAndTheWheelStopsThere) {
  Press({0, 400});
  // The content is at its top already, so pulling it down takes it past the end and makes its
  // position negative.
  Move({0, -400});
  EXPECT_LT(view.content->AnchoredPosition().y, -50);
  Release();
  RunSeconds(2);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0);

  Input::ReportWheel(-100);
  RunFrames();
  // The wheel asks for far more than there is and stops at 3000 - 1000 = 2000, with no overshoot.
  EXPECT_EQ(view.content->AnchoredPosition().y, 2000);
}

TEST_F(Scrolling, APositionSetWhileHiddenAppliesToTheContentAsItIsWhenShown) {
  view.Object().SetActive(false);
  view.SetVerticalPosition(0.5f);
  view.content->SetSize({600, 5000});
  view.Object().SetActive(true);
  RunFrames();
  // Half of the new range is (5000 - 1000) / 2 = 2000. Worked out from the old height, it would
  // have been 1000.
  EXPECT_EQ(view.content->AnchoredPosition().y, 2000);
}

}  // namespace
