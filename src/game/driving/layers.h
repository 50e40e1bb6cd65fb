#pragma once

#include "engine/scene/layers.h"

/// The physics layers of the levels, looked up once.
namespace game::layers {

inline const int Car2D = engine::Layers::Number("car2D");          ///< The 2D car's body and wheels.
inline const int CarPart2D = engine::Layers::Number("carPart2D");  ///< What can come off it.
inline const int Ground2D = engine::Layers::Number("ground2D");
/// Debris that no longer stands in the 2D car's way.
inline const int IgnoreCarCollisions = engine::Layers::Number("ignoreCarCollisions");
/// Triggers that only the 2D car itself sets off, not a bumper that has left it.
inline const int Zone2D = engine::Layers::Number("zone2D");

inline const int Car = engine::Layers::Number("Car");  ///< The 3D car.
inline const int Water = engine::Layers::Number("Water");

/// The 2D car or one of its parts.
inline bool IsCar2D(int layer) { return layer == Car2D || layer == CarPart2D; }

}  // namespace game::layers

/// Object tags that the cars heed.
namespace game::tags {

inline constexpr std::string_view SoundFired = "SoundFired";          ///< Has been hit, and has made its one sound.
inline constexpr std::string_view DontDestroyCar = "DontDestroyCar";  ///< Too soft to harm a car.
inline constexpr std::string_view HitPointAdded = "hitPointAdded";    ///< The 3D car has scored for hitting it.

}  // namespace game::tags
