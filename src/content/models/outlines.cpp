/*
 * Makes and reworks closed 2D outlines, whose last point joins the first. Clockwise order, with y
 * up, is the shared convention: Rectangle, Circle and Star produce it, while Grown and Triangles
 * first pass their input through Clockwise because their signs depend on it. Rounded works with
 * either order and keeps it.
 */
#include "content/models/outlines.h"

#include <algorithm>

#include "engine/math/scalars.h"

namespace content::outlines {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A point with the one before and the one after it.
std::array<Vec2, 3> CornerAt(const Outline& outline, std::size_t i) {
  return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

// An ear is a corner that can be cut off: it turns clockwise or runs straight, and no other point
// lies in its triangle or on its edge. Points equal to a corner are passed over, or the corners
// would block themselves.
bool IsEar(const Outline& clockwise, std::size_t i) {
  const auto corner = CornerAt(clockwise, i);
  const auto isInside = [&](Vec2 point) {
    return std::ranges::find(corner, point) == corner.end() && Cross(corner[1] - corner[0], point - corner[0]) <= 0 &&
           Cross(corner[2] - corner[1], point - corner[1]) <= 0 && Cross(corner[0] - corner[2], point - corner[2]) <= 0;
  };
  return Cross(corner[1] - corner[0], corner[2] - corner[1]) <= 0 && std::ranges::none_of(clockwise, isInside);
}

}  // namespace

Outline Rectangle(Vec2 min, Vec2 max) { return {min, {min.x, max.y}, max, {max.x, min.y}}; }

Outline Circle(Vec2 centre, float radius, int sides) {
  Outline points;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * engine::Pi * i / sides;
    // Sine for x and cosine for y start the circle at the top and run it clockwise.
    points.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * radius);
  }
  return points;
}

Outline Star(float radius) {
  Outline points = Circle({}, radius, 10);
  for (std::size_t i = 1; i < points.size(); i += 2) points[i] *= 0.5f;
  return points;
}

Outline Clockwise(Outline outline) {
  // Sums to twice the signed area, which is positive for a counterclockwise outline.
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

Outline Rounded(const Outline& outline, float reach, int steps) {
  const auto towards = [reach](Vec2 from, Vec2 to) {
    // At most 0.45 of an edge goes to each of its ends, so two curves never meet: an edge of
    // length 1 keeps at least 0.1 straight.
    return engine::MoveTowards(from, to, std::min(reach, 0.45f * glm::distance(from, to)));
  };
  Outline points;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto [before, corner, after] = CornerAt(outline, i);
    for (int step = 0; step <= steps; ++step) {
      // Makes steps + 1 points per corner on a quadratic curve with the corner as its control
      // point, so steps must be at least 1. With 1 step the corner is simply cut.
      const float t = static_cast<float>(step) / steps;
      points.push_back(
          glm::mix(glm::mix(towards(corner, before), corner, t), glm::mix(corner, towards(corner, after), t), t));
    }
  }
  return points;
}

Outline Grown(const Outline& outline, float distance) {
  const Outline clockwise = Clockwise(outline);
  const auto outwards = [](Vec2 from, Vec2 to) { return engine::Normalized(Vec2(from.y - to.y, to.x - from.x)); };
  Outline points;
  for (std::size_t i = 0; i < clockwise.size(); ++i) {
    const auto [before, corner, after] = CornerAt(clockwise, i);
    const Vec2 first = outwards(before, corner), second = outwards(corner, after);
    // Moves the corner so that both edges shift by the full distance. At a right angle the dot
    // product is 0 and the corner moves by the distance along both normals.
    points.push_back(corner + (first + second) * (distance / (1 + glm::dot(first, second))));
  }
  return points;
}

std::vector<std::array<Vec2, 3>> Triangles(const Outline& outline) {
  Outline left = Clockwise(outline);
  std::vector<std::array<Vec2, 3>> triangles;
  while (left.size() >= 3) {
    // The search stops at the last corner and takes it unchecked, so each round removes a point
    // and the loop ends for any outline. An outline of n points, three or more, gives n - 2
    // triangles.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !IsEar(left, ear)) ++ear;
    triangles.push_back(CornerAt(left, ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

}  // namespace content::outlines
