#pragma once

// Private to physics2d.

#include <array>
#include <map>

#include "engine/physics2d/box2d_shapes.h"

namespace engine {

class Body2D;

/// Decides which colliders may meet, notes which do during a step, and tells their objects afterwards.
/// Triggers are tested here and not by Box2D, which misses those that are thin or that meet no dynamic body.
class ContactTracker2D : public b2ContactFilter, public b2ContactListener {
 public:
  void SetLayersCollide(int layerA, int layerB, bool collide);
  bool IsTouching(const Body2D& body, LayerMask mask) const;

  /// After each sub-step: slows what moved over soft surfaces in it.
  void ApplySoftness(float seconds);
  /// After the whole step.
  void Collect(b2World& world, const std::vector<Collider2D*>& colliders);
  /// Makes the enter, stay and exit calls.
  void Deliver();

 private:
  struct Touch {
    Ref<Collider2D> first, second;
    std::vector<Vec2> points;
    bool present = false;  ///< Found in this step.
    bool known = false;    ///< Its enter call has been made.
    bool active = false;   ///< Something in it moves; resting contacts get no stay calls.
  };
  /// By the colliders' creation order, which keeps the order of the calls the same in every run.
  using Touches = std::map<std::pair<uint64_t, uint64_t>, Touch>;
  struct Drag {
    b2Body* body;
    b2Vec2 tangent;
    float impulse;
  };

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  bool MayMeet(const Collider2D& a, const Collider2D& b) const;
  static Touch& Note(Touches& touches, Collider2D& a, Collider2D& b);
  void NoteSolid(b2Contact& contact);
  void FindOverlaps(const b2World& world, Collider2D& collider);
  static bool HasMoved(const Collider2D& collider);
  static Vec2 Travel(const Collider2D& collider);

  std::array<LayerMask, LayerCount> excludedLayers{};
  Touches solids, overlaps;
  std::vector<Drag> drags;
};

}  // namespace engine
