#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Body2D;

/// Holds the body on its object to another, as they stand when it first takes hold. The two do not collide.
class Joint2D : public Component {
 public:
  static constexpr float Unbreakable = std::numeric_limits<float>::infinity();

  Body2D* ConnectedBody() const;

  /// Newtons, averaged over a physics step. Past it the joint lets go, raises `Broke` and destroys itself.
  float breakForce = Unbreakable;
  Event<Joint2D&> Broke;

 protected:
  /// The anchor is in the space of the joint's own body.
  Joint2D(Body2D& connectedBody, Vec2 anchor);

  virtual b2Joint* Create(b2World& world, b2Body& own, b2Body& connected, Vec2 ownAnchor, Vec2 connectedAnchor) = 0;
  /// Hands changed settings to the simulation before a step.
  virtual void Prepare(b2Joint&) {}

 private:
  friend class Simulation2D;

  void OnEnable() override;
  void OnDisable() override;

  Ref<Body2D> connectedBody;
  Vec2 anchor;
  std::optional<Vec2> connectedAnchor;
  b2Joint* handle = nullptr;
  Vec2 impulseInStep;
};

}  // namespace engine
