#pragma once

#include <array>

#include "engine/math/vectors.h"

/// What the drawn line, the 3D ramp and the view of both must agree on, so that the line lies on the ramp.
namespace content::ramp {

inline constexpr int Pieces = 30;
inline constexpr float PieceLength = 2.5f;  ///< Metres.
inline constexpr float SegmentLength = 36;  ///< The same piece in canvas units.
/// Where the line begins, in canvas units from the screen's centre.
inline constexpr engine::Vec2 LineStart{-385, 90};

/// The ramp that wins the very first mission: each piece's slope in degrees, rising positive.
inline constexpr std::array<float, 12> TutorialSlopes{-15, -32, -45, -48, -44, -33, -20, -8, 3, 12, 18, 20};

}  // namespace content::ramp
