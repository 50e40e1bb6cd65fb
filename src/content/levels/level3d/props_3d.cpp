/*
 * Builds a level's props as scene objects from data entries. AddProps looks up an entry's kind in
 * a table of builders, finds its places and calls the builder for each place with a Job, which
 * bundles the entry, the place, the site and the entry's random stream. The builders share Job's
 * helpers: an unscaled object at the place carries the colliders and behaviour, and a scaled child
 * carries the mesh. AddShards fills a shattering obstacle's box with pieces ahead of the hit.
 */
#include "content/levels/level3d/props_3d.h"

#include <map>

#include "content/cars/collision_hulls.h"
#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/layers_3d.h"
#include "content/levels/level3d/placement.h"
#include "content/models/outlines.h"
#include "content/models/palette.h"
#include "content/models/prop_models.h"
#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/props/kinematic_rigid.h"
#include "game/driving/props3d/affect_on_kinematic_rigids.h"
#include "game/driving/props3d/animation_player.h"
#include "game/driving/props3d/arena_flashes.h"
#include "game/driving/props3d/asteroida.h"
#include "game/driving/props3d/disable_on_wide_vehicles.h"
#include "game/driving/props3d/level_shatter_obstacle.h"
#include "game/driving/props3d/plane_anim.h"
#include "game/driving/props3d/sheep.h"
#include "game/driving/props3d/traffic_car.h"
#include "game/driving/props3d/traffic_collision_trigger.h"
#include "game/driving/props3d/wall_controller.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

using MeshPtr = std::shared_ptr<const Mesh>;
using Channel = AnimationClip::Channel;

/// A waiting prop that touches something passes through it ever after, so its collider keeps this far from all.
constexpr float Clearance = 0.06f;
// Metres of view for each metre of half-diagonal: a 2 m cube, with 1.73, is drawn up to 156 m
// away.
constexpr float RangePerSize = 90;

/// One place of one entry.
struct Job {
  /// An object at the place, turned but not scaled.
  SceneObject& NewObject(std::string name) const {
    SceneObject& object = site.root.AddChild(std::move(name), place.pose.position);
    object.SetLayer(layers::Prop);
    object.Trans().SetLocalEulerAngles(place.pose.angles);
    return object;
  }
  const MeshPtr& Model() const {
    if (!place.mesh) entry.Fail("needs a model");
    return place.mesh;
  }
  Vec3 Scale() const { return place.pose.scale; }
  // Scaled here because the colliders sit on the unscaled object. The scale must be positive, or
  // least and most would change places.
  Bounds Box() const { return {Model()->LocalBounds().min * Scale(), Model()->LocalBounds().max * Scale()}; }

  /// Shows the mesh on a child named "Model".
  MeshRenderer& Show(SceneObject& object, MeshPtr mesh) const {
    // The clips of Hop, Sway and AddPlane find their target by this name, so it must change in all
    // of them together.
    SceneObject& model = object.AddChild("Model");
    model.Trans().SetLocalScale(Scale());
    auto& renderer = model.Add<MeshRenderer>(std::move(mesh));
    renderer.tint = entry.Get("tint", colors::White);
    renderer.maxDistance = entry.Get("range", std::min(RangePerSize * Length(Box().Extents()), 300.f));
    return renderer;
  }

  /// Gives the object the model, a box round it and a body.
  Rigidbody3D& Embody(SceneObject& object, MeshPtr mesh, float usualMass) const {
    Show(object, std::move(mesh));
    Bounds box = Box();
    box.min.y = std::max(box.min.y, 0.f);
    // The clearance comes off either side, so 1 m leaves 0.88 m. Each side of the box must
    // therefore be longer than 0.12 m.
    object.Add<BoxCollider3D>(box.Size() - 2 * Clearance, box.Center()).SetMaterial({{.bounciness = 0.4f}});
    auto& body = object.Add<Rigidbody3D>(entry.Get("mass", usualMass));
    body.drag = 0.35f;
    body.angularDrag = 0.4f;
    return body;
  }

  // The job refers to things that may be gone after the builder's call, so a handler that runs
  // later must not capture it.
  const Level3D& site;
  const Data& entry;
  const Placement& place;
  RandomStream& dice;
};

/// Calls `build` with each object of a pile that has the entry's "rows" from the bottom up.
void ForEachInPile(const Job& job, SceneObject& pile, const std::function<void(SceneObject&)>& build) {
  const Vec3 size = job.Box().Size();
  const auto rows = job.entry.Has("rows") ? job.entry["rows"].AsList<int>() : std::vector{1};
  const float spacing = job.entry.Get("spacing", size.x);
  for (size_t row = 0; row < rows.size(); ++row) {
    for (int i = 0; i < rows[row]; ++i) {
      // Rows are centred, and each is lifted by the model's height above its origin. With a
      // spacing of 1, rows of 3 and 2 stand at -1, 0, 1 and then at -0.5, 0.5.
      build(pile.AddChild("Piece", {(i - (rows[row] - 1) / 2.f) * spacing, row * job.Box().max.y, 0}));
    }
  }
}

/// Turns a shove along the ground into a spinning flight.
void PopUp(Rigidbody3D& body) {
  // Draws from the shared Random, as the entry's dice no longer exist when a prop is hit. At a
  // speed of 10, x changes by up to 2 and the upward speed becomes 3 to 5. The old vertical speed
  // is replaced but still counts towards the kick.
  const Vec3 velocity = body.Velocity();
  const float speed = Length(velocity);
  body.SetVelocity(
      {velocity.x + Random::Range(-0.2f, 0.2f) * speed, 2 + Random::Range(0.1f, 0.3f) * speed, velocity.z});
  body.AddTorque(Random::InsideUnitSphere() * 6.f, ForceMode::VelocityChange);
}

void AddLoose(const Job& job) {
  std::vector<Ref<KinematicRigid>> pieces;
  ForEachInPile(job, job.NewObject("Loose Props"), [&](SceneObject& piece) {
    job.Embody(piece, job.Model(), 12).SetKinematic(true);
    pieces.push_back(piece.Add<KinematicRigid>());
    pieces.back()->playSoundDelay = {0, 0.06f};
    pieces.back()->TriggerEnterEvent.Add(&piece, [&body = *piece.Get<Rigidbody3D>()] { PopUp(body); });
  });
  // What stands on something falls with it.
  if (job.entry.List("rows").size() < 2) return;
  // Linked after the whole pile is built, since each piece gets the full list, itself included.
  for (const auto& piece : pieces) piece->relatedKinematics = pieces;
}

void AddWall(const Job& job) {
  // The trigger reaches further than a car gets in one step, so that it never meets the blocks while they are fixed.
  constexpr float Reach = 5;
  SceneObject& wall = job.NewObject("Wall");
  Bounds bounds;
  int count = job.dice.Range(0, 8);
  ForEachInPile(job, wall, [&](SceneObject& block) {
    // Shows the next variant but takes the collider from the place's own model, so the variants
    // must be about the same size.
    job.Embody(block, ReadModel(job.entry["model"], count++), 20).SetKinematic(true);
    block.Add<TrafficCollisionTrigger>();
    bounds.Encapsulate(block.Trans().LocalPosition() + job.Box().min);
    bounds.Encapsulate(block.Trans().LocalPosition() + job.Box().max);
  });
  // Half of the extra goes to either side: a wall of 4 by 2 by 1 m gets a trigger of 5 by 7 by 11
  // m, which reaches 5 m before and behind it.
  wall.Add<BoxCollider3D>(bounds.Size() + Vec3(1, Reach, 2 * Reach), bounds.Center()).SetTrigger(true);
  wall.Add<WallController>();
}

void AddShattering(const Job& job) {
  SceneObject& object = job.NewObject("Shattering Obstacle");
  const Bounds box = job.Box();
  object.Add<BoxCollider3D>(box.Size() + Vec3(0, 0, 2), box.Center()).SetTrigger(true);
  auto& obstacle = object.Add<LevelShatterObstacle>();
  obstacle.clipsOnTrigger = {ClipType::szlabanCrack, ClipType::hit2};
  obstacle.clipsSoundRandom = {0.7f, 1};
  obstacle.wholeObject = job.Show(object, job.Model()).Object();
  obstacle.shatterParent = object.AddChild("Shards");
  obstacle.shatterParent->SetActive(false);
  AddShards(*obstacle.shatterParent, box, job.entry["pieces"].As<Vec3>(), job.entry["colors"].AsList<Color>());
  obstacle.OnTriggered.Add(&obstacle, [&shards = *obstacle.shatterParent] {
    for (Rigidbody3D* shard : shards.GetAllInChildren<Rigidbody3D>()) {
      // Must come before PopUp, which scales its kick by the speed it finds. At 20 m/s a shard
      // first gets 8 to 18 m/s.
      shard->SetVelocity(RearWheelDrive::Velocity() * Random::Range(0.4f, 0.9f));
      PopUp(*shard);
    }
  });
}

AnimationClip Hop(std::string name, float height, float seconds, int times) {
  AnimationClip::Track track{"Model", Channel::Position, {{0, {}}}};
  for (int i = 0; i < times; ++i) {
    track.keys.insert(track.keys.end(), {{(i + 0.5f) * seconds, {0, height, 0}}, {(i + 1) * seconds, {}}});
  }
  return {std::move(name), {track}};
}

AnimationClip Sway(std::string name, Vec3 angles, float seconds) {
  return {std::move(name),
          {{"Model", Channel::Rotation, {{0, {}}, {seconds / 4, angles}, {seconds * 3 / 4, -angles}, {seconds, {}}}}}};
}

template <class Figure>
Figure& AddFigure(const Job& job, float mass, std::vector<AnimationClip> clips) {
  SceneObject& object = job.NewObject("Figure");
  job.Embody(object, job.Model(), mass).SetKinematic(true);
  auto& animation = object.Add<Animation>();
  for (AnimationClip& clip : clips) animation.AddClip(std::move(clip));
  auto& figure = object.Add<Figure>();
  figure.animationsNames = animation.ClipNames();
  return figure;
}

void AddSheep(const Job& job) {
  AddFigure<Sheep>(job, 25, {Sway("Look", {0, 25, 0}, 3), Sway("Graze", {9, 0, 0}, 1.8f), Hop("Hop", 0.45f, 0.4f, 2)});
}

void AddSpectator(const Job& job) {
  auto& fan = AddFigure<AnimationPlayer>(job, 30, {Hop("Jump", 0.5f, 0.45f, 3), Sway("Wave", {0, 0, 12}, 1)});
  fan.doLoop = true;
  fan.velocityMultiplier = 0.7f;
}

/// It hovers on rails until it hits something, so it needs a level road.
void AddTraffic(const Job& job) {
  constexpr float FramesPerSecond = 60;
  SceneObject& object = job.NewObject("Traffic Car");
  Rigidbody3D& body = job.Embody(object, job.Model(), 600);
  body.drag = 0.8f;
  // Leaves z alone free, so the car must face along the z axis and needs no ground under it.
  body.SetConstraints(Rigidbody3D::FreezePositionX | Rigidbody3D::FreezePositionY | Rigidbody3D::FreezeRotation);
  object.Add<AffectOnKinematicRigids>();
  // Drag takes about speed * drag / 60 in each step, so pushing by as much holds that speed: 15
  // m/s needs 0.2 m/s a step. The drag must be set before this line, and the result depends on 60
  // steps a second.
  const Vec3 push = object.Trans().Forward() * body.drag / FramesPerSecond;
  const Vec2 speed = ReadRange(job.entry, "speed", 15);
  auto& traffic = object.Add<TrafficCar>();
  traffic.forceMode = ForceMode::VelocityChange;
  traffic.worldAccelerationStartValue = push * speed.x;
  traffic.worldAccelerationEndValue = push * speed.y;
  traffic.startWithGameplay = job.entry.Get("waits", true);
  traffic.collisionForceMultieplier = 9000;
}

/// Something fixed and solid, at which traffic stops.
void AddBlockade(const Job& job) {
  SceneObject& object = job.NewObject("Blockade");
  job.Show(object, job.Model());
  object.Add<BoxCollider3D>(job.Box().Size(), job.Box().Center());
  object.Add<TrafficCollisionTrigger>();
}

/// Two gates in one place: a tight one, and a roomy one for wide cars.
void AddTollGate(const Job& job) {
  const auto color = job.entry["color"].As<Color>();
  const auto addGate = [&](std::string_view sizeKey) -> SceneObject& {
    const auto size = job.entry[sizeKey].As<Vec2>();
    SceneObject& gate = job.NewObject("Toll Gate");
    gate.Add<MeshRenderer>(PropModels::Gate(size.x, size.y, 0, color));
    return gate;
  };
  SceneObject& wide = addGate("wide");
  addGate("narrow").Add<DisableOnWideVehicles>().toEnable = {wide};
}

/// Cameras flashing in a crowd that fills the entry's "box".
void AddFlashes(const Job& job) {
  // Made on first use and shared by all flashes. Three stars at right angles keep it from
  // vanishing when one is seen edge-on.
  static const MeshPtr glint = [] {
    MeshBuilder star;
    star.Extrude({}, outlines::Star(1), 0, colors::White);
    return MeshBuilder().Append(star).Append(star, {.angles{0, 90, 0}}).Append(star, {.angles{90, 0, 0}}).Build();
  }();
  SceneObject& group = job.NewObject("Flashes");
  const auto box = job.entry["box"].As<Vec3>();
  for (int i = job.entry.Get("lights", 6); i > 0; --i) {
    // One share sets both height and depth: 0.5 in a box 10 high and 20 deep gives 5 up and 10
    // back.
    const Vec3 share{job.dice.Range(-0.5f, 0.5f), job.dice.Value(), 0};
    // They rise with the seats, towards the back.
    SceneObject& flash = group.AddChild("Flash", box * Vec3(share.x, share.y, share.y));
    flash.Trans().SetLocalScale(job.Scale());
    flash.Add<MeshRenderer>(glint, Material::Additive());
  }
  group.Add<ArenaFlashes>();
}

void AddAsteroid(const Job& job) {
  SceneObject& object = job.NewObject("Asteroid");
  job.Show(object, job.Model()).maxDistance = 0;
  const Vec3 extents = job.Box().Extents();
  // The largest ball that fits in the box, centred on the object's origin: half-sides of 3, 2 and
  // 4 m give a radius of 2 m.
  object.Add<SphereCollider3D>(std::min({extents.x, extents.y, extents.z}));
  auto& body = object.Add<Rigidbody3D>(job.entry.Get("mass", 300.f));
  body.useGravity = false;
  body.angularDrag = 0;
  auto& spin = object.Add<Asteroida>();
  spin.maxTorque = job.entry.Get("spin", 1.f);
  spin.minTorque = -spin.maxTorque;
}

void AddPlane(const Job& job) {
  // It is hidden two thirds of the way along, so the path runs twice as far beyond the middle as before it.
  const float reach = job.entry.Get("reach", 170.f);
  SceneObject& object = job.NewObject("Plane");
  job.Show(object, job.Model()).maxDistance = 0;
  // By default it runs from -170 to 340 m at an even 102 m/s. Two thirds of the way is at 170 m,
  // as far past the place as it began before it.
  object.Add<Animation>().AddClip(
      {"Anim",
       {{"Model", Channel::Position, {{0, {0, 0, -reach}}, {5, {0, 20, 2 * reach}}}, AnimationClip::Easing::Linear}}});
  object.Add<PlaneAnim>();
}

const std::map<std::string, void (*)(const Job&)> Builders{
    {"asteroid", AddAsteroid}, {"blockade", AddBlockade},     {"flashes", AddFlashes}, {"loose", AddLoose},
    {"plane", AddPlane},       {"shattering", AddShattering}, {"sheep", AddSheep},     {"spectator", AddSpectator},
    {"tollGate", AddTollGate}, {"traffic", AddTraffic},       {"wall", AddWall}};

}  // namespace

void AddProps(const Level3D& site, const std::vector<Data>& entries) {
  // Numbered by entry, so a change within one entry leaves the dice of the others alone, while
  // inserting one shifts all that follow.
  uint64_t seed = 0;
  for (const Data& entry : entries) {
    const auto builder = Builders.find(entry["kind"].As<std::string>());
    if (builder == Builders.end()) entry["kind"].Fail("is not a known kind of prop");
    RandomStream dice(++seed);
    for (const Placement& place : ReadPlacements(entry, *site.land, dice)) builder->second({site, entry, place, dice});
  }
}

void AddShards(SceneObject& parent, const Bounds& box, Vec3 counts, const std::vector<Color>& colors) {
  static const MeshPtr wedge =
      MeshBuilder()
          .Extrude({}, {{-0.5f, -0.5f}, {-0.35f, 0.5f}, {0.5f, 0.3f}, {0.2f, -0.4f}}, 0.9f, colors::White)
          .Build();
  static const auto hull = hulls::Box(Bounds::Around({}, Vec3(0.8f)));
  // Fractions are cut off and each axis gets at least one, which keeps the division below from
  // meeting zero.
  const glm::ivec3 grid = glm::max(glm::ivec3(counts), 1);
  const Vec3 cell = box.Size() / Vec3(grid);
  for (int i = 0; i < grid.x * grid.y * grid.z; ++i) {
    // Counts along x first, then y, then z: in a grid of 3 by 2 by 2, number 7 is at (1, 0, 1).
    const Vec3 index(i % grid.x, i / grid.x % grid.y, i / (grid.x * grid.y));
    SceneObject& shard = parent.AddChild("Shard", box.min + cell * (index + 0.5f));
    shard.Trans().SetLocalScale(cell);
    // Half turns give four looks from one mesh without swapping the axes that the cell's size was
    // set for.
    shard.Trans().SetLocalEulerAngles({0, 180.f * (i % 2), 180.f * (i / 2 % 2)});
    if (!colors.empty()) shard.Add<MeshRenderer>(wedge, Material::Lit()).tint = colors[i % colors.size()];
    shard.Add<MeshCollider3D>(hull, true).SetTrigger(true);
    auto& body = shard.Add<Rigidbody3D>(4);
    body.SetKinematic(true);
    body.drag = body.angularDrag = 0.4f;
  }
}

}  // namespace content
