/*
 * Builds the side-view version of each car and registers a template for it. CarAssembler lasts for
 * one build: its constructor loads the side view and adds the main body and the controller, then
 * Assemble adds hull, wheels, exhaust and parts, and hands the controller what it has to drive.
 * Points from the side view enter the car's own axes by subtracting `origin`. Parts are made in
 * one pass and linked by name in a second.
 */
#include "content/cars/car_2d_template.h"

#include "content/cars/car_description.h"
#include "content/cars/wheel_dust.h"
#include "content/levels/level2d/paint_order.h"
#include "content/levels/level2d/pictures.h"
#include "content/tuning/car2d_tuning.h"
#include "engine/math/scalars.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/axle_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/hinge_2d.h"
#include "engine/physics2d/steady_force_2d.h"
#include "engine/scene/templates.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car2d/part_2d.h"
#include "game/driving/car2d/part_2d_cpi.h"
#include "game/driving/car2d/wheel_2d.h"
#include "game/driving/car2d/wheel_collisions.h"
#include "game/driving/layers.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

// The cars differ less than their descriptions say, so that each of them can clear every level.
constexpr float TypicalWeight = 1000, TypicalBodyMass = 100, WeightExponent = 0.25f;
// The gear ratio goes a fifth of the way from 1 to the described multiplier, so 1.5 counts as 1.1.
constexpr float ShareOfSpeedStat = 0.2f;

// The same for every car, so that the described weight tells only in the mass of the main body.
constexpr float WheelMass = 9, PartMass = 1.5f;
/// Holds the car to the track until the launch, in metres a second squared.
constexpr float DownForce = 10;
/// Lets a spin that the player has started die away, so that a landing can be aimed.
constexpr float BodyAngularDrag = 0.8f;
/// The centre of mass lies this far over the axles.
constexpr float BalanceHeight = 0.25f;

// Blows towards -x, since the car faces right. An electric car gives off sparks that end small,
// any other car puffs that end large.
ParticleSettings ExhaustSmoke(bool electric) {
  return {.playOnEnable = true,
          .loop = true,
          .rate = 32,
          .direction = {-1, 0.2f, 0},
          .spread = 18,
          .planar = true,
          .lifetime = {0.35f, 0.6f},
          .speed = {1.5f, 3},
          .size = {0.25f, 0.45f},
          .spin = {-120, 120},
          .startColor = electric ? Color::Hex(0x8ff5ff) : colors::White.WithAlpha(0.85f),
          .gravity = {0, 2, 0},
          .endSize = electric ? 0.5f : 2.6f,
          .fadeOut = 0.7f,
          .sprite = electric ? "particles/spark" : "particles/puff"};
}

// At 130 a second and a life of at most 0.35 seconds, up to about 45 particles are alive at once.
ParticleSettings BoostTrail() {
  return {.playOnEnable = true,
          .loop = true,
          .rate = 130,
          .direction = {-1, 0, 0},
          .spread = 25,
          .planar = true,
          .lifetime = {0.2f, 0.35f},
          .speed = {2, 6},
          .size = {0.5f, 0.9f},
          .startColor = Color::Hex(0xffd23f),
          .endSize = 1.8f,
          .endTint = Color::Hex(0xff5a26),
          .fadeOut = 0.6f,
          .sprite = "particles/puff"};
}

ParticleSettings Dust() {
  return {.playOnEnable = true,
          .loop = true,
          .rate = 26,
          .direction = {-0.4f, 1, 0},
          .spread = 35,
          .planar = true,
          .lifetime = {0.35f, 0.7f},
          .speed = {1, 3},
          .size = {0.35f, 0.6f},
          .spin = {-90, 90},
          .startColor = Color::Hex(0xfff3d9, 0.6f),
          .endSize = 2.4f,
          .fadeOut = 0.8f,
          .sprite = "particles/puff"};
}

/// Puts one car together. The side view's points are metres from the ground between the axles; the car's own origin
/// is its centre of mass.
class CarAssembler {
 public:
  // Members are initialised in the order of their declaration, and that order matters:
  // `wheelRadius` and `origin` are read from `view`, so `view` has to be declared before them. The
  // exponent flattens the masses: a weight of 2000 gives 100 * 2^0.25, about 119, instead of 200.
  CarAssembler(SceneObject& root, const CarDescription& description)
      : root(root),
        description(description),
        view(Data::Load("side_views/" + description.id + ".json")),
        wheelRadius(view["wheels"]["radius"].As<float>()),
        origin((view["wheels"]["rear"].As<float>() + view["wheels"]["front"].As<float>()) / 2,
               wheelRadius + BalanceHeight),
        body(root.Add<Body2D>(TypicalBodyMass * std::pow(description.weight / TypicalWeight, WeightExponent))),
        car(root.Add<CarController>()) {}

  void Assemble() {
    root.SetName(description.id);
    root.SetLayer(layers::Car2D);
    // The root sits at the centre of mass, so with wheels of radius 0.4 it has to be at height
    // 0.65 for them to touch the ground.
    root.Trans().SetLocalPosition({origin, 0});
    AddBody();
    AddDrive();
    AddExhaust();
    for (const Data& part : view.List("parts")) AddPart(part);
    // A second pass, since a part may take or free one that comes later in the list.
    for (const Data& part : view.List("parts")) LinkPart(part);
  }

 private:
  Vec2 Local(const Data& point) const { return point.As<Vec2>() - origin; }
  const Sprite& Art(const std::string& name, const Data& source) const {
    return FindArt("cars/" + description.id + "/" + name, source);
  }

  /// A child that shows the named picture in the given box.
  SceneObject& AddPanel(const std::string& name, const Data& box, int order) {
    const Rect place = ReadBox(box);
    SceneObject& panel = AddPicture(root, Art(name, box), place.Center() - origin, place.Size(), order).Object();
    panel.SetName(name);
    return panel;
  }

  void AddBody() {
    // The object's origin already is the balance point, so the offset is zero.
    body.SetCenterOfMass({});
    body.SetAngularDrag(BodyAngularDrag);
    // Multiplied by the mass, the force means the same acceleration for each car's body: one of
    // mass 119 gets 1190. The masses of the wheels and parts are not counted in.
    root.Add<SteadyForce2D>().relativeForce = {0, -DownForce * body.Mass()};
    AddPanel("body", view["box"], paint_order::CarBody);

    std::vector<Vec2> hull;
    for (const Data& corner : view["hull"].Items()) hull.push_back(Local(corner));
    root.Add<Collider2D>(Shape2D::Polygon(std::move(hull)), bodywork);

    // A slippery runner between the wheels, which a hard bend of the run-up meets before the hull does.
    const float reach = view["wheels"]["front"].As<float>() - origin.x;
    // Level with the hubs. As the runner is half as thick as a wheel, its underside stays half a
    // wheel radius above the ground while the wheels are at rest.
    const float height = -BalanceHeight;
    root.Add<Collider2D>(Shape2D::Capsule({-reach, height}, {reach, height}, wheelRadius / 2),
                         std::make_shared<Surface2D>(Surface2D{.friction = 0}));
  }

  // The wheel is a body of its own under the root, joined to the car by the axle that is returned.
  // `x` is in the measure of the side view, not yet relative to `origin`.
  Axle2D& AddWheel(const std::string& name, float x) {
    // The height comes to -BalanceHeight for any wheel size: with a radius of 0.4 it is 0.4 - 0.65
    // = -0.25.
    const Vec2 hub = Vec2(x, wheelRadius) - origin;
    SceneObject& wheel =
        AddPicture(root, Art("wheel", view), hub, Vec2(2 * wheelRadius), paint_order::CarWheels).Object();
    wheel.SetName(name);
    auto& wheelBody = wheel.Add<Body2D>(WheelMass);
    wheel.Add<Collider2D>(Shape2D::Circle(wheelRadius), car.wheelMat);
    wheel.Add<WheelCollisions>();

    // Dust rises from under the wheel, however that is turned.
    SceneObject& upright = root.AddChild(name + " Dust");
    // The dust is a child of `upright` and not of the wheel, whose rotation would carry the
    // emitter round with it.
    auto& follower = upright.Add<Wheel2D>();
    follower.wheelColliderTrans = wheel.Trans();
    follower.staticSpriteTrans = upright.Trans();
    wheel.Add<WheelDust>().dust =
        upright.AddChild("Dust", {0, -wheelRadius, 0}).Add<ParticleSystem>(Dust(), paint_order::Exhaust);

    auto& axle = root.Add<Axle2D>(wheelBody, hub);
    axle.frequency = 2.8f;
    axle.travel = 0.4f * wheelRadius;
    // A smaller wheel covers less ground in a turn, so the ratio rises as the radius falls: half
    // the tuned radius doubles it. Without this, the size of the wheels would change the car's
    // speed.
    axle.gearRatio = TunedWheelRadius / wheelRadius * Lerp(1.f, description.speedMultiplier, ShareOfSpeedStat);
    return axle;
  }

  void AddDrive() {
    // Has to be set before the wheels are added, because AddWheel passes `wheelMat` to their
    // colliders. Both wheels share this one surface.
    car.wheelMat = std::make_shared<Surface2D>(Surface2D{.friction = 1, .bounciness = 0.1f});
    car.frontwheel = AddWheel("Front Wheel", view["wheels"]["front"].As<float>());
    car.backwheel = AddWheel("Rear Wheel", view["wheels"]["rear"].As<float>());
    car.powerOnRearWheels = car.powerOnFrontWheels = true;
    car.motorSpeedLerpSpeed = 1.5f;
    car.itsElectricCar = description.electric;
    car.itsAirplane = description.plane;
  }

  void AddExhaust() {
    const Vec3 pipe(Local(view["exhaust"]), 0);
    car.exhoustParticles = {
        root.AddChild("Exhaust", pipe).Add<ParticleSystem>(ExhaustSmoke(description.electric), paint_order::Exhaust)};

    constexpr Vec2 FlameSize{3.6f, 1.3f};
    // Trail and flame hang under one object, so that both can be switched together through
    // `boostObject`.
    SceneObject& boost = root.AddChild("Boost", pipe);
    boost.Add<ParticleSystem>(BoostTrail(), paint_order::Exhaust);
    // The picture is placed by its centre. Moved back by half its length, it spans from -3.6 to 0
    // and its front end meets the pipe.
    AddPicture(boost, FindArt("props/flame", view), {-FlameSize.x / 2, 0}, FlameSize, paint_order::Flame);
    car.boostObject = boost;
  }

  void AddBreakable(SceneObject& object, const Data& part) {
    // `origin` cancels out in the anchor: a mount at (1, 0.5) on a part centred at (0.8, 0.3) lies
    // at (0.2, 0.2) from the part's centre. There is one hinge for each mount.
    for (const Data& mount : part["mounts"].Items()) {
      object.Add<Hinge2D>(body, Local(mount) - Vec2(object.Trans().LocalPosition()));
    }
    auto& breakable = object.Add<Part2D>();
    breakable.brakeForce = part["strength"].As<float>();
    breakable.isObligatory = part.Get("obligatory", false);
    breakable.physicMaterialAfterJump = bodywork;
  }

  // The presence of `mounts` decides the kind of part. With them it is solid, hinged to the body
  // and carries Part2D; without them it is a trigger and carries Part2D_CPI. LinkPart has to ask
  // for the same kinds.
  void AddPart(const Data& part) {
    const bool onMounts = part.Has("mounts");
    SceneObject& object = AddPanel(part["name"].As<std::string>(), part["box"],
                                   onMounts ? paint_order::CarFittings : paint_order::CarPanels);
    object.SetLayer(layers::CarPart2D);
    object.Add<Body2D>(PartMass, !onMounts).SetAngularDrag(0.5f);
    object.Add<Collider2D>(Shape2D::Box(ReadBox(part["box"]).Size()),
                           onMounts ? Collider2D::Solid : Collider2D::Trigger);
    if (onMounts) {
      AddBreakable(object, part);
    } else {
      object.Add<Part2D_CPI>().detachMinMaxRandom = part["hits"].As<Vec2>();
    }
  }

  /// The component of the part of that name.
  template <class Kind>
  Kind& PartNamed(const Data& name) const {
    // Parts are found under the root by the name that AddPanel gave them. A missing child and a
    // child without the wanted component both end in Fail, which must not return, since the
    // pointer is followed right after it.
    const SceneObject* object = root.FindChild(name.As<std::string>());
    Kind* part = object ? object->Get<Kind>() : nullptr;
    if (!part) name.Fail("names no part of the right kind");
    return *part;
  }

  // `takes` looks up both ends as Part2D_CPI, so it is for parts without mounts. `frees` follows
  // the kind of the part that owns the list, and the part it names has to be of that same kind.
  void LinkPart(const Data& part) const {
    const Data own = part["name"];
    for (const Data& name : part.List("takes"))
      PartNamed<Part2D_CPI>(own).partConnected.push_back(PartNamed<Part2D_CPI>(name));
    for (const Data& name : part.List("frees")) {
      if (part.Has("mounts")) {
        // A freed part starts disabled and is entered with the part that holds it back, which has
        // it in its list to enable.
        PartNamed<Part2D>(name).enabledOnStart = false;
        PartNamed<Part2D>(own).partsToEnable.push_back(PartNamed<Part2D>(name));
      } else {
        PartNamed<Part2D_CPI>(own).partToEnabled.push_back(PartNamed<Part2D_CPI>(name));
      }
    }
  }

  SceneObject& root;
  const CarDescription& description;
  const Data view;
  const float wheelRadius;
  const Vec2 origin;
  Body2D& body;
  CarController& car;
  // Shared by the hull and, as their material after the jump, by the parts on mounts.
  const std::shared_ptr<Surface2D> bodywork =
      std::make_shared<Surface2D>(Surface2D{.friction = 0.5f, .bounciness = 0.12f});
};

}  // namespace

void RegisterCar2DTemplates() {
  for (const CarDescription& car : CarDescription::All()) {
    // The lambda keeps a reference into the roster, a static that is never rebuilt, so it still
    // holds whenever the template is put to use.
    Templates::Register(Car2DTemplateName(car.id), [&car](SceneObject& root) { CarAssembler(root, car).Assemble(); });
  }
}

}  // namespace content
