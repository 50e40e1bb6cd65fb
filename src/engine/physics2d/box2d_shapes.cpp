/*
 * Breaks a collider's outline into convex Box2D shapes and hands them one at a time to the
 * visitor. The points are first carried into the frame's space and checked for reach, then go to
 * the builder for their kind. The shapes are locals of those builders, so a visitor must copy what
 * it wants to keep.
 */
#include "engine/physics2d/box2d_shapes.h"

#include <algorithm>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/convex_pieces.h"

namespace engine {
namespace {

using Visitor = std::function<void(const b2Shape&)>;

constexpr float SmallestSize = 2 * b2_linearSlop;

// Climbs from the collider's object to the frame, which must be that object or lie above it. Of
// the frame itself only the world scale is applied, since the Box2D body holds its place and turn:
// at scale 2, an unscaled child at x = 3 puts its point (1, 0) at (8, 0).
Vec2 ToFrame(Vec2 local, const SceneObject& from, const SceneObject& frame) {
  Vec3 point(local, 0);
  for (const SceneObject* object = &from; object != &frame; object = object->Parent()) {
    const Transform& step = object->Trans();
    point = step.LocalPosition() + step.LocalRotation() * (step.LocalScale() * point);
  }
  return point * frame.Trans().WorldScale();
}

void VisitCircle(Vec2 center, float radius, const Visitor& visit) {
  if (radius < SmallestSize) return;
  b2CircleShape circle;
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  visit(circle);
}

void VisitPolygon(std::vector<Vec2> corners, const Visitor& visit) {
  for (const std::vector<Vec2>& piece : ConvexPieces(std::move(corners), b2_maxPolygonVertices)) {
    b2Vec2 points[b2_maxPolygonVertices];
    float span = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
      points[i] = ToBox2D(piece[i]);
      span = std::max(span, Distance(piece[0], piece[i]));
    }
    // A polygon without area cannot be built, so a piece is dropped when it covers no more than a
    // strip of its span's length and SmallestSize's width.
    if (SignedArea(piece) <= span * SmallestSize) continue;
    b2PolygonShape polygon;
    polygon.Set(points, static_cast<int>(piece.size()));
    visit(polygon);
  }
}

void VisitCapsule(Vec2 from, Vec2 to, float radius, const Visitor& visit) {
  const Vec2 along = Normalized(to - from);
  const Vec2 across = Vec2(-along.y, along.x) * radius;
  VisitCircle(from, radius, visit);
  VisitCircle(to, radius, visit);
  VisitPolygon({from - across, to - across, to + across, from + across}, visit);
}

// Each segment knows its neighbours, so that nothing catches on the seams. Box2D's edges are solid from their right.
void VisitEdge(std::vector<Vec2> points, const Visitor& visit) {
  points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < SmallestSize; }),
               points.end());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = points[i], to = points[i + 1];
    // A missing neighbour is made up by going straight on: before the segment (0, 0) to (1, 0)
    // comes (-1, 0).
    const Vec2 before = i > 0 ? points[i - 1] : 2.f * from - to;
    const Vec2 after = i + 2 < points.size() ? points[i + 2] : 2.f * to - from;
    b2EdgeShape edge;
    // Handed over backwards, which makes the left of the drawn line the solid side.
    edge.SetOneSided(ToBox2D(after), ToBox2D(to), ToBox2D(from), ToBox2D(before));
    visit(edge);
  }
}

}  // namespace

void ForEachShape(const Collider2D& collider, const SceneObject& frame, const Visitor& visit) {
  const Shape2D& shape = collider.Shape();
  std::vector<Vec2> points = shape.points;
  for (Vec2& point : points) point = ToFrame(point, collider.Object(), frame);
  // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (2, -3)
  // gives 1.5.
  const Vec2 scale = glm::abs(collider.Trans().WorldScale());
  const float radius = shape.radius * std::max(scale.x, scale.y);
  // One point that is out of reach or not a number drops the whole collider.
  if (!std::ranges::all_of(points, IsWithinReach) || !IsWithinReach({radius, 0})) return;

  switch (shape.kind) {
    case Shape2D::Kind::Circle:
      return VisitCircle(points.at(0), radius, visit);
    case Shape2D::Kind::Capsule:
      return VisitCapsule(points.at(0), points.at(1), radius, visit);
    case Shape2D::Kind::Polygon:
      return VisitPolygon(std::move(points), visit);
    case Shape2D::Kind::Edge:
      return VisitEdge(std::move(points), visit);
  }
}

}  // namespace engine
