#pragma once

#include "engine/scene/layers.h"

/// Layers for what only one special camera is meant to see.
namespace content::studio_layers {

inline int Preview() { return engine::Layers::Number("CarPreview"); }
inline int Screenshot() { return engine::Layers::Number("Screenshot"); }

/// The mask without them.
inline engine::LayerMask Hidden(engine::LayerMask mask) {
  return mask & ~engine::MaskOf(Preview()) & ~engine::MaskOf(Screenshot());
}

}  // namespace content::studio_layers
