/*
 * Keeps the enabled cameras in the order they were enabled and converts points between world,
 * viewport and screen. The conversions build on one another through HalfView and Aspect, so their
 * results shift whenever the target texture or the screen changes size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
std::vector<Camera*> enabledCameras;
}

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(enabledCameras, &Camera::isMain);
  return found == enabledCameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::AllEnabled() {
  std::vector<Camera*> cameras = enabledCameras;
  // False sorts before true, so cameras with a target texture come first, and then lower depths.
  // The stable sort keeps equal ones in enabling order, and working on a copy leaves the order
  // that Main searches untouched.
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
  return cameras;
}

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

float Camera::Aspect() const {
  // At least 1 below the line, so a height of 0 does not divide by zero.
  return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(PixelHeight(), 1));
}

// With 60 degrees and an aspect of 2, tan(30°) is 0.577, which gives (1.155, 0.577).
Vec2 Camera::HalfView() const { return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(Trans().Rotation()) * (world - Trans().Position());
  // A point level with the camera has no projection, and dividing by its z would give infinities.
  // Points behind come out mirrored with a negative z, so callers must check its sign.
  if (local.z == 0) return {0.5f, 0.5f, 0};
  return {Vec2(local) / (HalfView() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Undoes WorldToViewportPoint: viewport (1, 0.5) at z 10 becomes ten half-widths to the right, 0
  // up and 10 ahead.
  const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfView() * viewport.z, viewport.z);
  return Trans().Position() + Trans().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelWidth(), PixelHeight(), 1);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelWidth(), PixelHeight(), 1); }

Mat4 Camera::WorldToClip() const {
  // The translation multiplies on the right, so it moves the world to the camera before the
  // inverse rotation turns it.
  const Mat4 worldToView = glm::translate(glm::mat4_cast(glm::inverse(Trans().Rotation())), -Trans().Position());
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip) * worldToView;
}

void Camera::Render() { Renderer::DrawCamera(*this); }

}  // namespace engine
