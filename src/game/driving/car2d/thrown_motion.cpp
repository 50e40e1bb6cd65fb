/*
 * Derives a loose part's velocity and spin from the car's, with random variation, and hands them
 * to a body.
 */
#include "game/driving/car2d/thrown_motion.h"

#include "engine/math/random.h"
#include "engine/physics2d/body_2d.h"

using namespace engine;

namespace game {

// Turns the course by 5 to 25 degrees towards the given side; a car at 10 m/s throws at 8 to 12
// m/s.
ThrownMotion ThrownMotion::Flung(const Body2D& car, Side side) {
  const Quat aside = AngleAxis(static_cast<float>(side) * Random::Range(5.f, 25.f), axis::Forward);
  const Vec2 course = aside * Vec3(car.Velocity(), 0);
  return {course * Random::Range(0.8f, 1.2f), car.AngularVelocity() * Random::Range(1.f, 1.5f)};
}

ThrownMotion ThrownMotion::Shed(const Body2D& car) {
  return {car.Velocity() * Random::Range(0.8f, 1.f), car.AngularVelocity() * Random::Range(0.8f, 1.f)};
}

void ThrownMotion::GiveTo(Body2D& body) const {
  body.SetVelocity(velocity);
  body.SetAngularVelocity(angularVelocity);
}

}  // namespace game
