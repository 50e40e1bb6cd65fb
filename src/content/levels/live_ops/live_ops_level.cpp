/*
 * Builds an ordinary 3D level, then adds the drawn ramp with its camera view and a tree of
 * variants, each with its missions of obstacles and a target. The level comes first, because the
 * ramp and the missions take its landscape and root. Variants and missions start inactive, and the
 * scene manager is given the parent of the variants.
 */
#include "content/levels/live_ops/live_ops_level.h"

#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/level_3d.h"
#include "content/levels/level3d/placement.h"
#include "content/levels/live_ops/drawing_view.h"
#include "content/levels/live_ops/drawn_ramp.h"
#include "content/levels/live_ops/target.h"
#include "engine/math/random.h"
#include "engine/physics3d/collision_mesh.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/live_ops/live_ops_obstacle.h"
#include "game/progression/live_ops/live_ops_scene_manager.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

/// Hides the model on its object while the car is past it and the camera, which trails, would look at its back.
class OutOfTheView : public Component {
  static constexpr float Lead = 6, Margin = 1;  // Metres.

  void OnLateFrame() override {
    const RearWheelDrive* car = RearWheelDrive::Instance();
    const Camera* camera = Camera::Main();
    if (!car || !camera) return;
    MeshRenderer& model = *Get<MeshRenderer>();
    const Vec3 eye = camera->Trans().Position(), corner = model.WorldBounds().max + Margin;
    // Shown again once the eye is a metre beyond the model's far side or above its top. For an
    // object at z 100 whose bounds end at 102, a car at 107 hides it while the eye is low and not
    // past 103.
    model.SetEnabled(car->Trans().Position().z < Trans().Position().z + Lead || eye.z > corner.z || eye.y > corner.y);
  }
};

/// Solid exactly where it is seen, so that a car passes through an opening.
void AddObstacle(SceneObject& mission, const Placement& place) {
  std::vector<Vec3> points;
  // The scale is baked into the collision points, because the obstacle's own transform gets only
  // position and angles. The model child gets the same scale below, so the two shapes match.
  for (const Vertex& vertex : place.mesh->Vertices()) points.push_back(vertex.position * place.pose.scale);

  SceneObject& obstacle = mission.AddChild("Obstacle", place.pose.position);
  obstacle.Trans().SetLocalEulerAngles(place.pose.angles);
  obstacle.Add<MeshCollider3D>(std::make_shared<CollisionMesh>(std::move(points), place.mesh->Indices()));
  obstacle.Add<LiveOpsObstacle>();
  SceneObject& model = obstacle.AddChild("Model");
  model.Trans().SetLocalScale(place.pose.scale);
  model.Add<MeshRenderer>(place.mesh);
  // Sits on the child, so hiding the model leaves the collider on the parent solid.
  model.Add<OutOfTheView>();
}

void AddMission(const Level3D& site, SceneObject& variant, const Data& data) {
  SceneObject& mission = variant.AddChild("Mission");
  mission.SetActive(false);
  // A fixed seed gives each mission the same dice on every load. Its entries share the stream in
  // order, so a change to one can shift the random placements of those after it, but not those of
  // another mission.
  RandomStream dice(1);
  for (const Data& entry : data.List("obstacles")) {
    if (!entry.Has("model")) entry.Fail("needs a model");
    for (const Placement& place : ReadPlacements(entry, *site.land, dice)) AddObstacle(mission, place);
  }
  AddTarget(mission, data["target"], *site.land);
}

void AddVariants(const Level3D& site, const Data& list) {
  if (list.Items().empty()) list.Fail("needs at least one variant");
  SceneObject& variants = site.root.AddChild("Variants");
  site.root.Add<LiveOpsSceneManager>().variantParent = variants;
  for (const Data& missions : list.Items()) {
    if (std::ssize(missions.Items()) != LiveOpsManager::missionsCount) missions.Fail("needs three missions");
    SceneObject& variant = variants.AddChild("Variant");
    variant.SetActive(false);
    for (const Data& mission : missions.Items()) AddMission(site, variant, mission);
  }
}

}  // namespace

void BuildLiveOpsLevel(const std::string& file, const Data& level) {
  const Level3D site = BuildLevel3D(file, level);
  // The view goes on the first piece, whose position it uses to place the camera.
  AddDrawnRamp(site).Add<DrawingView>();
  AddVariants(site, level["variants"]);
}

}  // namespace content
