/*
 * Forwards the static calls to the one Simulation2D, holding gravity and rays to IsWithinReach
 * first.
 */
#include "engine/physics2d/world_2d.h"

#include "engine/physics2d/simulation_2d.h"
#include "engine/time/time.h"

namespace engine {

Vec2 World2D::Gravity() { return Simulation2D::Get().Gravity(); }

void World2D::SetGravity(Vec2 acceleration) {
  if (IsWithinReach(acceleration)) Simulation2D::Get().SetGravity(acceleration);
}

void World2D::SetLayersCollide(int layerA, int layerB, bool collide) {
  Simulation2D::Get().SetLayersCollide(layerA, layerB, collide);
}

std::optional<RayHit2D> World2D::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  // The length is capped, so even an infinite one gives a finite end. Direction (3, 4) with length
  // 10 ends at origin + (6, 8). A ray that ends where it starts finds nothing.
  const Vec2 end = origin + Normalized(direction) * std::min(length, WorldReach2D / 2);
  if (!IsWithinReach(origin) || !IsWithinReach(end) || SqrLength(end - origin) == 0) return std::nullopt;
  return Simulation2D::Get().Raycast(origin, end, mask);
}

// Blend 1 is the latest simulated pose itself.
void World2D::ShowSimulatedPoses() { Simulation2D::Get().ShowPoses(1); }
void World2D::Step() { Simulation2D::Get().Step(Time::PhysicsStepLength); }
void World2D::ShowInterpolatedPoses() { Simulation2D::Get().ShowPoses(Time::PhysicsBlend()); }

}  // namespace engine
