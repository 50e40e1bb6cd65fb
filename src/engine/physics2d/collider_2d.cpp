/*
 * Changes to what a collider is made of only mark it stale, and the simulation remakes its
 * fixtures before the next step or raycast, while filter changes are passed on at once.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

void Collider2D::SetTrigger(bool value) { stale |= std::exchange(isTrigger, value) != value; }

void Collider2D::SetSurface(std::shared_ptr<Surface2D> value) {
  surface = std::move(value);
  stale = true;
}

Body2D* Collider2D::AttachedBody() const { return Object().GetInParents<Body2D>(); }

void Collider2D::IgnoreCollision(Collider2D& other) {
  // Both lists are written together, so a look at one side is enough, here and in MayMeet.
  if (std::ranges::count(ignored, other.CreationOrder()) > 0) return;
  ignored.push_back(other.CreationOrder());
  other.ignored.push_back(CreationOrder());
  Simulation2D::Refilter(*this);
}

void Collider2D::OnEnable() { Simulation2D::Get().Add(*this); }
void Collider2D::OnDisable() { Simulation2D::Get().Remove(*this); }
void Collider2D::OnLayerChanged() { Simulation2D::Refilter(*this); }

}  // namespace engine
