#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
namespace engine::ui {
class RawImage;
}

namespace game {

/// Shows what a camera sees on raw images of the interface. The camera costs nothing while the preview is stopped.
class RenderToTextureScript : public engine::Component {
 public:
  struct ResolutionStruct {
    bool operator==(const ResolutionStruct&) const = default;

    int width;
    int height;
    int antiAliasing = 1;
  };

  /// Does nothing while it is rendering, or without a camera.
  void StartRender();
  void StartRender(int width, int height, int antiAliasing);
  /// The images keep the last picture.
  void StopRender();
  bool IsRendering() const { return isRendering; }

  /// After its first frame, enabling it starts the preview and disabling it stops it.
  bool startStopOnEnable = false;
  engine::Ref<engine::Camera> previewCamera;
  std::vector<engine::Ref<engine::ui::RawImage>> previewTexture;
  ResolutionStruct renderResolution{512, 512};

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void Prepare();
  void CreateTexture();

  bool isRendering = false;
  bool isStartDone = false;
  std::shared_ptr<engine::RenderTexture> previewRender;
};

}  // namespace game
