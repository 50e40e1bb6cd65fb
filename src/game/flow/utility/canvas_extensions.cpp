/*
 * Brings a world or screen point to viewport shares, where 0 to 1 spans the view, and then to
 * canvas units.
 */
#include "game/flow/utility/canvas_extensions.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game::CanvasExtensions {

using namespace engine;

namespace {

// With the pivot at 0.5, 0.5 and a size of 800 by 600, the viewport point 1, 0.5 becomes 400, 0.
Vec2 FromViewport(const ui::Canvas& canvas, Vec2 point) {
  return (point - canvas.Area().Pivot()) * canvas.Area().Size();
}

}  // namespace

Vec2 WorldToCanvas(const ui::Canvas& canvas, Vec3 worldPoint, const Camera* camera) {
  const Ref<const Camera> view = camera ? camera : Camera::Main();
  return FromViewport(canvas, view->WorldToViewportPoint(worldPoint));
}

Vec2 ScreenToCanvas(const ui::Canvas& canvas, Vec2 screenPoint, const Camera* camera) {
  // Without a camera the point is measured against the whole screen.
  return FromViewport(canvas,
                      camera ? Vec2(camera->ScreenToViewportPoint({screenPoint, 0})) : screenPoint / Screen::Size());
}

}  // namespace game::CanvasExtensions
