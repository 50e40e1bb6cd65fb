#pragma once

#include "engine/scene/component.h"

namespace engine {
class Body2D;
}

namespace game {

/// The 2D bodies under its object are meteors: they hang in the sky until they are set falling.
/// Each draws one factor in 0..1 for its size, mass, speed and spin.
class MeteorStorm : public engine::Component {
 public:
  void StartRain();
  /// Hangs them back where they began.
  void Revert();

  float DirectionForceMultiplier(float factor) const;
  /// Either way round, at random.
  float RotationForceMultiplier(float factor) const;

  engine::Vec2 addDirectionDir{-1, -1};
  // From the smallest meteor to the largest.
  engine::Vec2 directionForceMultiplier{25, 50};  ///< Times the direction, metres a second.
  engine::Vec2 rotationForceMultiplier{50, 100};  ///< Degrees a second.
  engine::Vec2 meteorSizeValues{2, 5};            ///< Scale.
  engine::Vec2 meteorMassValues{50, 350};         ///< Kilograms.

 private:
  struct Meteor {
    engine::Ref<engine::Body2D> body;
    float factor;
    engine::Vec2 startPosition;
    engine::Quat startRotation;
  };

  void OnStart() override;

  std::vector<Meteor> meteors;
};

}  // namespace game
