#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// A car's headlight beams: lit at the start of a run on the chosen levels, and only in high quality.
class CarLights : public engine::Component {
 public:
  std::vector<bool> enableLightsOnLevelID;  ///< By level index.

 private:
  void OnCreate() override;
  void HandleGameplayStart();
};

}  // namespace game
