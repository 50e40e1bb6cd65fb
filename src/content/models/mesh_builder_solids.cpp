/*
 * Builds solids by joining loops of points with quads. Helpers lay flat outlines out in space,
 * split ball faces and trace characters as pen strokes; Box, Cylinder, Lathe and Extrude then get
 * their walls from Loft. A solid is first made round its own origin and posed last: the size of
 * faceStarts is noted beforehand and handed to Place, so that faces already in the builder stay
 * put. Winding decides which way a face looks, so loops go in clockwise with the lower one first,
 * and the bottom is reversed.
 */
#include <algorithm>
#include <map>

#include "content/models/mesh_builder.h"
#include "content/models/outlines.h"
#include "engine/math/math.h"

namespace content {
namespace {

using Loop = std::vector<Vec3>;

/// The outline laid flat at that height; it runs clockwise from above if it did on paper.
Loop Level(const Outline& outline, float y) {
  Loop loop;
  for (const Vec2& point : outline) loop.push_back({point.x, y, point.y});
  return loop;
}

// The outline stood up facing -z, at that depth. It plays the part for Extrude that Level plays
// for the upright solids.
Loop Upright(const Outline& outline, float z) {
  Loop loop;
  for (const Vec2& point : outline) loop.push_back({point, z});
  return loop;
}

Loop Reversed(const Loop& loop) { return {loop.rbegin(), loop.rend()}; }

/// Stands something built along y between two points.
Pose Spanning(Vec3 from, Vec3 to) {
  // The first angle is the tilt away from +y, the second the heading from +z towards +x. A span
  // along +x gives 90 and 90; one straight up gives 0 and 0, as atan2(0, 0) is 0.
  const Vec3 along = to - from;
  return {
      from,
      {glm::degrees(std::atan2(std::hypot(along.x, along.z), along.y)), glm::degrees(std::atan2(along.x, along.z)), 0}};
}

// Splits the triangle into four until detail runs out, so detail must not be negative. The corners
// have unit length and each new midpoint is pushed out to unit length too, which rounds the ball;
// radius is applied only at the end. All four parts keep the winding of the whole.
void AddBallFace(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, float radius, Color color, int detail) {
  if (detail == 0) {
    mesh.Triangle(a * radius, b * radius, c * radius, color);
    return;
  }
  const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
  for (const auto& [p, q, r] :
       {std::array{a, ab, ca}, std::array{ab, b, bc}, std::array{ca, bc, c}, std::array{ab, bc, ca}}) {
    AddBallFace(mesh, p, q, r, radius, color, detail - 1);
  }
}

/// The pen's paths for a character, on a grid 4 wide and 8 high.
const std::vector<Outline>& StrokesOf(char character) {
  static const std::map<char, std::vector<Outline>> font = {
      {'0', {{{2, 0}, {1, 0}, {0, 1}, {0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 1}, {3, 0}, {2, 0}}}},
      {'1', {{{0.4f, 6.2f}, {2.4f, 8}}, {{2.4f, 8}, {2.4f, 0}}}},
      {'2', {{{0, 6.6f}, {1, 8}, {3, 8}, {4, 7}, {4, 5.2f}, {0, 1.6f}, {0, 0}, {4, 0}}}},
      {'3',
       {{{0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 5.2f}, {3, 4.2f}, {2, 4.2f}},
        {{3, 4.2f}, {4, 3.2f}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
      {'4', {{{1.6f, 8}, {0, 3.4f}, {0, 2.4f}, {4, 2.4f}}, {{3.2f, 4.6f}, {3.2f, 0}}}},
      {'5', {{{3.8f, 8}, {0.2f, 8}, {0.2f, 4.6f}, {3, 4.6f}, {4, 3.6f}, {4, 1}, {3, 0}, {1, 0}, {0.2f, 0.7f}}}},
      {'6', {{{3.2f, 8}, {1.4f, 8}, {0, 6.4f}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3.6f}, {3, 4.6f}, {0, 4.6f}}}},
      {'7', {{{0, 8}, {4, 8}, {4, 7}, {1.4f, 0}}}},
      {'8',
       {{{1, 4.2f}, {0, 5.2f}, {0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 5.2f}, {3, 4.2f}},
        {{2, 4.2f}, {1, 4.2f}, {0, 3.2f}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3.2f}, {3, 4.2f}, {2, 4.2f}}}},
      {'9', {{{0.8f, 0}, {2.6f, 0}, {4, 1.6f}, {4, 7}, {3, 8}, {1, 8}, {0, 7}, {0, 4.4f}, {1, 3.4f}, {4, 3.4f}}}},
      {'m', {{{-0.4f, 0}, {-0.4f, 4.4f}, {4, 4.4f}, {4.8f, 3.6f}, {4.8f, 0}}, {{2.2f, 4.4f}, {2.2f, 0}}}},
      {' ', {}}};
  // A character without strokes here is drawn as nothing, like a space. The map is static, so the
  // reference stays good.
  return font.contains(character) ? font.at(character) : font.at(' ');
}

/// One four-cornered outline for each leg of the path, mitred where legs meet.
std::vector<Outline> Ribbon(Outline path, float halfWidth) {
  // Both ends grow by 0.8 of the half width, so that strokes which meet at an end overlap without
  // a notch. A path needs two points or more, and neighbours must differ or normalize has no
  // direction.
  path.front() += glm::normalize(path[0] - path[1]) * (halfWidth * 0.8f);
  path.back() += glm::normalize(path.back() - path[path.size() - 2]) * (halfWidth * 0.8f);
  const auto across = [&](std::size_t leg) {
    // The last point has no leg after it, so it borrows the one before.
    leg = std::min(leg, path.size() - 2);
    return glm::normalize(Vec2(path[leg].y - path[leg + 1].y, path[leg + 1].x - path[leg].x));
  };
  const auto mitre = [&](std::size_t point) {
    const Vec2 before = across(point == 0 ? 0 : point - 1), after = across(point);
    // Keeps the ribbon's width through a bend. At an end both normals agree and the offset is
    // halfWidth; at a right angle the dot product is 0 and the offset is their sum times
    // halfWidth, about 1.41 times as long. A leg must not double straight back, as the divisor
    // would be 0.
    return (before + after) * (halfWidth / (1 + glm::dot(before, after)));
  };
  std::vector<Outline> legs;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    legs.push_back({path[i] + mitre(i), path[i + 1] + mitre(i + 1), path[i + 1] - mitre(i + 1), path[i] - mitre(i)});
  }
  return legs;
}

}  // namespace

// Loops need the same number of points, since point i of one is joined to point i of the next. The
// modulo closes each band, and fewer than two loops add nothing. The ends stay open.
MeshBuilder& MeshBuilder::Loft(const std::vector<Loop>& loops, Color color) {
  for (std::size_t loop = 1; loop < loops.size(); ++loop) {
    const Loop &lower = loops[loop - 1], &upper = loops[loop];
    for (std::size_t i = 0; i < lower.size(); ++i) {
      const std::size_t next = (i + 1) % lower.size();
      Quad(lower[i], lower[next], upper[next], upper[i], color);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Box(const Pose& pose, Vec3 size, Color color, float bevel) {
  const std::size_t firstFace = faceStarts.size();
  const Vec3 half = size / 2.f;
  const Outline plan = outlines::Rectangle({-half.x, -half.z}, {half.x, half.z});
  std::vector<Loop> loops = {Level(plan, -half.y), Level(plan, half.y)};
  if (bevel > 0) {
    // Keeps the two bevels on an axis from meeting: a box 1 thick has a half of 0.5, so its bevel
    // stops at 0.45.
    bevel = std::min(bevel, 0.9f * std::min({half.x, half.y, half.z}));
    // The waist has its four corners cut to eight points. A reach of 0 doubles each corner of the
    // smaller end instead, which gives it eight as well, as Loft needs.
    const Outline waist = outlines::Rounded(plan, bevel, 1),
                  end = outlines::Rounded(outlines::Grown(plan, -bevel), 0, 1);
    loops = {Level(end, -half.y), Level(waist, bevel - half.y), Level(waist, half.y - bevel), Level(end, half.y)};
  }
  return Loft(loops, color).Face(Reversed(loops.front()), color).Face(loops.back(), color).Place(firstFace, pose);
}

// Built upright from height 0, then turned to run between the points. A negative endRadius means
// the same radius at both ends, and 0 makes a cone.
MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides, float endRadius) {
  const std::size_t firstFace = faceStarts.size();
  const Loop bottom = Level(outlines::Circle({}, radius, sides), 0);
  const Loop top = Level(outlines::Circle({}, endRadius < 0 ? radius : endRadius, sides), glm::distance(from, to));
  return Loft({bottom, top}, color).Face(Reversed(bottom), color).Face(top, color).Place(firstFace, Spanning(from, to));
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color) {
  // Only the angles of Spanning are used: a box is centred on its origin, so it goes to the
  // midpoint and not to `from`.
  return Box({(from + to) / 2.f, Spanning(from, to).angles}, {thickness, glm::distance(from, to), thickness}, color);
}

MeshBuilder& MeshBuilder::Ball(const Pose& pose, float radius, Color color, int detail) {
  // Two poles, and between them two rings of five that are half a step apart.
  const std::size_t firstFace = faceStarts.size();
  // The corners of an icosahedron. Even points lie at height 1/√5 and odd ones at -1/√5, and with
  // a ring radius of 2/√5 each has length √(4/5 + 1/5) = 1, as AddBallFace needs.
  const Outline ring = outlines::Circle({}, 2 / std::sqrt(5.f), 10);
  const auto point = [&](int i) { return Vec3(ring[i % 10].x, (i % 2 ? -1 : 1) / std::sqrt(5.f), ring[i % 10].y); };
  // Each of five turns adds four faces, 20 in all, and each step of detail makes four of one:
  // detail 1 gives 80.
  for (int i = 0; i < 10; i += 2) {
    AddBallFace(*this, engine::axis::Up, point(i), point(i + 2), radius, color, detail);
    AddBallFace(*this, point(i), point(i + 1), point(i + 2), radius, color, detail);
    AddBallFace(*this, point(i + 2), point(i + 1), point(i + 3), radius, color, detail);
    AddBallFace(*this, -engine::axis::Up, point(i + 3), point(i + 1), radius, color, detail);
  }
  return Place(firstFace, pose);
}

// A band takes the colour of the ring it starts from, so the last ring's colour is not used. No
// caps are added; a profile closes itself by starting and ending at radius 0.
MeshBuilder& MeshBuilder::Lathe(const Pose& pose, const std::vector<Ring>& profile, int sides) {
  const std::size_t firstFace = faceStarts.size();
  const auto loopOf = [sides](const Ring& ring) { return Level(outlines::Circle({}, ring.radius, sides), ring.y); };
  for (std::size_t i = 1; i < profile.size(); ++i)
    Loft({loopOf(profile[i - 1]), loopOf(profile[i])}, profile[i - 1].color);
  return Place(firstFace, pose);
}

MeshBuilder& MeshBuilder::Extrude(const Pose& pose, const Outline& outline, float depth, Color color) {
  const std::size_t firstFace = faceStarts.size();
  const float near = -depth / 2, far = depth / 2;
  for (const auto& [a, b, c] : outlines::Triangles(outline)) {
    // The near side faces -z. The far side takes the corners in reverse to face the other way, and
    // at depth 0 it is left out along with the walls.
    Triangle({a, near}, {b, near}, {c, near}, color);
    if (depth > 0) Triangle({c, far}, {b, far}, {a, far}, color);
  }
  // Triangles sorts out the winding for itself, but Loft relies on it, so the walls need their own
  // clockwise copy. The near loop counts as the upper one.
  const Outline clockwise = outlines::Clockwise(outline);
  if (depth > 0) Loft({Upright(clockwise, far), Upright(clockwise, near)}, color);
  return Place(firstFace, pose);
}

MeshBuilder& MeshBuilder::Digits(const Pose& pose, std::string_view text, float height, Color color, float depth) {
  constexpr float PenWidth = 1.7f, Advance = 6.6f, SpaceAdvance = 1.8f;
  // The pen spills half its width over the grid at top and bottom, so 8 + 1.7 units make up the
  // height. A digit takes 4 + 1.7 = 5.7 of its 6.6 advance, which leaves a gap of 0.9.
  const float unit = height / (8 + PenWidth);
  // A builder of its own lets the text be measured apart from what this one already holds.
  MeshBuilder line;
  float x = 0;
  for (const char character : text) {
    for (const Outline& stroke : StrokesOf(character)) {
      // Scaling z by 1 keeps depth out of the text's scale.
      for (const Outline& leg : Ribbon(stroke, PenWidth / 2))
        line.Extrude({{x * unit, 0, 0}, {}, {unit, unit, 1}}, leg, depth, color);
    }
    x += character == ' ' ? SpaceAdvance : Advance;
  }
  const std::size_t firstFace = faceStarts.size();
  // Centres the text: sideways by its measured bounds, upwards by half of the grid's 8 units.
  return Append(line, {{-line.Bounds().Center().x, -4 * unit, 0}}).Place(firstFace, pose);
}

}  // namespace content
