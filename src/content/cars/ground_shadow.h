#pragma once

#include "engine/scene/component.h"

namespace content {

/// Keeps its mesh on the ground straight below its parent, larger and fainter the higher that is.
class GroundShadow : public engine::Component {
 public:
  engine::Vec3 center;  ///< Of what casts it, in the parent's space.

 private:
  void OnLateFrame() override;
};

}  // namespace content
