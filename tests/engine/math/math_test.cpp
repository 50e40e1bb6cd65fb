/*
 * Checks the conventions the engine's mathematics has to keep: the order of rotations, rounding,
 * curve wraps, damping that does not depend on the frame rate, and repeatable random numbers.
 * Expected values are worked out by hand, with tolerances where floats are involved.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/smooth_damp.h"

namespace {

using namespace engine;

TEST(Rotations, TurnAboutZThenXThenYAndReadBackInAFullCircle) {
  EXPECT_LT(Distance(Euler(90, 0, 0) * axis::Forward, -axis::Up), 1e-6f);
  EXPECT_LT(Distance(Euler(90, 90, 90) * axis::Right, axis::Right), 1e-6f);
  const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                         {{0, 0, -90}, {0, 0, 270}},
                                         {{-45, 200, 0}, {315, 200, 0}},
                                         {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& [given, read] : cases) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 0.01f) << given.x;

  // Straight up is the hard case, as the forward direction then runs along the vertical.
  for (const Vec3& forward : {Vec3(1, 2, 3), axis::Up, -axis::Forward}) {
    EXPECT_LT(Distance(LookRotation(forward) * axis::Forward, Normalized(forward)), 1e-5f);
  }
}

TEST(Rounding, SendsHalvesToTheEvenNeighbourAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {2.5, 2}, {-1.5, -2},
                                          {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Curves, FollowTheirTangentsAndWraps) {
  Curve line = Curve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 20);
  line.wrap = Curve::Wrap::PingPong;
  // The line spans 1 to 3, so 3.5 is reflected to 2.5: 10 + 1.5 * 5 = 17.5.
  EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 17.5f);
  // With flat ends the curve is 3t² - 2t³, which gives 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);

  // The nearly level middle stretch lies between steep ones, where a careless tangent would
  // overshoot and make the curve dip.
  const Curve rising = Curve::Smooth({{0, 0}, {1, 10}, {2, 10.5f}, {3, 30}});
  for (float t = 0; t < 3; t += 0.05f) EXPECT_LE(rising.Evaluate(t), rising.Evaluate(t + 0.05f)) << t;
}

TEST(SmoothDamping, ArrivesTheSameAtAnyFrameRate) {
  const auto after = [](int frames) {
    float value = 0, velocity = 0;
    // The steps add up to one second whatever their number.
    for (int i = 0; i < frames; ++i) value = SmoothDamp(value, 10.f, velocity, 0.5f, 1.f / frames);
    return value;
  };
  EXPECT_NEAR(after(20), after(240), 1e-3f);
  EXPECT_NEAR(after(60), 9.08f, 0.01f);
}

TEST(RandomNumbers, RepeatForASeedAndLeaveOutTheUpperInteger) {
  RandomStream a(5), b(5), other(6);
  EXPECT_EQ(a.Next(), b.Next());
  EXPECT_NE(a.Next(), other.Next());
  std::set<int> seen;
  // 200 draws make it practically certain that each of the three values turns up; 2 must not.
  for (int i = 0; i < 200; ++i) seen.insert(a.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
