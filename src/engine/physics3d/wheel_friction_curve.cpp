/*
 * Computes grip by a straight rise, then a smooth fall: by default, slip 0.2 gives 0.5 and 0.6
 * gives 0.75.
 */
#include "engine/physics3d/wheel_friction_curve.h"

#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  slip = std::abs(slip);
  if (slip < extremumSlip) return stiffness * extremumValue * slip / extremumSlip;
  // Keeps the peak when both slips are equal.
  if (slip == extremumSlip) return stiffness * extremumValue;
  if (slip >= asymptoteSlip) return stiffness * asymptoteValue;
  const float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
  return stiffness * std::lerp(extremumValue, asymptoteValue, t * t * (3.f - 2.f * t));
}

}  // namespace engine
