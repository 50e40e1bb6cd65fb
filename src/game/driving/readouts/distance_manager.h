#pragma once

#include <optional>
#include <vector>

#include "game/flow/scene_singleton.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// The distance readout: a counter, a progress bar and markers that slide along a track. Every piece is optional.
class DistanceManager : public Utils::SceneSingleton<DistanceManager> {
 public:
  /// Metres. With a maxDistance of 0 or less only the counter changes.
  void SetDistance(int distance, int maxDistance);
  int CurrentDistance() const { return currentDistance.value_or(0); }

  engine::Ref<engine::ui::Text> counterTxt;
  engine::Ref<engine::ui::Image> barImage;
  engine::Ref<engine::Transform> startTrans, endTrans;
  std::vector<engine::Ref<engine::Transform>> middleObjects;

 private:
  void OnStart() override;

  std::optional<int> currentDistance;
};

}  // namespace game
