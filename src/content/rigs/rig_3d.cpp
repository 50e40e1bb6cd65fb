/*
 * Assembles what a 3D level is driven with: collision rules, the chase camera with its speed
 * streaks, skid marks and the landing flag. BuildRig3D sets the rules first, then creates the rig
 * and hangs the parts under it. The CarPlacer lives on an object of its own and is given the chase
 * camera, which it moves to the start of a level. ChaseFraming shares an object with CameraMove
 * and overwrites some of the distances set here once there is a target.
 */
#include "content/rigs/rig_3d.h"

#include "content/levels/level3d/layers_3d.h"
#include "content/models/palette.h"
#include "content/models/prop_models.h"
#include "content/rigs/car_placer.h"
#include "content/rigs/chase_framing.h"
#include "content/rigs/rig_switch.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/skidmarks.h"
#include "game/driving/layers.h"
#include "game/driving/markers/flag_marker.h"
#include "game/driving/readouts/speed_particles_controller.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

// Ten kilometres down, where the landing flag waits until it is moved.
constexpr Vec3 OutOfSight{0, -10000, 0};

void SetUpCollisions() {
  Physics3D::SetLayersCollide(game::layers::Car, game::layers::Car, false);
  // Zones are left to meet cars: the car's layer is missing from this list on purpose of the rule,
  // and adding it would stop zones from noticing cars.
  for (const int other : {DefaultLayer, layers::Prop, layers::Zone, game::layers::Water}) {
    Physics3D::SetLayersCollide(layers::Zone, other, false);
  }
  Physics3D::SetLayersCollide(game::layers::Water, layers::Prop, false);
}

CameraMove& AddChaseCamera(SceneObject& parent) {
  SceneObject& rig = parent.AddChild("Chase Camera");
  // It must sit on the same object as the CameraMove, which it looks up there every frame. Its
  // `waiting` distance also gives the camera its first offset.
  const auto& framing = rig.Add<ChaseFraming>();
  auto& chase = rig.Add<CameraMove>();
  chase.deltaPos = axis::Up;
  chase.deltaVector0 = chase.deltaVector1 = axis::Up * framing.waiting;
  chase.velocityMagnitudeRotationFactor = 0.07f;
  // The eye sits along the rig's up axis, so tilting the rig by -78 degrees swings it behind the
  // car: of 12.5 metres, about 12.2 go back and 2.6 up.
  chase.rotationEuler0 = {-78, 0, 0};
  chase.rotationEuler1 = {-65, 0, 0};
  chase.flyingAndLandingTargetRotationEuler = {-69, 48, 0};
  chase.finishTargetRotationEuler = {-62, 48, 0};
  chase.additionalDeltaVectorCloseToTarget = {0, 22, 0};
  chase.rotationEulerCloseToTarget = {-70, -35, 0};

  SceneObject& eye = rig.AddChild("Camera 3D", chase.deltaVector1);
  // Turns the eye to look down the rig's up axis, back at the rig. Together with the tilt of -78
  // this leaves a view 12 degrees below level.
  eye.Trans().SetLocalEulerAngles({90, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.isMain = true;
  camera.nearClip = 0.7f;
  camera.farClip = 3000;

  SceneObject& streaks = rig.AddChild("Speed Streaks");
  streaks.Add<SpeedParticlesController>().emissionFactor = 1.2f;
  // A streak flies backwards for 0.35 seconds at 45 metres a second, so it covers about 16 metres,
  // roughly half the length of the box it starts in.
  streaks.Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                               .loop = true,
                                               .maxParticles = 60,
                                               .box = {16, 12, 30},
                                               .direction = -axis::Forward,
                                               .spread = 0,
                                               .lifetime = 0.35f,
                                               .speed = 45,
                                               .size = 0.05f,
                                               .startColor = colors::White.WithAlpha(0.45f),
                                               .followsObject = true,
                                               .fadeIn = 0.3f,
                                               .sprite = "particles/dot",
                                               .stretch = 0.06f});
  return chase;
}

void AddSkidmarks(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Skid Marks");
  // There is no mesh to draw at first. The half alpha lets the ground show through the marks,
  // which is why the material is a transparent one.
  object.Add<MeshRenderer>(nullptr, Material::Transparent(), -2).tint.a = 0.5f;
  auto& marks = object.Add<Skidmarks>();
  marks.defaultUp = axis::Up;
  marks.groundOffset = 0.03f;
  marks.minDistance = 0.8f;
}

void AddLandingFlag(SceneObject& parent) {
  using Clip = AnimationClip;
  SceneObject& object = parent.AddChild("Landing Flag", OutOfSight);
  // As a prop the flag ignores zones and water, by the rules in SetUpCollisions.
  object.SetLayer(layers::Prop);
  // The mesh is on a child so that the clip can move it while the collider and the burst stay in
  // place. The clip finds it by the name "Pole", so the two must be renamed together.
  object.AddChild("Pole").Add<MeshRenderer>(PropModels::Find("flag"));
  auto& flag = object.Add<FlagMarker>();
  flag.rigidbody = object.Add<Rigidbody3D>();
  flag.rigidbody->SetKinematic(true);
  // The box is 4 tall with its centre at 2, so it covers the pole from the ground to its top. As a
  // trigger it does not push the car away.
  flag.boxCollider = object.Add<BoxCollider3D>(Vec3(0.15f, 4, 0.15f), Vec3(0, 2, 0));
  flag.boxCollider->SetTrigger(true);
  flag.particles = object.AddChild("Burst", {0, 0.3f, 0})
                       .Add<ParticleSystem>(
                           ParticleSettings{.direction = axis::Up,
                                            .spread = 50,
                                            .lifetime = {0.8f, 1.5f},
                                            .speed = {5, 12},
                                            .size = {0.18f, 0.34f},
                                            .spin = {-300, 300},
                                            .palette = {palette::Yellow, palette::Red, palette::White, palette::Blue},
                                            .gravity = {0, -9, 0},
                                            .drag = 1.5f,
                                            .sprite = "particles/square",
                                            .flutter = 2});
  flag.anim = object.Add<Animation>();
  // The pole drops 5 metres in 0.12 seconds, at an even speed so that it strikes hard. The
  // rotation starts at that same moment and swings to 16, -11, 6 and -2 degrees before it rests at
  // 0.85 seconds.
  flag.anim->AddClip({"Plant",
                      {{"Pole", Clip::Channel::Position, {{0, {0, 5, 0}}, {0.12f, {}}}, Clip::Easing::Linear},
                       {"Pole",
                        Clip::Channel::Rotation,
                        {{0.12f, {}},
                         {0.22f, {0, 0, 16}},
                         {0.38f, {0, 0, -11}},
                         {0.54f, {0, 0, 6}},
                         {0.7f, {0, 0, -2}},
                         {0.85f, {}}}}}});
}

}  // namespace

void BuildRig3D() {
  SetUpCollisions();
  auto& placer = SceneObject::Create("Car Placer").Add<CarPlacer>();
  SceneObject& rig = SceneObject::Create("Rig 3D");
  rig.Add<RigSwitch>(Rig::Car3D);
  // Has to be set before the placer first runs, since Place uses the chase camera without a check.
  placer.chase = AddChaseCamera(rig);
  AddSkidmarks(rig);
  AddLandingFlag(rig);
}

}  // namespace content
