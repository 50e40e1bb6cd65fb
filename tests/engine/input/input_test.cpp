/*
 * Reports raw events between frames and checks what the next frames show to the game and to an
 * overlay.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace {

using namespace engine;
using test::RunFrames;

TEST(Input, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  Input::ReportPointerDown({10, 20});
  Input::ReportPointerUp();
  Input::ReportPointerMove({99, 99});
  RunFrames();
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
  // The release is held back by one frame, or a quick tap would go unseen. The later move does not
  // shift the position either.
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
}

TEST(Input, AnOverlayEndsTheGamesTouchAndKeepsItsOwn) {
  Input::ReportPointerDown({});
  RunFrames();
  Input::SetCaptured(true);
  Input::ReportKey(Key::Back, true);
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased() && Input::Raw().held);
  EXPECT_TRUE(!Input::KeyPressed(Key::Back) && Input::Raw().KeyPressed(Key::Back));
  Input::SetCaptured(false);
  RunFrames();
  // The pointer is still down, but the game does not get the interrupted touch back.
  EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
