/*
 * Each late frame, a ray down from the parent places, turns, scales and fades this object; where
 * it hits nothing within reach, the scale drops to zero.
 */
#include "content/cars/ground_shadow.h"

#include "engine/physics3d/physics_3d.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/layers.h"

using namespace engine;

namespace content {
namespace {

constexpr float HighestCaster = 150;
constexpr float Lift = 0.04f;

}  // namespace

void GroundShadow::OnLateFrame() {
  const Transform& caster = *Trans().Parent();
  const auto ground = Physics3D::Raycast(caster.TransformPoint(center), -axis::Up, HighestCaster,
                                         MaskOf(DefaultLayer) | MaskOf(game::layers::Water));
  if (!ground) return Trans().SetLocalScale(Vec3(0));

  const float height = ground->distance / HighestCaster;
  // A car that stands on its nose still has a heading: that of its axles.
  const Vec3 along = ProjectOnPlane(caster.Forward(), ground->normal);
  // Near vertical, `along` is too short to give a steady direction.
  const Vec3 heading = Length(along) > 0.3f ? along : Cross(caster.Right(), ground->normal);
  Trans().SetPose(ground->point + ground->normal * (Lift + height), LookRotation(heading, ground->normal));
  // Halfway up, at 75, `height` is 0.5: the shadow is 2.5 times as large, at half its alpha.
  Trans().SetLocalScale(Vec3(1, 1, Lerp(0.55f, 1.f, Length(along))) * (1 + 3 * height));
  Get<MeshRenderer>()->tint.a = 1 - height;
}

}  // namespace content
