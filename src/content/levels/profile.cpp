/*
 * Turns a list of corners into a line of points, with arcs cut into short straight pieces, and
 * finds height and slope by searching that line by x. Reading insists that x grows from corner to
 * corner, because the search needs sorted points.
 */
#include "content/levels/profile.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/math/scalars.h"

using namespace engine;

namespace content {
namespace {

// An arc is cut into straight pieces that turn by at most this much, unless that makes them shorter than this.
constexpr float DegreesPerPiece = 1;
constexpr float ShortestPiece = 0.5f;

void AppendArc(std::vector<Vec2>& points, Vec2 corner, Vec2 next, float radius) {
  const Vec2 in = Normalized(corner - points.back()), out = Normalized(next - corner);
  const float turn = SignedAngle(in, out);
  const float tangent = std::tan(std::abs(turn) * DegToRad / 2);
  if (radius <= 0 || tangent < 1e-4f) return points.push_back(corner);

  // An arc starts this far before its corner, cut to the room on both sides. Radius 20 and a turn
  // of 30 degrees need 5.36; with only 4 free, the arc shrinks to a radius of about 14.9.
  const float reach = std::min({radius * tangent, Distance(points.back(), corner), Distance(corner, next)});
  const Vec2 start = corner - in * reach;
  const Vec2 toCenter = Vec2(-in.y, in.x) * (Sign(turn) * reach / tangent);
  // That uncut arc gets 22 pieces: the turn allows 30, but the length only 21.4, rounded up.
  const int pieces = std::max(CeilToInt(std::min(std::abs(turn) / DegreesPerPiece, 2 * reach / ShortestPiece)), 2);
  for (int i = 0; i <= pieces; ++i) {
    const Vec2 point = start + toCenter - Vec2(AngleAxis(turn * i / pieces, axis::Forward) * Vec3(toCenter, 0));
    // Drops near-duplicates, such as an arc's start where the previous arc ended.
    if (Distance(point, points.back()) > 0.05f) points.push_back(point);
  }
}

/// The index of the point that ends the piece over x.
size_t PieceAt(const std::vector<Vec2>& points, float x) {
  // A point's own x belongs to the piece on its right. The clamp gives the end pieces to any x
  // outside the line.
  const size_t after = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; }) - points.begin();
  return Clamp<size_t>(after, 1, points.size() - 1);
}

}  // namespace

Profile Profile::Read(const Data& list) {
  std::vector<Vec3> corners;
  for (const Data& corner : list.Items()) {
    corners.push_back(corner.Items().size() == 3 ? corner.As<Vec3>() : Vec3(corner.As<Vec2>(), 0));
    if (corners.size() > 1 && corners.back().x <= corners.end()[-2].x)
      corner.Fail("must lie right of the point before it");
  }
  if (corners.size() < 2) list.Fail("needs at least two points");

  Profile profile{{corners.front()}};
  // The third number of a corner is its radius; those of the first and last corners are not used.
  for (size_t i = 1; i + 1 < corners.size(); ++i) AppendArc(profile.points, corners[i], corners[i + 1], corners[i].z);
  profile.points.push_back(corners.back());
  return profile;
}

float Profile::Lowest() const {
  return std::ranges::min(points, {}, [](Vec2 point) { return point.y; }).y;
}

float Profile::HeightAt(float x) const {
  const size_t end = PieceAt(points, x);
  return Lerp(points[end - 1].y, points[end].y, InverseLerp(points[end - 1].x, points[end].x, x));
}

float Profile::SlopeAt(float x) const {
  const size_t end = PieceAt(points, x);
  return SignedAngle(Vec2(1, 0), points[end] - points[end - 1]);
}

}  // namespace content
