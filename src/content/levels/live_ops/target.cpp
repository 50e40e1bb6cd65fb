#include "content/levels/live_ops/target.h"

#include "content/cars/collision_hulls.h"
#include "content/levels/level3d/layers_3d.h"
#include "content/levels/level3d/paper_confetti.h"
#include "content/models/outlines.h"
#include "content/models/palette.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/collision_mesh.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/layers.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/live_ops/live_ops_slow_motion_trigger.h"
#include "game/progression/live_ops/live_ops_target.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

constexpr float Thickness = 0.6f;
/// An upright target is turned by this many degrees, so that its face shows from the side too.
constexpr float Turn = -42;
/// Metres before the face at which the slow motion begins. A car comes down on a flat target at a shallow angle.
constexpr float SlowReach = 6, SlowReachFlat = 2;

/// One ring of the bullseye, whose radius is 1.
struct Ring {
  float inner, outer;
  int shards;
  Color color;
};
constexpr Ring Rings[] = {{0, 0.24f, 3, palette::Yellow},
                          {0.24f, 0.5f, 6, palette::Red},
                          {0.5f, 0.76f, 8, palette::White},
                          {0.76f, 1, 12, palette::Red}};

/// The shard that lies straight above the centre, around its own middle.
std::shared_ptr<const Mesh> ShardMesh(const Ring& ring, float radius) {
  constexpr int CornersOfCircle = 24;
  const int steps = CornersOfCircle / ring.shards;
  const auto corner = [&](int step, float share) {
    const float angle = (step - steps / 2.f) * 2 * Pi / CornersOfCircle;
    return radius * Vec2(std::sin(angle) * share, std::cos(angle) * share - (ring.inner + ring.outer) / 2);
  };
  Outline outline;
  for (int step = 0; step <= steps; ++step) outline.push_back(corner(step, ring.outer));
  for (int step = ring.inner > 0 ? steps : 0; step >= 0; --step) outline.push_back(corner(step, ring.inner));
  return MeshBuilder().Extrude({}, outline, Thickness, ring.color).Build();
}

void AddBullseye(SceneObject& shards, float radius) {
  for (const Ring& ring : Rings) {
    const auto mesh = ShardMesh(ring, radius);
    // Smaller than what is seen, so that neighbours do not overlap when they come loose.
    const auto hull = hulls::Box(Bounds::Around({}, mesh->LocalBounds().Size() * 0.55f));
    for (int i = 0; i < ring.shards; ++i) {
      const Quat turn = Euler(0, 0, 360.f * i / ring.shards);
      SceneObject& shard = shards.AddChild("Shard", turn * axis::Up * (radius * (ring.inner + ring.outer) / 2));
      shard.SetLayer(layers::Prop);
      // The mission pays its own reward, so a shard must not promise coins.
      shard.SetTag(std::string(tags::HitPointAdded));
      shard.Trans().SetLocalRotation(turn);
      shard.Add<MeshRenderer>(mesh);
      shard.Add<MeshCollider3D>(hull, true).SetTrigger(true);
      auto& body = shard.Add<Rigidbody3D>(6);
      body.SetKinematic(true);
      body.drag = body.angularDrag = 0.4f;
    }
  }
}

std::shared_ptr<const CollisionMesh> Disc(float radius, float front, float back) {
  std::vector<Vec3> points;
  for (const Vec2& corner : outlines::Circle({}, radius))
    points.insert(points.end(), {{corner, -front}, {corner, back}});
  return std::make_shared<CollisionMesh>(std::move(points));
}

/// The sound, the confetti and the shards' tumbling when the mission is won.
class Fanfare : public Component {
 public:
  Ref<SceneObject> shards;

 private:
  void OnStart() override { LiveOpsManager::Instance()->LevelWin.Add(this, &Fanfare::Play); }

  void Play() {
    SfxManager::Instance()->PlaySound(ClipType::szlabanCrack);
    Get<ParticleSystem>()->Play();
    // The run is over, so the car would never notice that the finger is lifted.
    if (RearWheelDrive* car = RearWheelDrive::Instance(); car->IsBoosting()) car->DisableBoost();
    for (Rigidbody3D* shard : shards->GetAllInChildren<Rigidbody3D>()) {
      // Never downwards, where a flat target's drum would stop it dead.
      Vec3 velocity = RearWheelDrive::Velocity() * Random::Range(0.6f, 1.1f) + Random::OnUnitSphere() * 5.f;
      velocity.y = std::abs(velocity.y);
      shard->SetVelocity(velocity);
      shard->SetAngularVelocity(Random::InsideUnitSphere() * 7.f);
    }
  }
};

void AddFanfare(SceneObject& object, SceneObject& shards) {
  object.Add<Fanfare>().shards = shards;
  ParticleSettings burst = PaperConfetti();
  burst.burst = 90;
  burst.direction = axis::Up;
  burst.spread = 110;
  burst.lifetime = {1.4f, 2.4f};
  burst.speed = {8, 24};
  object.Add<ParticleSystem>(burst);
}

/// A post, which the car passes through.
void AddPost(SceneObject& foot, float height) {
  foot.Add<MeshRenderer>(MeshBuilder()
                             .Cylinder({}, {0, height, 0}, 0.4f, palette::White)
                             .Cylinder({}, {0, 0.9f, 0}, 2, palette::Blue, 10, 1.4f)
                             .Build());
}

/// A solid drum, so that a target that lies on it can be reached only from above.
void AddDrum(SceneObject& foot, float height, float radius) {
  using namespace palette;
  const float rim = radius + 0.6f, waist = radius * 0.85f;
  foot.Add<MeshRenderer>(MeshBuilder()
                             .Lathe({},
                                    {{rim, 0, Blue},
                                     {rim, 0.7f, Blue},
                                     {waist, 1, White},
                                     {waist, height - 1.1f, Blue},
                                     {rim, height - 0.8f, Blue},
                                     {rim, height, Blue},
                                     {0, height, Blue}},
                                    16)
                             .Build());
  foot.Add<BoxCollider3D>(Vec3(2 * rim, height, 2 * rim), Vec3(0, height / 2, 0));
}

}  // namespace

void AddTarget(SceneObject& mission, const Data& target, const Landscape& land) {
  const auto z = target["z"].As<float>(), height = target["y"].As<float>(), radius = target["radius"].As<float>();
  const bool flat = target.Get("flat", false);
  SceneObject& foot = mission.AddChild("Stand", {0, land.terrain.HeightAt(0, z), z});
  flat ? AddDrum(foot, height - Thickness / 2, radius) : AddPost(foot, height - radius * 0.97f);

  SceneObject& centre = foot.AddChild("Target", {0, height, 0});
  SceneObject& shards = centre.AddChild("Shards");
  centre.Trans().SetLocalEulerAngles(flat ? Vec3(90, 0, 0) : Vec3(0, Turn, 0));
  AddBullseye(shards, radius);
  AddFanfare(foot.AddChild("Fanfare", {0, height, 0}), shards);

  centre.SetLayer(layers::Zone);
  centre.Add<MeshCollider3D>(Disc(radius, Thickness / 2, Thickness / 2), true).SetTrigger(true);
  centre.Add<LiveOpsTarget>().shatterParent = shards;

  SceneObject& slow = centre.AddChild("Slow Motion");
  slow.SetLayer(layers::Zone);
  slow.Add<MeshCollider3D>(Disc(radius + 0.5f, flat ? SlowReachFlat : SlowReach, 0), true).SetTrigger(true);
  slow.Add<LiveOpsSlowMotionTrigger>();
}

}  // namespace content
