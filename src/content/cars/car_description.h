#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace content {

/// One car of the roster, from resources/cars. Lengths are metres from the ground midway between the axles, z forward.
struct CarDescription {
  /// The roster, in the order of the files' names; the first is the one that the player starts with.
  static const std::vector<CarDescription>& All();
  /// Null if there is no such car.
  static const CarDescription* Find(std::string_view id);

  /// The wheels' centres at rest: front left, front right, rear left, rear right.
  std::vector<engine::Vec3> WheelCentres() const;
  /// The sprite for the car board.
  std::string PictureName() const { return "cars/" + id; }

  std::string id;
  std::string nameKey;  ///< Of its name in the translations.
  float weight = 1000;  ///< Kilograms.
  float speedMultiplier = 1;
  bool wide = false;
  bool electric = false;
  bool plane = false;

  float front = 2;   ///< Where the body ends ahead.
  float rear = -2;   ///< Where the body ends behind.
  float width = 2;   ///< Of the body.
  float floor = 0;   ///< Height of the underside.
  float belt = 1;    ///< Height at which the windows begin.
  float roof = 1.5;  ///< Height of the top.

  float wheelbase = 2.5;
  float track = 1.7;  ///< Between the centres of the left and right wheels.
  float wheelRadius = 0.4;
  float wheelWidth = 0.3;

  engine::Color paint;
  engine::Color accent;  ///< Stripes and the like.
  engine::Color rims;
};

}  // namespace content
