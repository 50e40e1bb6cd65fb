#pragma once

#include "engine/math/vectors.h"

namespace engine {
class SceneObject;
}
namespace game {
class MultiplierIndicator;
class RewardOffer;
}  // namespace game

namespace content {

inline constexpr engine::Vec2 MultiplierDialSize{640, 370};

/// Fills the parent with the needle's dial, and with the plain factor that stands in when there is no needle.
void BuildMultiplierDial(engine::SceneObject& parent, game::MultiplierIndicator& needle, game::RewardOffer& offer);

}  // namespace content
