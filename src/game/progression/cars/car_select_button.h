#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/progression/cars/car_settings.h"

namespace game {

class CarValueBar;

/// One car on the car board: unlocked, tried after a video, or locked with a video on offer.
class CarSelectButton : public engine::Component {
 public:
  static constexpr const char* CarTitleLocalKey = "car_id";

  /// The title counts `displayNumber` from 1.
  void Init(int carID, int displayNumber, const CarSettings& carSettings);
  void SetButtonState(bool unlocked, bool tried);
  int Index() const { return index; }

  /// Selects the car, unless it is locked.
  void ButtonClicked();
  void TryCarByVideo();

  /// With the car's ID, at the end of Init.
  engine::Event<int> InitializedEvent;
  /// After a selection.
  engine::Event<> ButtonClickedEvent;

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> title;      ///< Optional.
  engine::Ref<engine::ui::Image> carImage;  ///< Optional.
  engine::Color unlockColor;
  engine::Color lockedColor{0.35f, 0.35f, 0.35f, 1};
  engine::Ref<engine::SceneObject> unlockedContent, temporaryUnlockedContent;
  engine::Ref<engine::SceneObject> lockedContent, temporaryLockedContent;
  /// In the order of CarParameterValues::ValueType.
  std::vector<engine::Ref<CarValueBar>> valueBars;

 private:
  int index = 0;
  std::optional<bool> selectable;  ///< None until a state is set.
};

}  // namespace game
