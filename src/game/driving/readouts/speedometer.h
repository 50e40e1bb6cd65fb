#pragma once

#include <string>

#include "engine/math/curve.h"
#include "game/flow/scene_singleton.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The 3D car's speed readout: a needle, and texts for the speed, the launch speed and the jump's two distances.
class Speedometer : public Utils::SceneSingleton<Speedometer> {
 public:
  // Speeds are km/h.
  void SetSpeed(float speed);
  void SetJumpSpeed(float speed);
  void SetLandingDistance(float meters);
  void SetFinalDistance(float meters);

  engine::Ref<engine::Transform> indicatorParent;
  /// The needle's angle in degrees over km/h.
  engine::Curve speedometerCurve;
  engine::Ref<engine::ui::Text> speedometerTxt, speedometerJumpTxt, speedometerDistanceTxt, speedometerFinalDistanceTxt;
  bool showTxt = true;
  /// The speed last given.
  float currentSpeed = 0;

 private:
  void OnCreate() override;

  /// What the speed text shows, which is laid out again only when it changes.
  std::string shownSpeed;
};

}  // namespace game
