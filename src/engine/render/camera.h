#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

class RenderTexture;

/// A perspective view along its object's forward axis, drawn every frame while it is enabled.
/// Viewport points run 0..1 and screen points in pixels, both from the bottom left; their z is metres ahead.
class Camera : public Component {
 public:
  enum class Clear { Sky, Color, Depth, Nothing };

  /// The first enabled camera with `isMain`, or null.
  static Camera* Main();
  /// The enabled cameras in drawing order.
  static std::vector<Camera*> AllEnabled();

  /// Of its target texture, or else of the screen.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Mat4 WorldToClip() const;

  /// Draws its view now, enabled or not. Does nothing until something has needed a graphics context
  /// (see `Renderer::EnsureContext`).
  void Render();

  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearClip = 0.3f;   ///< Metres.
  float farClip = 2000;    ///< Metres.
  Clear clear = Clear::Sky;
  Color backgroundColor{0, 0, 0, 1};  ///< For `Clear::Color`.
  LayerMask cullingMask = AllLayers;  ///< The layers that it sees.
  int depth = 0;                      ///< Cameras draw in rising order of this, those with a target texture first.
  bool isMain = false;
  std::shared_ptr<RenderTexture> targetTexture;  ///< Null for the screen.
  std::optional<Lighting> lighting;              ///< In place of the level's, for previews.

  /// Around each drawing. A listener may set `targetTexture` before, and `Renderer::Blit` it to the screen after.
  Event<> OnPreRender;
  Event<> OnPostRender;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Half the width and height of what it sees one metre ahead.
  Vec2 HalfView() const;
};

}  // namespace engine
