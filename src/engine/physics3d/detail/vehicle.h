#pragma once

#include <optional>
#include <vector>

#include "engine/physics3d/detail/vehicle_solver.h"

namespace engine {
class WheelCollider;
}

namespace engine::physics3d {

class Body;
class Fixture;

/// The wheels of one body: finds the ground under them and runs them through the solver.
class Vehicle {
 public:
  explicit Vehicle(Body& body) : body(body) {}

  /// Picks the wheels out of the body's fixtures and shares its mass among them.
  void Assemble(const std::vector<Fixture*>& fixtures, const btVector3& centerOfMass);
  bool HasWheels() const { return !wheels.empty(); }

  /// Before the body moves: springs, grip, motors and brakes.
  void Drive(btScalar step);
  /// After it has moved by `motion`: lifts it off the hard stops and reports what the wheels stand on.
  void Settle(const btVector3& motion, btScalar step);

 private:
  struct Wheel {
    WheelCollider* collider;
    Fixture* fixture;
    btVector3 anchor;  ///< From the centre of mass, in the body's frame.
    Fixture* ground = nullptr;
  };

  void FindGround(Wheel& wheel, WheelRow& row, const btVector3& motion) const;

  Body& body;
  std::vector<Wheel> wheels;
  std::vector<WheelRow> rows;
};

}  // namespace engine::physics3d
