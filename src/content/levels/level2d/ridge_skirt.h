#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

namespace content {

/// The plain foot of a range of hills in the backdrop. It hangs from its object only as far as the camera can see it,
/// since painting every range down to the bottom of the screen would cost more than the rest of the level.
class RidgeSkirt : public engine::Component {
 public:
  /// Adds one that hangs from the line between two points. A blended one shares a draw call with a plain, blended fill
  /// right above it that is drawn from the same `plain` (see `GroundPaint::plain`).
  static RidgeSkirt& Add(engine::SceneObject& layer, engine::Vec2 left, engine::Vec2 right, engine::Color color,
                         int paintOrder, bool blended, const engine::Sprite* plain = nullptr);

  /// The height and depth of the lowest point of the next range's top, which hides everything under it.
  std::optional<engine::Vec3> hiddenBelow;

 private:
  void OnLateFrame() override;
};

}  // namespace content
