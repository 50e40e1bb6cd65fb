/*
 * Cuts a simple polygon into triangles by clipping ears, then greedily joins neighbours again
 * while the result stays convex and within the corner limit. All the tests read a left bend as
 * outward, so the outline is first made counter-clockwise.
 */
#include "engine/physics2d/convex_pieces.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

/// Positive where the way from a over b to c bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

Vec2 Corner(const Outline& outline, size_t index) { return outline[index % outline.size()]; }

bool IsConvex(const Outline& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    if (Bend(outline[i], Corner(outline, i + 1), Corner(outline, i + 2)) < 0) return false;
  }
  return true;
}

/// Whether the triangle of the corner after `first` and its neighbours can be cut off.
bool IsEar(const Outline& outline, size_t first) {
  // Corners on a straight line pass as flat ears, so they do not block the cutting. Another corner
  // inside the triangle or on its rim forbids the cut, unless it has the same place as one of the
  // three.
  const Vec2 a = outline[first], b = Corner(outline, first + 1), c = Corner(outline, first + 2);
  return Bend(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
         });
}

std::vector<Outline> Triangles(Outline outline) {
  std::vector<Outline> triangles;
  for (size_t first = 0; outline.size() >= 3 && first < outline.size();) {
    if (!IsEar(outline, first)) {
      ++first;
      continue;
    }
    triangles.push_back({outline[first], Corner(outline, first + 1), Corner(outline, first + 2)});
    // Only the middle corner goes. The search then starts over, since its neighbours may have
    // become ears.
    outline.erase(outline.begin() + (first + 1) % outline.size());
    first = 0;
  }
  return triangles;
}

/// The two as one outline, if they share a side.
std::optional<Outline> Joined(const Outline& a, const Outline& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Two counter-clockwise pieces run along a shared side in opposite directions. A B C and A C
      // D meet where C to A faces A to C, and become A B C D.
      if (a[i] != Corner(b, j + 1) || Corner(a, i + 1) != b[j]) continue;
      Outline joined;
      for (size_t k = 1; k < a.size(); ++k) joined.push_back(Corner(a, i + k));
      for (size_t k = 1; k < b.size(); ++k) joined.push_back(Corner(b, j + k));
      return joined;
    }
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(const Outline& corners) {
  float twice = 0;
  // A fan from the first corner; the unit square gives 1 + 1, halved to 1.
  for (size_t i = 2; i < corners.size(); ++i) twice += Bend(corners[0], corners[i - 1], corners[i]);
  return twice / 2;
}

std::vector<Outline> ConvexPieces(Outline corners, size_t maxCorners) {
  if (corners.size() < 3) return {};
  if (SignedArea(corners) < 0) std::ranges::reverse(corners);
  if (corners.size() <= maxCorners && IsConvex(corners)) return {corners};

  std::vector<Outline> pieces = Triangles(std::move(corners));
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const std::optional<Outline> joined = Joined(pieces[i], pieces[j]);
      if (!joined || joined->size() > maxCorners || !IsConvex(*joined)) continue;
      pieces[i] = *joined;
      pieces.erase(pieces.begin() + j);
      // The grown piece may now fit one it was refused before, so all later pieces are tried
      // again.
      j = i;
    }
  }
  return pieces;
}

}  // namespace engine
