/*
 * Connects the button's click to the scene's ScreenshotController at start, and does nothing if
 * either of them is missing.
 */
#include "game/flow/screenshot/screenshot_button.h"

#include "engine/ui/button.h"
#include "game/flow/screenshot/screenshot_controller.h"

namespace game {

void ScreenshotButton::OnStart() {
  ScreenshotController* controller = ScreenshotController::Instance();
  auto* button = Get<engine::ui::Button>();
  if (controller && button) button->Clicked.Add(controller, &ScreenshotController::OpenSharePanel);
}

}  // namespace game
