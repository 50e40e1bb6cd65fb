/*
 * Derives Bullet's collision data from one set of points and indices, each kind on first use and
 * then kept. The hull gets its own copy of the corners, while the tree reads the mesh's vectors in
 * place, so those must not change once it is built.
 */
#include "engine/physics3d/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics3d/detail/conversions.h"

namespace engine {

// The shape points to the triangle array. Declared after it, the shape is destroyed first.
struct CollisionMesh::TreeData {
  btTriangleIndexVertexArray triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> points, std::vector<uint32_t> indices)
    : points(std::move(points)), indices(std::move(indices)) {}

CollisionMesh::~CollisionMesh() = default;

const std::vector<Vec3>& CollisionMesh::HullPoints() const {
  // An empty hull counts as not worked out yet; without points there is no front() to read.
  if (hullPoints.empty() && !points.empty()) {
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) hullPoints.push_back(physics3d::FromBullet(hull.vertices[i]));
  }
  return hullPoints;
}

btBvhTriangleMeshShape& CollisionMesh::Tree() const {
  if (!tree) {
    btIndexedMesh part;
    // An incomplete last triangle is dropped: 7 indices give 2 triangles.
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(points.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    tree = std::make_unique<TreeData>();
    tree->triangles.addIndexedMesh(part);
    tree->shape = std::make_unique<btBvhTriangleMeshShape>(&tree->triangles, true);
  }
  return *tree->shape;
}

}  // namespace engine
