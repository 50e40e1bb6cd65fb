#pragma once

// Private to physics2d.

#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/world_2d.h"

namespace engine {

class Body2D;
class Joint2D;

/// Keeps a Box2D world in line with the enabled bodies, colliders and joints, and steps it.
/// The components hold their own state and only flag what changed; it reaches Box2D before the next step or ray.
class Simulation2D {
 public:
  static Simulation2D& Get();

  void Add(Body2D& body);
  void Add(Collider2D& collider);
  void Add(Joint2D& joint);
  void Remove(Body2D& body);
  void Remove(Collider2D& collider);
  void Remove(Joint2D& joint);
  void HierarchyChanged() { orderStale = true; }
  /// Has Box2D ask again what the collider may meet.
  static void Refilter(Collider2D& collider);

  Vec2 Gravity() const { return gravity; }
  void SetGravity(Vec2 value);
  void SetLayersCollide(int layerA, int layerB, bool collide);
  const ContactTracker2D& Contacts() const { return contacts; }

  std::optional<RayHit2D> Raycast(Vec2 from, Vec2 to, LayerMask mask);
  /// Puts each object that far between its body's last two poses, after taking up any move made by hand.
  void ShowPoses(float blend);
  void Step(float seconds);

 private:
  Simulation2D() { ResetWorld(); }
  void ResetWorld();
  void ResetWorldIfEmpty();
  void SortParentsFirst();

  void Synchronize();
  void Synchronize(Collider2D& collider);
  void Synchronize(Body2D& body);
  void Synchronize(Joint2D& joint);
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void Detach(Joint2D& joint);
  static void ApplyMass(Body2D& body);

  int SubStepsFor(float seconds) const;
  void Simulate(float seconds);
  void ReadBack();
  void BreakOverloadedJoints(float seconds);

  std::unique_ptr<b2World> world;
  ContactTracker2D contacts;
  Vec2 gravity{0, -9.81f};
  std::vector<Body2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<Joint2D*> joints;
  bool orderStale = false;
};

}  // namespace engine
