#pragma once

#include "engine/math/vectors.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
}

/// Points as canvas units from the canvas's pivot. Without a camera the main one is meant.
namespace game::CanvasExtensions {

engine::Vec2 WorldToCanvas(const engine::ui::Canvas& canvas, engine::Vec3 worldPoint,
                           const engine::Camera* camera = nullptr);
engine::Vec2 ScreenToCanvas(const engine::ui::Canvas& canvas, engine::Vec2 screenPoint,
                            const engine::Camera* camera = nullptr);

}  // namespace game::CanvasExtensions
