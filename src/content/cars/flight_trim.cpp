/*
 * Each physics step twists the body about x like a damped spring, until its nose points along its
 * velocity, or steeper on the way down.
 */
#include "content/cars/flight_trim.h"

#include "engine/physics3d/rigidbody_3d.h"

using namespace engine;

namespace content {
namespace {

constexpr float Stiffness = 5, Damping = 3;
/// Metres a second from which the wind has its full hold.
constexpr float FullWind = 30;
constexpr float SteepestDive = 75;

// Positive is nose down: (0, -1, 1) gives 45 degrees.
float PitchOf(Vec3 direction) { return std::atan2(-direction.y, direction.z) * RadToDeg; }

}  // namespace

void FlightTrim::OnPhysicsStep() {
  Rigidbody3D& body = *Get<Rigidbody3D>();
  const float way = PitchOf(body.Velocity());
  // With a `dive` of 2, 30 becomes 60, but 50 stops at 75.
  const float wanted = way > 0 ? std::min(way * dive, SteepestDive) : way;
  const float error = DeltaAngle(PitchOf(Trans().Forward()), wanted) * DegToRad;
  const float wind = Clamp01(body.Velocity().z / FullWind);
  body.AddTorque(axis::Right * wind * (Stiffness * error - Damping * body.AngularVelocity().x),
                 ForceMode::Acceleration);
}

}  // namespace content
