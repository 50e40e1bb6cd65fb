/*
 * Toggles the Graphic found on the same object each time blinkInterval has passed on the game
 * clock.
 */
#pragma once

#include "engine/ui/graphic.h"

namespace game {

/// Blinks the image on its object.
class ButtonBlink : public engine::Component {
 public:
  float blinkInterval = 0.75f;  ///< Game seconds.

 private:
  void OnStart() override {
    image = Get<engine::ui::Graphic>();
    nextBlinkTime = engine::Time::Now() + blinkInterval;
  }
  void OnFrame() override {
    if (engine::Time::Now() <= nextBlinkTime) return;
    // Counted from this frame, so a long frame delays the blink and causes no catch-up toggles.
    nextBlinkTime = engine::Time::Now() + blinkInterval;
    image->SetEnabled(!image->Enabled());
  }

  engine::Ref<engine::ui::Graphic> image;
  float nextBlinkTime = 0;
};

}  // namespace game
