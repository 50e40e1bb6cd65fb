#include "content/levels/level3d/level_3d.h"

#include "content/levels/level3d/car_start.h"
#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/layers_3d.h"
#include "content/levels/level3d/paper_confetti.h"
#include "content/levels/level3d/props_3d.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/environment.h"
#include "game/driving/effects/particles_manager.h"
#include "game/driving/effects/show_particle_trigger.h"
#include "game/driving/triggers/collider_trigger_event.h"
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/driving/triggers/jump_trigger.h"
#include "game/driving/triggers/set_parameters_trigger.h"
#include "game/driving/triggers/trigger_reset.h"
#include "game/flow/feedback/sfx_manager.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

/// Further than any car gets sideways, up or down, in metres.
constexpr float Everywhere = 5000;
/// From the middle of a car to the tip of its feeler, roughly. A line that is crossed is this far beyond its mark.
constexpr float NoseLength = 2.5f;
constexpr float FallDepth = 45, EndMargin = 40;

/// What holds for as long as the level is loaded.
class LevelRules : public Component {
 public:
  explicit LevelRules(float gravity) : gravity(gravity) {}

 private:
  void OnEnable() override {
    Physics3D::SetGravity({0, gravity, 0});
    FinishFlag2D::ReachedStars = 0;
  }
  void OnDisable() override { Physics3D::SetGravity(Physics3D::DefaultGravity); }

  float gravity;
};

Bounds Between(float fromZ, float toZ) { return {{-Everywhere, -Everywhere, fromZ}, {Everywhere, Everywhere, toZ}}; }

void AddLandscape(const Level3D& site) {
  const Landscape& land = *site.land;
  site.root.Add<Environment>().lighting = land.lighting;
  site.root.AddChild("Scenery").Add<SceneryBatch>(land.scenery);
  site.root.AddChild("Backdrop").Add<SceneryBatch>(land.backdrop).followsCamera = true;
  site.root.AddChild("Ground").Add<MeshCollider3D>(land.groundShape);
  site.root.AddChild("Track").Add<MeshCollider3D>(land.trackShape);
}

void AddStart(const Level3D& site, float z) {
  const Track3D& track = site.land->track;
  SceneObject& start = site.root.AddChild("Start", track.PointAt(z));
  start.Trans().SetLocalEulerAngles(track.AnglesAt(z));
  start.Add<CarStart>();
  // The car waits inside this one, and enters it anew when the run's start turns its hull into triggers.
  site.AddZone("Parameters", Bounds::Around(track.PointAt(z), Vec3(8))).Add<SetParametersTrigger>();
}

void AddStreamers(const Level3D& site) {
  // Well before the lip: the launch makes the hull solid, and it would enter this zone again if it were still in it.
  constexpr float Lead = 22;
  const Track3D& track = site.land->track;
  const float z = track.Lip().z - Lead;
  SceneObject& zone = site.AddZone("Before Ramp", Between(z - 1, z));
  zone.Add<ShowParticleTrigger>();
  auto& manager = zone.Add<ParticlesManager>();
  for (const float side : {-1.f, 1.f}) {
    SceneObject& cannon =
        site.root.AddChild("Streamers", track.Lip() + Vec3(side * (track.width / 2 + 0.4f), 0.5f, -0.5f));
    ParticleSettings streamers = PaperConfetti();
    streamers.duration = 1.2f;
    streamers.rate = 70;
    streamers.burst = 25;
    streamers.direction = {side * 0.15f, 1, 0.35f};
    streamers.spread = 14;
    streamers.lifetime = {1.2f, 2};
    streamers.speed = {16, 34};
    manager.rampParticles.push_back(cannon.Add<ParticleSystem>(streamers));
  }
}

/// The first gate is the finish, and each is worth a star. They reach to the sky, so flying over one counts.
void AddGates(const Level3D& site, const Data& list) {
  const auto gates = list.AsList<float>();
  if (gates.size() != 3 || !std::ranges::is_sorted(gates)) list.Fail("needs three distances in rising order");
  for (int stars = 1; const float z : gates) {
    auto& gate = site.AddZone("Gate", Between(z + NoseLength, z + NoseLength + 1)).Add<ColliderTriggerEvent>();
    gate.TriggerEnterEvent.Add(&gate, [stars] {
      FinishFlag2D::ReachedStars = std::max(FinishFlag2D::ReachedStars, stars);
      SfxManager::Instance()->PlaySound(ClipType::pickupCoin, 1, 0.85f + 0.15f * stars);
    });
    ++stars;
  }
  const float line = gates.front() + NoseLength;
  auto& finish =
      site.AddZone("Finish", Between(line, site.land->terrain.Floor().Right() + Everywhere)).Add<FinishTrigger>();
  finish.ignoreExitTrigger = true;
  const Vec3 beyondLine(0, site.land->terrain.HeightAt(0, line + 10) + 2, line + 10);
  finish.overrideEndPosition = finish.endPosTrans = site.root.AddChild("Finish Point", beyondLine).Trans();
}

/// A car that falls off the ground or flies past its end stops there.
void AddLimits(const Level3D& site) {
  const Profile& floor = site.land->terrain.Floor();
  Bounds below = Between(floor.Left() - Everywhere, floor.Right());
  below.max.y = floor.Lowest() - FallDepth;
  site.AddZone("Abyss", below).Add<TriggerReset>();
  site.AddZone("World's End", Between(floor.Right() - EndMargin, floor.Right() + Everywhere)).Add<TriggerReset>();
}

}  // namespace

SceneObject& Level3D::AddZone(std::string name, const Bounds& box) const {
  SceneObject& zone = root.AddChild(std::move(name), box.Center());
  zone.SetLayer(layers::Zone);
  zone.Add<BoxCollider3D>().SetTrigger(true);
  zone.Trans().SetLocalScale(box.Size());
  return zone;
}

Level3D BuildLevel3D(const std::string& file, const Data& level) {
  auto land = Landscape::Of(file, level);
  Level3D site{SceneObject::Create("Level"), std::move(land)};
  site.root.Add<LevelRules>(level.Get("gravity", Physics3D::DefaultGravity.y));
  AddLandscape(site);
  AddStart(site, level["start"].As<float>());
  const float lip = site.land->track.Lip().z;
  site.jumpTrigger = &site.AddZone("Jump", Between(lip + NoseLength / 2, lip + NoseLength / 2 + 1));
  site.jumpTrigger->Add<JumpTrigger>();
  if (level["track"].Has("ramp")) AddStreamers(site);
  if (level.Has("gates")) AddGates(site, level["gates"]);
  AddLimits(site);
  for (const Data& water : level.List("water")) AddWater(site, water);
  AddProps(site, level.List("props"));
  return site;
}

}  // namespace content
