/*
 * Builds the 3D version of each car and registers a template for it. CarBuilder adds the rigid
 * body, the drive and the damage controller to the root and its coachwork, then Build hangs hull
 * zones, parts, lights, wheels and effects on them. What happens later, such as dents, lost wheels
 * and the first hit, is wired up as event handlers. They outlive the builder, so they capture
 * components or copies and never the builder itself. `followers` and `looseWheels` gather pieces
 * along the way for the steps near the end of Build.
 */
#include "content/cars/car_3d_template.h"

#include "content/cars/car_description.h"
#include "content/cars/car_effects.h"
#include "content/cars/collision_hulls.h"
#include "content/cars/flight_trim.h"
#include "content/cars/ground_shadow.h"
#include "content/cars/stall_guard.h"
#include "content/levels/level_catalog.h"
#include "content/models/car_model.h"
#include "content/tuning/car3d_tuning.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/physics3d/suspension.h"
#include "engine/physics3d/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/driving/car3d/car_damage_controller.h"
#include "game/driving/car3d/car_lights.h"
#include "game/driving/car3d/car_part.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/car3d/slow_rigidbody_rotate.h"
#include "game/driving/layers.h"
#include "game/driving/props3d/affect_on_kinematic_rigids.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

using Combine = PhysicsMaterial3D::Combine;
using Kind = CarModel::Part::Kind;

constexpr PhysicsMaterial3D Ice{.friction = 0, .frictionCombine = Combine::Minimum};
constexpr PhysicsMaterial3D Metal{0.55f, 0.35f, Combine::Minimum, Combine::Maximum};
constexpr PhysicsMaterial3D Rubber{0.8f, 0.55f, Combine::Average, Combine::Maximum};

/// The most that uneven ground twists the car at its first hit, in radians a second.
constexpr Vec3 CrashTwist{0, 2.5f, 5};
constexpr float AirDrag = 0.028f;
/// From the first hit on; the brakes alone would take most of a minute.
constexpr float RunOutDrag = 0.65f;
/// The hull stays this far above the ground, to clear it with the springs pressed flat.
constexpr float GroundClearance = 0.3f;
constexpr float DentGain = 1.9f;

ParticleSettings Stream(ParticleSettings settings) {
  settings.playOnEnable = settings.loop = true;
  return settings;
}

// At 34 a second and a life of at most 0.6 seconds about 20 particles are alive, just under the
// cap of 24. A higher rate or longer life needs a higher cap.
ParticleSettings Dust() {
  return Stream({.rate = 34,
                 .maxParticles = 24,
                 .direction = {0, 0.6f, -1},
                 .spread = 35,
                 .lifetime = {0.35f, 0.6f},
                 .speed = {1, 3},
                 .size = {0.45f, 0.8f},
                 .spin = {-120, 120},
                 .startColor = Color::Hex(0xffffff, 0.6f),
                 .drag = 2,
                 .endSize = 2.4f,
                 .fadeOut = 0.8f,
                 .sprite = "particles/puff"});
}

ParticleSettings ExhaustSmoke() {
  return Stream({.maxParticles = 30,
                 .direction = -axis::Forward,
                 .spread = 15,
                 .lifetime = {0.3f, 0.55f},
                 .speed = {1.5f, 3},
                 .size = {0.2f, 0.35f},
                 .spin = {-90, 90},
                 .startColor = Color::Hex(0xe6ebf2),
                 .endSize = 3,
                 .fadeOut = 0.9f,
                 .sprite = "particles/puff"});
}

// The longest life gives 130 * 0.3 = 39 live particles, one below the cap. They follow the object,
// so the fire stays at the pipe of a fast car.
ParticleSettings BoostFire(bool electric) {
  return Stream({.rate = 130,
                 .maxParticles = 40,
                 .direction = -axis::Forward,
                 .spread = 7,
                 .lifetime = {0.16f, 0.3f},
                 .speed = {9, 15},
                 .size = {0.45f, 0.75f},
                 .spin = {-200, 200},
                 .startColor = Color::Hex(electric ? 0xd8fcff : 0xffee88),
                 .followsObject = true,
                 .endSize = 0.35f,
                 .endTint = Color::Hex(electric ? 0x4090ff : 0xff4a22),
                 .sprite = "particles/puff"});
}

// The particles have no speed of their own and stay where they were born, which draws a line
// behind the moving car. At 30 m/s they are 5 cm apart, far less than their size of 0.26, so the
// line has no gaps. About 96 are alive at once, under the cap of 110.
ParticleSettings AirTrail() {
  return Stream({.rate = 600,
                 .maxParticles = 110,
                 .lifetime = 0.16f,
                 .speed = 0,
                 .size = 0.26f,
                 .startColor = colors::White.WithAlpha(0.4f),
                 .endSize = 0.5f,
                 .fadeOut = 1});
}

class CarBuilder {
 public:
  // Initialisation follows the order of the members' declaration: `coachwork` has to exist before
  // `damage` and `body`, which are added to it, and `model` before `body`, which takes its mesh.
  CarBuilder(SceneObject& root, const CarDescription& car)
      : root(root),
        car(car),
        model(CarModel::Of(car)),
        rigid(root.Add<Rigidbody3D>(car.weight)),
        drive(root.Add<RearWheelDrive>()),
        coachwork(root.AddChild("Coachwork")),
        damage(coachwork.Add<CarDamageController>()),
        body(CarModel::AddCoachwork(coachwork.AddChild("Body"), model.body)) {}

  void Build() {
    SetUpDriving();
    TrimFlight();
    AddHull();
    AddFeelers();
    for (const CarModel::Part& part : model.parts) AddPart(part);
    AddLights();
    for (const Vec3& centre : model.wheelCentres) AddWheel(centre);
    // Needs the wheels that AddWheel has gathered in `looseWheels`.
    ThrowLostWheels();
    AddEffects();
    // Copies `followers`, so it has to come after the parts and lights that are entered there.
    ShareDents();
    // Comes last, so that the children added above get the layer too.
    root.SetLayerOfTree(layers::Car);
  }

 private:
  // The box round the body, the cabin and the outer faces of the wheels. A wheel centred at x =
  // 0.85 and 0.3 wide stretches it to x = 1. The points lie at height 0, which also takes the box
  // down to the ground.
  Bounds Whole() const {
    Bounds whole = model.lowerBody;
    whole.Encapsulate(model.cabin);
    for (const Vec3& centre : model.wheelCentres)
      whole.Encapsulate(Vec3(centre.x + Sign(centre.x) * car.wheelWidth / 2, 0, 0));
    return whole;
  }

  // Half the height of the lower body. The cabin is left out, which keeps the mass low.
  float MassHeight() const { return model.lowerBody.Center().y; }

  void SetUpDriving() {
    rigid.SetMassBox({0, MassHeight(), 0}, Whole().Size());
    rigid.drag = AirDrag;
    rigid.angularDrag = 0.05f;
    rigid.maxAngularVelocity = 9;
    root.Add<Suspension>().dampingRatio = 0.5f;
    root.Add<StallGuard>();

    drive.carDamageController = damage;
    drive.itsElectricCar = car.electric;
    drive.itsAirplane = car.plane;
    drive.maxAngle = 34;
    drive.skidmarkWidth = car.wheelWidth;
    // Torque is force times radius, and force is mass times acceleration, so scaling by both keeps
    // the acceleration alike. A car with wheels 10% larger and a weight 20% greater gets 1.1 * 1.2
    // = 1.32 times the torque.
    const float gearing = car.wheelRadius / TunedWheelRadius3D * car.weight / TunedCarMass3D;
    // Waits for the event, so that the factor is applied to the torque that the drive has been
    // given by then. It multiplies in place, so a second event without a fresh `maxTorque` would
    // apply it twice.
    drive.additionalEvents.ParametersSetEvent.Add(&drive, [&drive = drive, gearing] { drive.maxTorque *= gearing; });
    drive.additionalEvents.FirstCollisionEvent.Add(&rigid, [&rigid = rigid] {
      rigid.drag = RunOutDrag;
      // For the next step, by when the landing has taken the car off its rails.
      const Vec3 twist = CrashTwist * Random::OnUnitSphere();
      // Dividing by the step length turns a change of speed into the acceleration that brings it
      // about in one step: with steps of 0.02 s, 2.5 rad/s needs 125 rad/s². The twist has no x
      // part, so the car yaws and rolls but is not pitched.
      rigid.AddTorque(twist / Time::PhysicsStepLength, ForceMode::Acceleration);
    });
  }

  void TrimFlight() {
    auto& trim = root.Add<FlightTrim>();
    trim.dive = Random::Range(1.35f, 1.75f);
    // Works only between the jump and the first collision; the two handlers below switch it on and
    // off.
    trim.SetEnabled(false);
    drive.additionalEvents.CarJumpEvent.Add(&trim, [&trim] { trim.SetEnabled(true); });
    drive.additionalEvents.FirstCollisionEvent.Add(&trim, [&trim] { trim.SetEnabled(false); });
  }

  /// A box that a blow from `direction` squeezes towards its far side.
  SceneObject& AddZone(CarModel::Dent dent, const Bounds& box, Vec3 direction) {
    constexpr float Squeeze = 0.25f;
    // The pivot is the middle of the face that the blow reaches last, so that scaling the zone
    // leaves that face in place. A front zone from z = 0.8 to 2 has its pivot at 0.8; scaled by
    // 0.75 along z, it ends at 1.7.
    const Vec3 pivot = box.Center() + direction * box.Extents();
    SceneObject& zone = coachwork.AddChild("Hull", pivot);
    // The collider's centre is measured from the pivot, which puts the box back where `box` says.
    zone.Add<BoxCollider3D>(box.Size(), box.Center() - pivot).SetMaterial(Metal);
    zone.Add<AffectOnKinematicRigids>();
    zone.Add<SlowRigidbodyRotate>();
    // Longer than a unit, so that blows from about 8 m/s on leave a mark.
    damage.zones.push_back(
        {body, dent, {}, direction * 1.6f, DentGain, zone.Trans(), 1.f - Squeeze * glm::abs(direction)});
    return zone;
  }

  void AddHull() {
    damage.iceMaterial = Ice;
    damage.frontWheelDetachFactor = 1.05f;
    damage.rearWheelDetachFactor = 0.7f;
    Vec3 min = model.lowerBody.min;
    const Vec3 max = model.lowerBody.max;
    // Raises the four lower zones only; the roof zone takes the cabin's box as it is.
    min.y = std::max(min.y, GroundClearance);
    // Splits the length into 30% rear, 40% sides and 30% front. A body from z = -2 to 2 is cut at
    // -0.8 and 0.8, and the two side zones meet at x = 0.
    const float nose = Lerp(min.z, max.z, 0.7f), tail = Lerp(min.z, max.z, 0.3f);
    AddZone(CarModel::FrontDent, {{min.x, min.y, nose}, max}, -axis::Forward);
    AddHubs(AddZone(CarModel::LeftDent, {{min.x, min.y, tail}, {0, max.y, nose}}, axis::Right), -1);
    AddZone(CarModel::RearDent, {min, {max.x, max.y, tail}}, axis::Forward);
    AddHubs(AddZone(CarModel::RightDent, {{0, min.y, tail}, {max.x, max.y, nose}}, -axis::Right), 1);
    AddZone(CarModel::RoofDent, model.cabin, -axis::Up);
  }

  /// Wheels that stand well clear of the body must hold the car up when it lies on its side.
  void AddHubs(SceneObject& zone, float side) const {
    constexpr float HubRadius = 0.22f;
    // Hubs are added once the wheels' centres stand at least 0.15 outside the body on each side. A
    // track of 1.7 on a body 2 wide gets none.
    if (car.track - car.width < 0.3f) return;
    for (const Vec3& centre : model.wheelCentres) {
      if (Sign(centre.x) != side) continue;
      // Puts the sphere's outer edge flush with the wheel's outer face, and its lowest point level
      // with the wheel's centre, so that it stays off the ground while the car is upright.
      const Vec3 hub = centre + Vec3(side * (car.wheelWidth / 2 - HubRadius), HubRadius, 0);
      // The zone's own origin is its pivot, so that has to be taken off the hub's position.
      zone.AddChild("Hub", hub - zone.Trans().LocalPosition()).Add<SphereCollider3D>(HubRadius).SetMaterial(Metal);
    }
  }

  void AddFeelers() {
    // It lets props loose just before the hull gets there, and those that the hull would pass over.
    const Bounds whole = Whole();
    SceneObject& feeler = root.AddChild("Feeler");
    // Reaches 0.15 beyond the car on each side and 0.5 ahead and behind. As a trigger it pushes
    // nothing.
    feeler.Add<BoxCollider3D>(whole.Size() + Vec3(0.3f, 0, 1), whole.Center()).SetTrigger(true);
    feeler.Add<AffectOnKinematicRigids>();

    // With a radius of 0.45 the capsule's underside is 0.1 above the higher of floor and
    // clearance: a floor of 0.2 puts the centre at 0.85 and the underside at 0.4. It is longer
    // than the wheelbase by two radii.
    drive.capsuleHelper = root.AddChild("Capsule", {0, std::max(car.floor, GroundClearance) + 0.55f, 0});
    drive.capsuleHelper->Add<CapsuleCollider3D>(0.45f, car.wheelbase + 0.9f, CapsuleCollider3D::Z).SetMaterial(Ice);
  }

  // A kinematic body rides along with its parent and ignores forces, so the drags and the spin
  // limit count only once it has been let loose.
  static Rigidbody3D& AddLooseBody(SceneObject& object, float mass) {
    auto& loose = object.Add<Rigidbody3D>(mass);
    loose.SetKinematic(true);
    loose.drag = 0.5f;
    loose.angularDrag = 0.3f;
    loose.maxAngularVelocity = 14;
    return loose;
  }

  void AddPart(const CarModel::Part& source) {
    SceneObject& object = coachwork.AddChild(source.name, source.position);
    followers.push_back(CarModel::AddCoachwork(object, source.mesh));
    object.Add<MeshCollider3D>(hulls::Box(source.mesh->LocalBounds()), true).SetMaterial(Metal);
    auto& loose = AddLooseBody(object, 15);

    auto& part = object.Add<CarPart>();
    // Accessories, and any other kind not named here, become CUSTOM.
    part.partType = source.kind == Kind::Bonnet ? CarPart::CarPartEnum::MASK
                    : source.kind == Kind::Boot ? CarPart::CarPartEnum::TRUNK
                    : source.kind == Kind::Door ? CarPart::CarPartEnum::DOOR_FRONT
                                                : CarPart::CarPartEnum::CUSTOM;
    // Doors and accessories answer to a dent anywhere on the body, the others only to the dent of
    // their own zone.
    const bool shakenOff = source.kind == Kind::Door || source.kind == Kind::Accessory;
    part.dependentBlendMesh = body;
    part.dependentBlendMeshID = shakenOff ? CarPart::AnyDent : source.dent;
    // The door's value is drawn for each door as it is built, so that two doors seldom have the
    // same threshold.
    part.fallOffTrigger = source.kind == Kind::Door     ? Random::Range(0.8f, 1.6f)
                          : source.kind == Kind::Bonnet ? 0.7f
                                                        : 0.4f;
    part.minCollisionCounter = source.kind == Kind::Accessory ? 0 : 1;
    // Sideways and a little along the car, with a stronger lift. A door at (-1, 0.8, 0) gets (-1,
    // 1.5, 0).
    const Vec3 outwards = Normalized(source.position * Vec3(1, 0, 0.2f)) + axis::Up * 1.5f;
    part.FallOffEvent.Add(&loose, [&loose, outwards] { Fling(loose, outwards); });
  }

  /// Throws a piece clear of the car, spinning.
  static void Fling(Rigidbody3D& piece, Vec3 direction) {
    // VelocityChange leaves mass out, so a part of 15 and a wheel of 25 fly off alike. The length
    // of `direction` counts: (-1, 1.5, 0) is 1.8 long and gives 4.5 to 9 m/s.
    piece.AddForce(direction * Random::Range(2.5f, 5.f), ForceMode::VelocityChange);
    piece.AddTorque(Random::InsideUnitSphere() * 9.f, ForceMode::VelocityChange);
  }

  void AddLights() {
    SceneObject& lenses = coachwork.AddChild("Headlights");
    followers.push_back(lenses.Add<MeshRenderer>(model.headlights, Material::Unlit()));
    // The beams are children of the lenses, so whatever hides or removes those takes the beams
    // along.
    SceneObject& beams = lenses.AddChild("Beams");
    beams.Add<CarLights>().enableLightsOnLevelID = LevelCatalog::Headlights();
    beams.Add<MeshRenderer>(model.headlightBeams, Material::Additive());
    damage.headlights = {lenses};

    drive.stopMatRend = coachwork.AddChild("Brake Lights").Add<MeshRenderer>(model.brakeLights, Material::Unlit());
    drive.stopMatRend->MaterialInstance()->SetColor(Color::Hex(0x8c1c28));
    followers.push_back(drive.stopMatRend);
  }

  void AddWheel(Vec3 centre) {
    SceneObject& object =
        root.AddChild(std::string(centre.z > 0 ? "Front" : "Rear") + (centre.x < 0 ? " Left" : " Right"), centre);
    auto& wheel = object.Add<WheelCollider>();
    wheel.radius = car.wheelRadius;
    // A car of 1200 kg gets wheels of 20 kg.
    wheel.mass = car.weight / 60;
    wheel.dampingRate = 0.1f;
    wheel.suspensionDistance = car.wheelRadius * 0.5f;
    // Level with the centre of mass, so that the strongest engine cannot lift the nose.
    wheel.tractionHeight = MassHeight() - wheel.suspensionDistance / 4;
    // The last value grows with the root of the weight: 1.44 times the tuned mass gives 1.2.
    wheel.forwardFriction = {7.5f, 2, 12, 2, std::sqrt(car.weight / TunedCarMass3D)};
    wheel.sidewaysFriction = {0.35f, 1.1f, 0.9f, 0.8f};
    (centre.z > 0 ? damage.frontWheelColliders : damage.rearWheelColliders).push_back(wheel);

    object.AddChild("Dust", {0, -0.7f * car.wheelRadius, -0.5f * car.wheelRadius}).Add<ParticleSystem>(Dust());
    // The visible wheel is separate from the WheelCollider's object, so it can fly off by itself.
    // The dust hangs on the latter and does not turn with the wheel.
    SceneObject& visual = object.AddChild("Wheel");
    visual.Add<MeshRenderer>(model.wheel);
    auto& tyre = visual.Add<MeshCollider3D>(wheelHull, true);
    tyre.SetMaterial(Rubber);
    // Off while the WheelCollider carries the car; the tyre's own shape is for a wheel that has
    // come loose.
    tyre.SetEnabled(false);
    looseWheels.push_back(&AddLooseBody(visual, 25));
  }

  void ThrowLostWheels() {
    auto& lost = damage.additionalWheelEvents;
    const std::array events{&lost.FrontFirstWheelEvent, &lost.FrontSecondWheelEvent, &lost.RearFirstWheelEvent,
                            &lost.RearSecondWheelEvent};
    // Event i belongs to wheel i, so `model.wheelCentres` has to hold four entries with the front
    // pair first.
    for (size_t i = 0; i < events.size(); ++i) {
      events[i]->Add(looseWheels[i], [&wheel = *looseWheels[i], &rigid = rigid, side = Sign(model.wheelCentres[i].x)] {
        // The car's velocity has to be set before the throw, which adds to it. The other way
        // round, it would wipe the throw out.
        wheel.SetVelocity(rigid.Velocity());
        Fling(wheel, rigid.Trans().Right() * side + axis::Up);
      });
    }
  }

  void AddEffects() {
    // Sits on the root beside the drive, because CarEffects looks that up on its own object.
    auto& effects = root.Add<CarEffects>();
    for (const Vec3& pipe : model.exhausts) {
      SceneObject& exhaust = root.AddChild("Exhaust", pipe);
      if (!car.electric)
        drive.exhoustParticles.push_back(exhaust.AddChild("Smoke").Add<ParticleSystem>(ExhaustSmoke()));
      drive.boostParticles.push_back(exhaust.AddChild("Fire").Add<ParticleSystem>(BoostFire(car.electric)));
      SceneObject& flame = exhaust.AddChild("Flame");
      flame.Add<MeshRenderer>(model.boostFlame, Material::Transparent());
      // Hidden at first; CarEffects sets the scale in each frame from a size that starts at 0.
      flame.Trans().SetLocalScale(Vec3(0));
      effects.flames.push_back(flame.Trans());
    }
    // Without a propeller the reference stays empty, which CarEffects checks for.
    if (model.propeller) {
      effects.propeller =
          root.AddChild("Propeller", model.propellerPosition).Add<MeshRenderer>(model.propeller).Trans();
    }

    drive.flyParticles = root.AddChild("Air Trails");
    for (const float side : {-1.f, 1.f}) {
      drive.flyParticles->AddChild("Trail", {side * car.width / 2, car.belt, car.rear}).Add<ParticleSystem>(AirTrail());
    }

    SceneObject& shadow = root.AddChild("Shadow");
    shadow.Add<MeshRenderer>(model.shadow, Material::Transparent(), -1);
    shadow.Add<GroundShadow>().center = {0, model.lowerBody.Center().y, 0};
  }

  /// Whatever is still on the body takes the same dents.
  void ShareDents() {
    CarDamageController::DamageChangedEvent.Add(
        &body, [&body = body, &root = root, followers = followers](MeshRenderer& dented, int dent, float depth) {
          // The event belongs to the class and reports the dents of any car, so those of other
          // bodies are passed over.
          if (&dented != &body) return;
          for (MeshRenderer* follower : followers) {
            // A piece that is gone or no longer under the root keeps the shape it had when it
            // left.
            if (follower && follower->Object().IsUnder(root))
              follower->SetBlendShapeWeight(dent, depth * FullBlendWeight);
          }
        });
  }

  SceneObject& root;
  const CarDescription& car;
  const CarModel& model;
  Rigidbody3D& rigid;
  RearWheelDrive& drive;
  SceneObject& coachwork;
  CarDamageController& damage;
  MeshRenderer& body;
  // Made once and used for the tyre of each wheel.
  std::shared_ptr<const CollisionMesh> wheelHull = hulls::Wheel(car.wheelRadius, car.wheelWidth);
  std::vector<Ref<MeshRenderer>> followers;
  std::vector<Rigidbody3D*> looseWheels;
};

}  // namespace

void RegisterCar3DTemplates() {
  for (const CarDescription& car : CarDescription::All()) {
    Templates::Register("Cars/" + car.id, [&car](SceneObject& root) {
      root.SetName(car.id);
      // Switched off before the first component is added, so that the car does not come to life
      // while its fields are still being set.
      root.SetActive(false);
      CarBuilder(root, car).Build();
    });
  }
}

}  // namespace content
