/*
 * Keeps still meshes as flat records with world matrices and boxes worked out once, then passes
 * those in view to the render queue at each submission.
 */
#include "content/levels/level3d/scenery_batch.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"

using namespace engine;

namespace content {

void SceneryList::Add(std::shared_ptr<const Mesh> mesh, const Pose& pose, float range, Color tint,
                      const Material* material) {
  const glm::mat3 turn = glm::mat3_cast(Euler(pose.angles));
  const Bounds& local = mesh->LocalBounds();
  Mat4 toWorld(1);
  Vec3 reach(0);
  for (int i = 0; i < 3; ++i) {
    toWorld[i] = Vec4(turn[i] * pose.scale[i], 0);
    // Adding the absolute share of each axis keeps the box around the turned mesh: a 2 m square
    // turned by 45 degrees needs a half-width of 1.41 m.
    reach += glm::abs(Vec3(toWorld[i])) * local.Extents()[i];
  }
  toWorld[3] = Vec4(pose.position, 1);
  const Bounds bounds = Bounds::Around(toWorld * Vec4(local.Center(), 1), 2.f * reach);
  items.push_back({std::move(mesh), material ? material : Material::Lit().get(), toWorld, bounds, tint, range});
}

Bounds SceneryBatch::WorldBounds() const {
  Bounds all;
  for (const SceneryList::Item& item : list->Items()) all.Encapsulate(item.bounds);
  return all;
}

void SceneryBatch::Submit(RenderQueue& queue) const {
  const Vec3 shift = followsCamera ? queue.Eye() : Vec3(0);
  for (const SceneryList::Item& item : list->Items()) {
    // Box and matrix must shift alike, or the test for visibility would look where nothing is
    // drawn.
    const Bounds bounds{item.bounds.min + shift, item.bounds.max + shift};
    if (!queue.Sees(bounds, item.range)) continue;
    Mat4 toWorld = item.toWorld;
    toWorld[3] += Vec4(shift, 0);
    queue.AddMesh(*this, *item.mesh, 0, *item.material, toWorld, item.tint, bounds.Center());
  }
}

}  // namespace content
