#pragma once

namespace engine {
class Collider3D;
class Rigidbody3D;
}  // namespace engine

// What everything that shatters in front of the 3D car does alike.
namespace game::smashing {

/// Whether the collider belongs to the 3D car, or else to something marked as able to knock props loose.
bool CanSmash(const engine::Collider3D& collider);
/// The body of that car or that marked object; none if it is neither, or has no body.
engine::Rigidbody3D* SmashingBody(const engine::Collider3D& collider);
/// Blows the other bodies on and around that body's way away from it.
void Blast(engine::Rigidbody3D& source, float force, float radius);

}  // namespace game::smashing
