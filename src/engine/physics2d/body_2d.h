#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace engine {

enum class ForceMode2D {
  Force,   ///< Newtons, through the next physics step.
  Impulse  ///< Newton seconds, at once.
};

/// A place and a turn in the x-y plane.
struct Pose2D {
  static Pose2D Of(const Transform& transform);
  bool operator==(const Pose2D&) const = default;

  Vec2 position;
  float angle = 0;  ///< Radians, counter-clockwise; a simulated body's counts whole turns too.
};

/// A rigid body in the x-y plane, made of the colliders on its object and below it.
/// It moves its object, smoothly between the physics steps; moving the object by hand puts the body there.
/// A kinematic body feels no forces, and one at rest under another body is carried along by it.
class Body2D : public Component {
 public:
  Body2D() = default;
  explicit Body2D(float mass, bool kinematic = false);

  /// As of the last physics step.
  Vec2 Position() const { return pose.position; }
  void SetPosition(Vec2 position);
  /// Degrees, counter-clockwise.
  float Rotation() const;
  void SetRotation(float degrees);
  /// The position as it is drawn in this frame.
  Vec2 SmoothPosition() const { return Trans().Position(); }

  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(float value);
  /// Acts on the centre of mass.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  bool IsKinematic() const { return kinematic; }
  /// Becoming kinematic stops it.
  void SetKinematic(bool value);
  float Mass() const { return mass; }
  void SetMass(float kilograms);
  /// In its own space; by default the middle of its colliders.
  void SetCenterOfMass(Vec2 local);
  /// The rates, per second, at which speed and spin die away.
  void SetLinearDrag(float rate);
  void SetAngularDrag(float rate);

  /// Its colliders, switched on or not.
  std::vector<Collider2D*> AttachedColliders() const;
  /// Whether it was in solid contact with something on those layers in the last step.
  bool IsTouchingLayers(LayerMask mask) const;

 private:
  friend class Simulation2D;
  friend class ContactTracker2D;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void Teleport(Pose2D to);
  bool IsCarried() const { return hasCarrier && kinematic && velocity == Vec2(0) && angularVelocity == 0; }

  float mass = 1;
  bool kinematic = false;
  std::optional<Vec2> centerOfMass;
  float linearDrag = 0;
  float angularDrag = 0.05f;

  Pose2D pose, previousPose;
  Vec2 velocity;
  float angularVelocity = 0;
  Vec2 pendingForce;

  b2Body* handle = nullptr;
  Pose2D writtenPose;  ///< What the transform was last given.
  Pose2D shownPose;    ///< What it read back as, so that a move by somebody else can be told.
  uint32_t shownVersion = 0;
  bool hasCarrier = false;
  bool makeChanged = true, poseChanged = true, motionChanged = true;
  bool moved = true;  ///< Since the triggers last looked.
};

}  // namespace engine
