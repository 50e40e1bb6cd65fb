/*
 * Sets up a canvas and an event system before each test and offers helpers that build images and
 * buttons and play a finger. Positions are given in canvas units from the centre, and PixelOf
 * turns them into the screen pixels that the input expects. Each finger helper reports its event
 * and then runs frames, so the interface has reacted by the time the helper returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "support/frames.h"

namespace test {

/// A canvas at half a pixel per unit, an event system, and a finger that works in canvas units from the centre.
class InterfaceTest : public testing::Test {
 protected:
  using Vec2 = engine::Vec2;

  static engine::ui::Placement Box(Vec2 position, Vec2 size) {
    return engine::ui::Placement::At(Vec2(0.5f), position, size);
  }
  // At half a pixel a unit, (100, 0) is 50 pixels to the right of the screen's centre.
  static Vec2 PixelOf(Vec2 point) { return engine::Screen::Size() / 2.f + point * engine::ui::Canvas::Scale(); }

  static engine::ui::Image& AddImage(engine::SceneObject& parent, const engine::ui::Placement& placement,
                                     engine::Color color = {}) {
    auto& image = engine::ui::AnchoredRect::Create("Image", parent, placement).Object().Add<engine::ui::Image>();
    image.color = color;
    return image;
  }
  // The handler keeps a reference to the counter, so the counter must live as long as the button
  // can still be clicked.
  static engine::ui::Button& AddButton(engine::SceneObject& parent, const engine::ui::Placement& placement,
                                       int& clicks) {
    auto& button = AddImage(parent, placement).Object().Add<engine::ui::Button>();
    button.Clicked.AddPermanent([&clicks] { ++clicks; });
    return button;
  }

  static void Press(Vec2 point) {
    engine::Input::ReportPointerDown(PixelOf(point));
    RunFrames();
  }
  static void Move(Vec2 point) {
    engine::Input::ReportPointerMove(PixelOf(point));
    RunFrames();
  }
  // The report carries no position, so the finger lifts wherever the last Press or Move left it.
  static void Release() {
    engine::Input::ReportPointerUp();
    RunFrames();
  }
  static void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  engine::SceneObject& root = engine::ui::Canvas::Create("Canvas").Object();
  engine::ui::EventSystem& events = engine::SceneObject::Create("Events").Add<engine::ui::EventSystem>();
};

}  // namespace test
