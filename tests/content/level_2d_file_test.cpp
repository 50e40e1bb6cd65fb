/*
 * Checks how two-dimensional levels are read and built: the rounding of profile corners, the
 * ground filled in under a profile, and the errors for faulty level texts. The geometry tests
 * compare the result with an arc or an area worked out separately, so they hold however the shape
 * is divided into triangles or rectangles. The last test damages a level text in one place at a
 * time and expects the error to point there.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/levels/level2d/ground_paint.h"
#include "content/levels/level2d/level_2d.h"
#include "content/levels/profile.h"
#include "engine/data/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

using namespace engine;
using namespace content;

namespace {

TEST(Level2DFile, RoundedCornerIsAnArcOfItsRadius) {
  const Profile profile = Profile::Read(Data::Parse("[[-50, 0], [0, 0, 20], [50, 50]]", "ramp"));
  // The line turns by 45 degrees at the origin. An arc of radius 20 that touches both stretches
  // begins 20 * tan(22.5°), about 8.28, before the corner, and its centre lies 20 above that
  // point, at (-8.28, 20).
  const Vec2 center(-20 * std::tan(glm::radians(22.5f)), 20);
  // The first and last points are the ends of the straight stretches and do not lie on the arc.
  for (size_t i = 1; i + 1 < profile.points.size(); ++i) EXPECT_NEAR(Distance(profile.points[i], center), 20, 1e-3f);
  // The arc ends near x = 5.86, so at 30 the line is straight again and its height equals x.
  EXPECT_NEAR(profile.SlopeAt(30), 45, 1e-3f);
  EXPECT_NEAR(profile.HeightAt(30), 30, 1e-3f);
  EXPECT_EQ(profile.HeightAt(-99), 0);
}

TEST(Level2DFile, ALongGroundIsCutIntoPiecesSmallEnoughToMergeThatLeaveNoGap) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 2000; ++i) points.emplace_back(i * 0.5f, 3 * std::sin(i * 0.05f));
  const Profile profile{points};
  constexpr float Bottom = -20;
  // Sums the trapezoids between neighbouring points, each as wide as their distance in x and as
  // high as their mean height above Bottom. The first has heights 0 and 0.15, which gives 0.5 *
  // 20.075, about 10.04.
  double expected = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    expected += (points[i].x - points[i - 1].x) * ((points[i].y + points[i - 1].y) / 2 - Bottom);

  const auto pieces = GroundPaint{.color = colors::White}.AddFill(SceneObject::Create("Ground"), profile, Bottom, 0);
  ASSERT_GT(pieces.size(), 1u);
  double area = 0;
  for (const MeshRenderer* piece : pieces) {
    const Mesh& mesh = *piece->GetMesh();
    EXPECT_LE(mesh.Vertices().size(), RenderQueue::MaxMergedVertices);
    const auto& indices = mesh.Indices();
    for (std::size_t n = 0; n + 2 < indices.size(); n += 3) {
      const Vec3 a = mesh.Vertices()[indices[n]].position, b = mesh.Vertices()[indices[n + 1]].position,
                 c = mesh.Vertices()[indices[n + 2]].position;
      // Half the length of the cross product is the triangle's area. The absolute value keeps
      // triangles of opposite winding from cancelling each other.
      area += std::abs(glm::cross(b - a, c - a).z) / 2;
    }
  }
  // The pieces meet without a gap or an overlap.
  EXPECT_NEAR(area, expected, expected * 1e-4);
}

TEST(Level2DFile, TheFilledAreaUnderALongSlopeFollowsTheSlope) {
  // One straight stretch, falling 10 m over 100 m, whose fill reaches down to -20.
  const Profile profile{{{0, 10}, {100, 0}}};
  constexpr float Bottom = -20;
  const auto pieces = GroundPaint{.color = colors::White}.AddFill(SceneObject::Create("Ground"), profile, Bottom, 0);
  ASSERT_EQ(pieces.size(), 1u);
  double area = 0;
  for (const Rect& filled : pieces.front()->GetMesh()->FilledAreas()) {
    // Nothing above the slope counts as filled.
    EXPECT_GE(filled.min.y, Bottom);
    // Both upper corners have to stay under the line. As the slope is straight, the edge between
    // them then does too.
    EXPECT_LE(filled.max.y, profile.HeightAt(filled.min.x) + 1e-4f);
    EXPECT_LE(filled.max.y, profile.HeightAt(filled.max.x) + 1e-4f);
    area += filled.Size().x * filled.Size().y;
  }
  // The rectangle under the lower end alone would be 80% of what the slope fills.
  const double under = 100 * (5 - Bottom);
  // The slope's mean height is 5, so 100 * 25 = 2500 is filled in all and the rectangles must
  // cover more than 2375 of it.
  EXPECT_GT(area, 0.95 * under);
  EXPECT_LE(area, under);
}

TEST(Level2DFile, MistakesNameTheFileAndTheField) {
  RegisterContent();
  const std::string meadow = *Resources::Read("levels/01_meadow.json");
  struct Case {
    std::string right, wrong, field;
  };
  // Some cases put a digit in front of the number that is already there: a start of -40 would
  // become -940.
  for (const Case& c : std::vector<Case>{{"\"start\": -", "\"start\": -9", "start"},
                                         {"[0, 0]", "[-99, 0]", "grounds[1].points[2]"},
                                         {"\"kind\": \"stack\"", "\"kind\": \"heap\"", "props[0].kind"},
                                         {"\"piece\": \"hay\"", "\"piece\": \"straw\"", "props[0].piece"},
                                         {"[3, 2, 1]", "[3, 2000000000]", "props[0].rows"},
                                         {"\"finish\": {\"x\": ", "\"finish\": {\"x\": 9", "finish.x"}}) {
    std::string broken = meadow;
    // Only the first occurrence is changed. If the text were not found, replace would throw
    // out_of_range and fail the test, so a case cannot pass without having damaged anything.
    broken.replace(broken.find(c.right), c.right.size(), c.wrong);
    try {
      const Lifecycle::BuildScope whole;
      BuildLevel2D(Data::Parse(broken, "broken.json"));
      // Reached only when the damaged level was built without an error.
      ADD_FAILURE() << c.field;
    } catch (const DataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

}  // namespace
