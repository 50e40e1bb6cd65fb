/*
 * Passes a component's switching on and off, and changes of its trigger flag, layer or parent, on
 * to the fixture it owns, which the physics world holds from enabling to disabling.
 */
#include "engine/physics3d/collider_3d.h"

#include "engine/physics3d/detail/world.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace engine {

Collider3D::Collider3D(Vec3 center) : center(center), fixture(std::make_unique<physics3d::Fixture>(*this)) {}

Collider3D::~Collider3D() = default;

void Collider3D::SetTrigger(bool value) {
  // Setting the same value again returns here, so running contacts are not started afresh.
  if (std::exchange(trigger, value) == value) return;
  physics3d::World::Get().contacts.Forget(*fixture);
  fixture->Invalidate();
}

Rigidbody3D* Collider3D::AttachedBody() const { return Object().GetInParents<Rigidbody3D>(); }

void Collider3D::OnEnable() { physics3d::World::Get().Add(*fixture); }
void Collider3D::OnDisable() { physics3d::World::Get().Remove(*fixture); }
void Collider3D::OnLayerChanged() { fixture->Invalidate(); }
void Collider3D::OnParentChanged() { fixture->Invalidate(); }

}  // namespace engine
