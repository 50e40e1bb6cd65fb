/*
 * Stores local values and derives the world pose from them on demand. Setters of world values
 * convert through the parent and end in the local setters, which ignore unchanged or non-finite
 * input. A real change marks the transform and its descendants stale, and the next read of World()
 * recomputes.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

Transform* Transform::Parent() const { return object.Parent() ? &object.Parent()->Trans() : nullptr; }

void Transform::SetLocalPosition(Vec3 position) {
  if (position == localPosition || !IsFinite(position)) return;
  localPosition = position;
  Changed();
}

void Transform::SetLocalRotation(Quat rotation) {
  // The dot product is the squared length, so one test catches a non-finite component.
  if (rotation == localRotation || !IsFinite(glm::dot(rotation, rotation))) return;
  localRotation = glm::normalize(rotation);
  Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale || !IsFinite(scale)) return;
  localScale = scale;
  Changed();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  if (const Transform* parent = Parent()) point = parent->InverseTransformPoint(point);
  point = Inverse(localRotation) * (point - localPosition);
  // Undoes move, turn and scale in that order: unturned, with position 1 and scale 2, a
  // parent-space 5 becomes (5 - 1) / 2 = 2.
  for (int i = 0; i < 3; ++i) point[i] = localScale[i] != 0 ? point[i] / localScale[i] : 0;
  return point;
}

void Transform::Recompute() const {
  const glm::mat3 basis = glm::mat3_cast(localRotation);
  world.matrix = Mat4(Vec4(basis[0] * localScale.x, 0), Vec4(basis[1] * localScale.y, 0),
                      Vec4(basis[2] * localScale.z, 0), Vec4(localPosition, 1));
  world.rotation = localRotation;
  world.scale = localScale;
  if (const Transform* parent = Parent()) {
    // World() refreshes a stale parent first, which keeps the rule that MarkStale relies on.
    const WorldPose& above = parent->World();
    world.matrix = above.matrix * world.matrix;
    world.rotation = above.rotation * world.rotation;
    world.scale *= above.scale;
  }
  ++world.version;
  stale = false;
}

void Transform::Changed() {
  ++localVersion;
  MarkStale();
}

// Everything below a stale transform is stale already, since computing a child computes its parent first.
void Transform::MarkStale() {
  // Stopping here makes repeated changes between two reads cheap.
  if (std::exchange(stale, true)) return;
  for (SceneObject* child : object.Children()) child->Trans().MarkStale();
}

}  // namespace engine
