/*
 * Turns columns of points along z into strips of triangles, and answers questions about height and
 * slope from those same triangles, so that whatever is placed by them meets the collision mesh
 * exactly. The columns stay sorted by x and the triangles of a strip by z, which the binary
 * searches in TriangleAt rely on.
 */
#include "content/levels/level3d/terrain.h"

#include "engine/math/random.h"
#include "engine/math/scalars.h"
#include "engine/physics3d/collision_mesh.h"

using namespace engine;

namespace content {
namespace {

constexpr float FinestStep = 10, CoarsestStep = 320;

// Both coordinates go into one seed, so a lattice point gives the same value whenever it is asked
// for.
float Lattice(int x, int y) {
  return RandomStream((uint64_t{static_cast<uint32_t>(x)} << 32) + static_cast<uint32_t>(y)).Range(-1.f, 1.f);
}

/// Joins two lines of points, always advancing along the one that is behind.
std::vector<Terrain::Triangle> Zip(const std::vector<Vec3>& left, const std::vector<Vec3>& right) {
  std::vector<Terrain::Triangle> triangles;
  for (size_t l = 0, r = 0; l + 1 < left.size() || r + 1 < right.size();) {
    // Comparing the sums of the ends compares the midpoints of the next two edges. Once one line
    // is used up, the other supplies the rest.
    const bool onLeft =
        r + 1 == right.size() || (l + 1 < left.size() && left[l].z + left[l + 1].z <= right[r].z + right[r + 1].z);
    triangles.push_back({left[l], onLeft ? left[l + 1] : right[r + 1], right[r]});
    ++(onLeft ? l : r);
  }
  return triangles;
}

}  // namespace

float Noise(Vec2 point) {
  const int x = FloorToInt(point.x), y = FloorToInt(point.y);
  const auto row = [&](int at) { return SmoothStep(Lattice(x, at), Lattice(x + 1, at), point.x - x); };
  return SmoothStep(row(y), row(y + 1), point.y - y);
}

Terrain::Terrain(const Data& ground) : floor(Profile::Read(ground["points"])) {
  for (const Data& item : ground["section"].Items()) {
    const auto values = item.As<Vec3>();
    const float gap = values.x - (columns.empty() ? 0 : columns.back().x);
    if (gap <= 0) item.Fail("must lie further out than the column before it");
    // A column of the flat floor keeps the finest step, so that road markings lie on it exactly.
    const float wanted = values.y == 0 && values.z == 0 ? FinestStep : gap;
    // Rounds to 10 m times a power of two, so that coarse points line up with finer ones: a gap of
    // 30 m gives 40 m.
    const float step = FinestStep * std::exp2(std::round(std::log2(std::max(wanted / FinestStep, 1.f))));
    columns.push_back({values.x, values.y, values.z, std::min(step, CoarsestStep)});
  }
  if (columns.empty()) ground["section"].Fail("needs at least one column");
  // Loops over a copy because the list grows. Inserting in front reverses the order: 5, 20 becomes
  // -20, -5, 5, 20.
  for (Column mirrored : std::vector(columns)) {
    mirrored.x = -mirrored.x;
    columns.insert(columns.begin(), mirrored);
  }
  for (size_t i = 0; i + 1 < columns.size(); ++i) strips.push_back(Zip(PointsOf(columns[i]), PointsOf(columns[i + 1])));
}

std::vector<Vec3> Terrain::PointsOf(const Column& column) const {
  std::vector<Vec3> points;
  const auto add = [&](float z) {
    const Vec2 place(column.x, z);
    const float bumps = 0.7f * Noise(place / (2.7f * column.step)) + 0.5f * Noise(place / column.step + 31.f);
    points.push_back({column.x, floor.HeightAt(z) + column.rise + column.roughness * bumps, z});
  };
  add(floor.Left());
  // Starts at the first multiple of the step beyond the left end: from -25 with a step of 10, that
  // is -20. Both ends are added apart, so all columns end together.
  for (float z = (std::floor(floor.Left() / column.step) + 1) * column.step; z < floor.Right(); z += column.step)
    add(z);
  add(floor.Right());
  return points;
}

const Terrain::Triangle& Terrain::TriangleAt(float x, float z) const {
  const size_t after = std::ranges::upper_bound(columns, x, {}, &Column::x) - columns.begin();
  const size_t right = Clamp<size_t>(after, 1, columns.size() - 1);
  const float across = InverseLerp(columns[right - 1].x, columns[right].x, x);
  // Each triangle begins at the edge from its first corner to its last.
  const std::vector<Triangle>& strip = strips[right - 1];
  // Finds the first triangle that begins beyond z at this x; the one before it holds the point.
  const auto next =
      std::ranges::upper_bound(strip, z, {}, [&](const Triangle& t) { return Lerp(t[0].z, t[2].z, across); });
  return next == strip.begin() ? *next : next[-1];
}

Vec3 Terrain::NormalOf(const Triangle& t) { return Normalized(Cross(t[1] - t[0], t[2] - t[0])); }

Vec3 Terrain::NormalAt(float x, float z) const { return NormalOf(TriangleAt(x, z)); }

float Terrain::HeightAt(float x, float z) const {
  const Triangle& triangle = TriangleAt(x, z);
  const Vec3 normal = NormalOf(triangle), corner = triangle[0];
  // Solves the triangle's plane for y, which needs a triangle that is not upright.
  return corner.y - (normal.x * (x - corner.x) + normal.z * (z - corner.z)) / normal.y;
}

std::shared_ptr<const CollisionMesh> Terrain::BuildCollisionMesh() const {
  std::vector<Vec3> points;
  for (const auto& strip : strips) {
    for (const Triangle& triangle : strip) points.insert(points.end(), triangle.begin(), triangle.end());
  }
  std::vector<uint32_t> indices(points.size());
  for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
  return std::make_shared<CollisionMesh>(std::move(points), std::move(indices));
}

}  // namespace content
