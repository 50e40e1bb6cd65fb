#pragma once

/// What is painted over what in a 2D level, from the back to the front. A ground takes two numbers: fill and band.
namespace content::paint_order {

enum : int {
  Backdrop = -1000,  ///< And up, a few numbers for each layer.
  Trackside = -80,
  Structures = -60,  ///< Grounds that stand behind the others, such as the ramp.
  Signs = -40,
  Lettering,
  Props = -20,
  Exhaust = -10,
  Flame,
  CarBody = 0,
  CarPanels,
  CarWheels,
  CarFittings,
  Water = 10,
  Ground = 20,
  Foreground = 40,
  Particles = 50,
};

}  // namespace content::paint_order
