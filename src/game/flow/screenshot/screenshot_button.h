#pragma once

#include "engine/scene/component.h"

namespace game {

/// Makes the button on its object take and save the screenshot.
class ScreenshotButton : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace game
