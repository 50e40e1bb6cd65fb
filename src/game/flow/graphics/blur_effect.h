#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace Postprocessing {

/// Blurs the picture of the camera on its object. While the picture is sharp it costs nothing.
class BlurEffect : public engine::Component {
 public:
  enum class TransitionStatus { Sharp, Blurred, Blurring, Sharpening };

  static constexpr const char* ShaderPath = "Custom/Postprocessing/Gauss 5x5 Optimized";

  // Both take real seconds. One that interrupts a transition starts from the far end, not from where that had got to.
  void Blur(float transitionTime);
  void Sharpen(float transitionTime);

  /// The size of the blurred copy relative to the camera's picture, 0.05..1.
  float Scale() const { return scale; }
  void SetScale(float value);
  int Passes() const { return passes; }
  void SetPasses(int value);
  TransitionStatus CurrentStatus() const { return currentStatus; }
  void SetCurrentStatus(TransitionStatus value) { currentStatus = value; }

  // If either is missing that is logged, and the effect never draws again.
  engine::Material* EffectMaterial();
  engine::Camera* RenderCamera();

  engine::Event<> OnBlurEnd, OnSharpEnd;

 private:
  void OnCreate() override;

  /// `from` and `to` are Sharp and Blurred, in either order.
  void GoTo(TransitionStatus to, TransitionStatus from, float transitionTime);
  engine::Routine BlurTransition(float transitionTime);
  void Arrive(TransitionStatus status);

  void RedirectCamera();
  void ShowBlurred();
  void ShowInTransition(engine::RenderTexture& blurred, std::shared_ptr<engine::RenderTexture> sharp);

  float scale = 0.2f;
  int passes = 1;
  TransitionStatus currentStatus = TransitionStatus::Sharp;
  bool unableToRender = false;
  float transitionProgress = 0;
  std::shared_ptr<engine::Material> effectMaterial;
  engine::Ref<engine::Camera> renderCamera;
  std::shared_ptr<engine::RenderTexture> originalImage;  ///< Only while the camera draws into it.
};

}  // namespace Postprocessing
