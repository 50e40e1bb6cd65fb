#pragma once

#include "engine/scene/layers.h"

/// The layers that keep a 3D level's rays and contacts apart. Ground and track are on the default layer.
namespace content::layers {

/// Triggers that only the car has any business with.
inline const int Zone = engine::Layers::Number("Zone");
/// What the car can knock about.
inline const int Prop = engine::Layers::Number("Prop");

}  // namespace content::layers
