#pragma once

#include <memory>
#include <vector>

#include "game/flow/scene_singleton.h"

namespace engine {
class Camera;
struct Image;
}  // namespace engine

namespace game {

/// Takes one picture of the scene through a camera of its own, and saves it in the data folder.
class ScreenshotController : public Utils::SceneSingleton<ScreenshotController> {
 public:
  using Picture = std::shared_ptr<const engine::Image>;

  static constexpr const char* FileName = "screenshot.png";

  /// Takes the picture unless there is one, and saves it unless that has been done.
  void OpenSharePanel();
  /// Takes a new picture. While another is being taken the callback gets none, at once.
  void TakeScreenshot(std::function<void(Picture)> onEndAction);
  void SetCameraTarget(engine::Transform* target) { targetTrans = target; }
  bool IsAvailable() const { return availableInAndroid; }

  static engine::Image ScaleTexture(const engine::Image& source, int targetWidth, int targetHeight);

  bool availableInAndroid = false;
  /// Active only while the picture is taken.
  engine::Ref<engine::SceneObject> screenshotContent;
  /// Euler angles, one of which the content gets at random.
  std::vector<engine::Vec3> screenshotContentRotations;
  engine::Ref<engine::Camera> screenshotCamera;
  engine::IVec2 screenshotSize{1024, 1024};

 private:
  engine::Routine TakeAndSave();
  engine::Routine Take(std::function<void(Picture)> onEnd);
  engine::Routine Save(std::function<void()> onSuccess, std::function<void()> onFailure);
  void PlaceContent();
  Picture RenderPicture();

  Picture screenshotTexture;
  bool isTakingScreenshot = false;
  bool shouldSaveScreenshot = false;
  engine::Ref<engine::Transform> targetTrans;
};

}  // namespace game
