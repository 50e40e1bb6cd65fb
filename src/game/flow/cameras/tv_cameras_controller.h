#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class TVCamera;

/// Puts the TV camera in the chase camera's place for a run, at one of a list of angles.
class TVCamerasController : public engine::Component {
 public:
  /// Chooses the next angle, for the next run.
  void SwitchCamera();
  /// Goes to the next angle at once, and after the last back to the chase camera.
  void SwitchCameraInEditor();
  void HandleStartGameplay();
  /// Does nothing while there is no 3D car in view.
  void ApplyTVCamera();
  /// Stops answering the start of a run.
  void Destroy();

  // One entry in each for every angle; `TVCamera::SetCamera` says what they mean.
  std::vector<engine::Vec3> cameraDeltaPos;
  std::vector<bool> lerp;
  std::vector<float> lerpSpeed;
  std::vector<std::string> cameraName;

  engine::Ref<TVCamera> tvCamera;
  /// Makes the TV camera again when it has gone with the car it rode on.
  std::function<TVCamera&()> makeTvCamera;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Text> cameraNameText;

 private:
  static constexpr int ChaseCamera = -1;

  void OnCreate() override;
  void ShowName();

  int currentCameraIndex = 0;
};

}  // namespace game
