#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

/// An object's place, turn and size: "Local" relative to its parent, everything else in the world.
class Transform : public Tracked {
 public:
  Transform(const Transform&) = delete;

  SceneObject& Object() const { return object; }
  /// None for a root.
  Transform* Parent() const;

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  /// The product of the scales up to the root; exact unless a stretched parent holds a turned child.
  Vec3 WorldScale() const { return World().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * axis::Right; }
  Vec3 Up() const { return Rotation() * axis::Up; }
  Vec3 Forward() const { return Rotation() * axis::Forward; }

  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

  /// From the object's space to the world.
  const Mat4& Matrix() const { return World().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  /// An axis of zero scale gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  /// Changes whenever the world pose or scale may have; physics and drawing compare it with the last one they saw.
  uint32_t Version() const { return World().version; }
  /// Changes only with this transform's own local values or its parent.
  uint32_t LocalVersion() const { return localVersion; }

 private:
  friend class SceneObject;
  friend class Lifecycle;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
    uint32_t version = 0;
  };

  explicit Transform(SceneObject& object) : object(object) {}

  const WorldPose& World() const {
    if (stale) Recompute();
    return world;
  }
  void Recompute() const;
  void Changed();
  void MarkStale();

  SceneObject& object;
  Vec3 localPosition{0};
  Quat localRotation;
  Vec3 localScale{1};
  uint32_t localVersion = 0;
  mutable bool stale = true;
  mutable WorldPose world;
};

}  // namespace engine
