#pragma once

namespace engine {

/// A tyre's grip against its slip: it rises to the extremum, then falls to the asymptote and stays there.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;  ///< Force per unit of load.
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;  ///< Scales both values.

  /// Force per unit of load at `slip`, whatever its sign.
  float Evaluate(float slip) const;
};

}  // namespace engine
