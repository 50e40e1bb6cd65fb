/*
 * Runs small scenes through the 2D physics and checks where bodies end up and which contact calls
 * their objects receive. Fixed makes an object with a collider and no body, Loose adds a body to
 * one, and Cart joins three of those with axles. Witness turns the calls into a short string, so
 * that a whole sequence can be compared at once. Scenes are set up first and then advanced with
 * RunSeconds or RunFrames.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/axle_2d.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/convex_pieces.h"
#include "engine/physics2d/hinge_2d.h"
#include "engine/physics2d/steady_force_2d.h"
#include "engine/physics2d/world_2d.h"
#include "support/frames.h"

using namespace engine;
using test::RunFrames;
using test::RunSeconds;

namespace {

/// Writes down the contact calls that its object gets: capitals for solids, a run of stays once.
struct Witness : Component {
  void OnCollisionEnter2D(const Collision2D& hit) override {
    calls += "E";
    // Overwritten by each new contact; it is the first point of the latest one.
    firstPoint = hit.points.front();
  }
  // Adds the letter when the string does not yet end in one, so a landing, a long rest and a
  // parting read ESX.
  void OnCollisionStay2D(const Collision2D&) override { calls += calls.ends_with("S") ? "" : "S"; }
  void OnCollisionExit2D(const Collision2D&) override { calls += "X"; }
  void OnTriggerEnter2D(Collider2D&) override { calls += "e"; }
  void OnTriggerExit2D(Collider2D&) override { calls += "x"; }

  std::string calls;
  Vec2 firstPoint;
};

SceneObject& Fixed(Shape2D shape, Vec2 position = {}, Collider2D::Role role = Collider2D::Solid) {
  SceneObject& object = SceneObject::Create("Fixed");
  object.Trans().SetPosition({position, 0});
  object.Add<Collider2D>(std::move(shape), role);
  return object;
}

SceneObject& Floor() { return Fixed(Shape2D::Edge({{-5000, 0}, {5000, 0}})); }

// Adds the body after the collider and the position are in place, on the same object.
Body2D& Loose(Shape2D shape, Vec2 position, float mass = 1) {
  return Fixed(std::move(shape), position).Add<Body2D>(mass);
}

struct Cart {
  // The wheels reach 0.4 + 0.5 = 0.9 below the centre of the body, which is why the tests place a
  // cart at a height of 0.9 on level ground.
  explicit Cart(Vec2 position) : body(Loose(Shape2D::Box({3, 0.6f}), position, 100)) {
    const auto rubber = std::make_shared<Surface2D>(Surface2D{.friction = 3});
    for (const Vec2& hub : {Vec2(-1.2f, -0.4f), Vec2(1.2f, -0.4f)}) {
      Body2D& wheel = Loose(Shape2D::Circle(0.5f), position + hub, 10);
      wheel.Object().SetParent(&body.Object());
      wheel.Get<Collider2D>()->SetSurface(rubber);
      // Leaves the wheels free to keep their spin, so drag does not blur the results.
      wheel.SetAngularDrag(0);
      axles.push_back(&body.Object().Add<Axle2D>(wheel, hub));
    }
  }

  Body2D& body;
  std::vector<Axle2D*> axles;
};

TEST(Physics2D, CartClimbsASlopeUnderPowerAndRollsBackWithout) {
  Fixed(Shape2D::Edge({{-50, 0}, {5, 0}, {205, 70}}));
  const Cart cart({0, 0.9f});
  // A negative speed turns the wheels clockwise, which drives the cart towards +x and up the slope
  // of 70 in 200.
  for (Axle2D* axle : cart.axles) axle->SetMotor({-1200, 250});
  RunSeconds(5);
  EXPECT_GT(cart.body.Position().y, 8);
  EXPECT_NEAR(cart.axles[0]->JointSpeed(), -1200, 20);

  for (Axle2D* axle : cart.axles) axle->SwitchMotorOff();
  RunSeconds(5);
  EXPECT_LT(cart.body.Velocity().x, -1);
}

TEST(Physics2D, CartKeeps450MetresASecondAndTripsAThinTrigger) {
  Floor();
  // The gate starts at a height of 1.1, above the wheels, which end at 1.0, and below the top of
  // the body at 1.2. So one part of the cart passes through it, and one entry and one exit are
  // expected.
  const Witness& gate = Fixed(Shape2D::Box({0.05f, 1}), {300, 1.6f}, Collider2D::Trigger).Add<Witness>();
  const Cart cart({0, 0.9f});
  cart.body.SetVelocity({450, 0});
  for (const Axle2D* axle : cart.axles) {
    axle->ConnectedBody()->SetVelocity({450, 0});
    // Rolling without slip needs v / r = 900 radians a second, clockwise and in degrees. Wheels
    // that started at rest would brake the cart through their grip.
    axle->ConnectedBody()->SetAngularVelocity(-450 / 0.5f * RadToDeg);
  }
  RunSeconds(2);
  EXPECT_NEAR(cart.body.Position().x, 900, 15);
  EXPECT_NEAR(cart.body.Position().y, 0.9f, 0.1f);
  EXPECT_EQ(gate.calls, "ex");
}

TEST(Physics2D, SmallFastBodyMissesNeitherTriggerNorGround) {
  Floor();
  const Witness& gate = Fixed(Shape2D::Box({10, 0.05f}), {0, 50}, Collider2D::Trigger).Add<Witness>();
  // Spans x from 0.5 to 10.5, while the pellet reaches to 0.1. A sweep that is too generous would
  // set it off.
  const Witness& beside = Fixed(Shape2D::Box({10, 0.05f}), {5.5f, 50}, Collider2D::Trigger).Add<Witness>();
  Body2D& pellet = Loose(Shape2D::Circle(0.1f), {0, 100});
  // At 60 frames a second this is 7.5 a frame, far more than the thickness of the gate.
  pellet.SetVelocity({0, -450});
  RunSeconds(1);
  EXPECT_EQ(gate.calls, "ex");
  EXPECT_EQ(beside.calls, "");
  EXPECT_NEAR(pellet.Position().y, 0.1f, 0.03f);
}

TEST(Physics2D, JointBreaksAtItsForceAndNotBefore) {
  World2D::SetGravity({});
  Body2D& post = Loose(Shape2D::Circle(0.2f), {});
  post.SetKinematic(true);
  Body2D& weight = Loose(Shape2D::Circle(0.2f), {0, -1}, 10);
  // Held through a Ref because the joint goes away when it breaks, and the Ref then tests false.
  // The anchor (0, 1) on the weight is the centre of the post.
  const Ref<Joint2D> joint = weight.Object().Add<Hinge2D>(post, Vec2(0, 1));
  joint->breakForce = 500;
  int breaks = 0;
  joint->Broke.Add(&weight, [&](Joint2D&) { ++breaks; });

  auto& pull = weight.Object().Add<SteadyForce2D>();
  // Gravity is off, so the joint carries just this pull: 480 stays below the limit of 500, and 520
  // passes it.
  pull.force = {0, -480};
  RunSeconds(1);
  EXPECT_TRUE(joint);
  pull.force = {0, -520};
  RunSeconds(1);
  EXPECT_FALSE(joint);
  EXPECT_EQ(breaks, 1);
  // Once free, the weight accelerates at 520 / 10 = 52, enough for about 26 in a second.
  EXPECT_LT(weight.Position().y, -10);
}

TEST(Physics2D, ContactsReachTheBodysObjectEvenWhenTheListenerIsDisabled) {
  Floor();
  SceneObject& root = SceneObject::Create("Body");
  root.Trans().SetPosition({3, 2, 0});
  auto& body = root.Add<Body2D>();
  // The collider sits on a child, yet its contacts belong to the body and so go to the components
  // of the root.
  root.AddChild("Foot", {0, -1, 0}).Add<Collider2D>(Shape2D::Circle(0.5f));
  auto& witness = root.Add<Witness>();
  // Contact calls arrive all the same; being disabled does not silence them.
  witness.SetEnabled(false);
  RunSeconds(2);
  EXPECT_TRUE(body.IsTouchingLayers(MaskOf(DefaultLayer)));
  EXPECT_FALSE(body.IsTouchingLayers(~MaskOf(DefaultLayer)));
  EXPECT_NEAR(Distance(witness.firstPoint, Vec2(3, 0)), 0, 0.05f);

  body.SetVelocity({0, 10});
  // Short enough that the body is still rising, so no second landing gets into the string.
  RunSeconds(0.2);
  EXPECT_EQ(witness.calls, "ESX");
}

TEST(Physics2D, CarriedTriggerMeetsFixedScenery) {
  World2D::SetGravity({});
  // Spans heights 2.5 to 3.5: the aerial at 3 meets it, while the carrier passes underneath.
  Fixed(Shape2D::Box({0.1f, 1}), {50, 3});
  Body2D& carrier = Loose(Shape2D::Circle(0.5f), {});
  SceneObject& aerial = carrier.Object().AddChild("Aerial", {0, 3, 0});
  aerial.Add<Body2D>(1, true);
  aerial.Add<Collider2D>(Shape2D::Box({0.2f, 0.2f}), Collider2D::Trigger);
  const Witness& witness = aerial.Add<Witness>();
  carrier.SetVelocity({200, 0});
  RunSeconds(1);
  EXPECT_EQ(witness.calls, "ex");
  // The aerial has a kinematic body of its own, which must not drift from its place on the parent,
  // not even by rounding.
  EXPECT_EQ(aerial.Trans().LocalPosition(), Vec3(0, 3, 0));
}

TEST(Physics2D, RestingBodiesFallThroughWhatTheyNoLongerMeet) {
  SceneObject& floor = Floor();
  const int ghosts = Layers::Number("ghosts");
  World2D::SetLayersCollide(ghosts, DefaultLayer, false);
  Body2D &plain = Loose(Shape2D::Box({1, 1}), {0, 0.5f}), &ghost = Loose(Shape2D::Box({1, 1}), {3, 0.5f});
  Body2D& ignored = Loose(Shape2D::Box({1, 1}), {6, 0.5f});
  // Lets the boxes come to rest first. The changes below must then reach bodies that are lying
  // still.
  RunSeconds(2);
  ghost.Object().SetLayer(ghosts);
  ignored.Get<Collider2D>()->IgnoreCollision(*floor.Get<Collider2D>());
  RunSeconds(1);
  // The control: the floor still holds a box that nothing was changed for.
  EXPECT_GT(plain.Position().y, 0.4f);
  EXPECT_LT(ghost.Position().y, -2);
  EXPECT_LT(ignored.Position().y, -2);
}

TEST(Physics2D, ConcavePolygonKeepsItsHollowAndRaysSkipTriggers) {
  const std::vector<Vec2> cup{{-3, 4}, {-2, 4}, {-2, 1}, {2, 1}, {2, 4}, {3, 4}, {3, 0}, {0, 0}, {-3, 0}};
  float area = 0;
  for (const auto& piece : ConvexPieces(cup, 8)) area += SignedArea(piece);
  // The outline is 6 * 4 = 24 and the hollow 4 * 3 = 12. Pieces wound the wrong way would subtract
  // from the sum.
  EXPECT_FLOAT_EQ(area, 12);

  Fixed(Shape2D::Polygon(cup));
  Fixed(Shape2D::Box({10, 1}), {0, 7}, Collider2D::Trigger);
  // Goes through the trigger at 7 and down the hollow to its bottom at 1. Had the hollow been
  // filled, the distance would be 6, as over the wall in the next ray.
  EXPECT_NEAR(World2D::Raycast({0, 10}, {0, -1}, 20).value().distance, 9, 1e-3f);
  EXPECT_NEAR(World2D::Raycast({2.5f, 10}, {0, -1}, 20).value().distance, 6, 1e-3f);
  // A ray of length 8 ends at 2, still above the bottom of the cup.
  EXPECT_FALSE(World2D::Raycast({0, 10}, {0, -1}, 8));
  EXPECT_FALSE(World2D::Raycast({0, 10}, {0, -1}, 20, ~MaskOf(DefaultLayer)));
}

TEST(Physics2D, SoftGroundStopsAWheelThatWouldRollOn) {
  // Without friction, any slowing has to come from the softness.
  Floor().Get<Collider2D>()->SetSurface(std::make_shared<Surface2D>(Surface2D{.friction = 0, .softness = 0.5f}));
  Body2D& wheel = Loose(Shape2D::Circle(0.5f), {0, 0.5f});
  wheel.SetVelocity({10, 0});
  RunSeconds(4);
  EXPECT_LT(Length(wheel.Velocity()), 0.01f);
  EXPECT_GT(wheel.Position().x, 5);
  // The distance needed to stop from 10 at a deceleration of 0.5 g, about 10.2.
  EXPECT_LT(wheel.Position().x, 10 * 10 / (2 * 0.5f * 9.81f));
}

TEST(Physics2D, ObjectsMoveEvenlyBetweenStepsAndCanBeMovedByHand) {
  World2D::SetGravity({});
  Body2D& body = Loose(Shape2D::Circle(0.5f), {});
  body.SetVelocity({60, 0});
  RunFrames(5);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = body.Trans().Position().x;
    RunFrames();
    // A speed of 60 at 60 frames a second is exactly 1 a frame, even where frames and physics
    // steps do not coincide.
    EXPECT_NEAR(body.Trans().Position().x - before, 1, 1e-3f);
  }
  // Writing to the transform must carry over to the body and not be overwritten by the next step.
  body.Trans().SetPosition({0, 100, 0});
  RunFrames(2);
  EXPECT_EQ(body.Position().y, 100);
}

TEST(Physics2D, AbsurdValuesAreHarmless) {
  Floor();
  const float nan = std::nanf("");
  Body2D& body = Loose(Shape2D::Box({1, 1}), {0, 0.5f});
  // None of these values may stick: the box is expected to lie where it started when the second is
  // over.
  body.SetVelocity({nan, 0});
  body.SetAngularVelocity(INFINITY);
  body.AddForce({nan, nan});
  body.SetPosition({3e38f, 0});
  body.SetMass(nan);
  Loose(Shape2D::Capsule({}, {1, 0}, 0.5f), {5, 1}).Trans().SetLocalScale({});
  // All points lie on one line and one is repeated, so the polygon has no area.
  Loose(Shape2D::Polygon({{0, 0}, {1, 0}, {2, 0}, {2, 0}}), {9, 1});
  Fixed(Shape2D::Box({1, 1})).Trans().SetPosition({-3.4e38f, 0, -3.4e38f});
  EXPECT_FALSE(World2D::Raycast({nan, 0}, {}, 1));
  RunSeconds(1);
  EXPECT_NEAR(Distance(body.Position(), Vec2(0, 0.5f)), 0, 0.05f);
}

}  // namespace
