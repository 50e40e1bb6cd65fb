/*
 * Runs small scenes through the 3D physics and checks resting, fast impacts, triggers, layers,
 * queries, forces and wheels. Place makes a bare object and Crate a box of mass 10 with a body,
 * while Road turns a side profile into a mesh for them to land or drive on. Listener counts
 * contact and trigger calls and keeps the first hit. Cart has no collider, so in the wheel tests
 * whatever holds it up or reports a hit goes through its four wheels.
 */
#include "engine/physics3d/physics_3d.h"

#include <gtest/gtest.h>

#include "engine/physics3d/collision_3d.h"
#include "engine/physics3d/collision_mesh.h"
#include "engine/physics3d/constant_force_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/physics3d/suspension.h"
#include "engine/physics3d/wheel_collider.h"
#include "support/frames.h"

namespace {

using namespace engine;
using test::RunFrames;
using test::RunSeconds;

struct Listener : Component {
  void OnCollisionEnter3D(const Collision3D& hit) override {
    // Copies the first hit alone; later ones are counted, so the details of the impact are not
    // lost to a bounce.
    if (hits++ == 0) firstHit = hit;
  }
  void OnCollisionExit3D(const Collision3D&) override { ++partings; }
  void OnTriggerEnter3D(Collider3D&) override { ++entries; }
  void OnTriggerExit3D(Collider3D&) override { ++exits; }

  int hits = 0, partings = 0, entries = 0, exits = 0;
  Collision3D firstHit;
};

SceneObject& Place(Vec3 position) {
  SceneObject& object = SceneObject::Create("Thing");
  object.Trans().SetPosition(position);
  return object;
}

Rigidbody3D& Crate(Vec3 position) {
  SceneObject& object = Place(position);
  object.Add<BoxCollider3D>();
  return object.Add<Rigidbody3D>(10);
}

/// A surface without thickness through (z, y) points.
Collider3D& Road(const std::vector<Vec2>& profile) {
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
  for (const Vec2& point : profile) {
    // The first point has no predecessor and adds no triangles. After that, n - 2 and n - 1 are
    // the previous left and right corners, n and n + 1 the ones about to be added. The winding
    // makes the faces point up when the profile runs towards +z.
    if (const uint32_t n = points.size()) indices.insert(indices.end(), {n - 2, n, n + 1, n - 2, n + 1, n - 1});
    points.insert(points.end(), {{-30, point.y, point.x}, {30, point.y, point.x}});
  }
  return Place({}).Add<MeshCollider3D>(std::make_shared<CollisionMesh>(points, indices));
}

Collider3D& FlatRoad() {
  std::vector<Vec2> profile;
  // Strips of 4 give the road many seams, on which a sliding body could catch.
  for (float z = -20; z < 600; z += 4) profile.push_back({z, 0});
  return Road(profile);
}

/// Nothing but four wheels holds it up.
struct Cart {
  explicit Cart(Vec3 position) : object(Place(position)), body(object.Add<Rigidbody3D>(1000)) {
    // There is no collider to derive the distribution of mass from, so it is given as a box.
    body.SetMassBox({0, 0.5f, 0}, {1.8f, 1.2f, 4});
    // The order matters to the tests: wheels 0 and 1 are the front pair, 2 and 3 the rear.
    for (const float z : {1.3f, -1.3f}) {
      for (const float x : {-0.8f, 0.8f})
        wheels.push_back(&object.AddChild("Wheel", {x, 0.35f, z}).Add<WheelCollider>());
    }
    object.Add<Suspension>();
  }
  WheelHit Ground(int wheel) const {
    WheelHit hit;
    // A wheel in the air fails the test here, but the empty hit is still returned.
    EXPECT_TRUE(wheels[wheel]->GetGroundHit(hit));
    return hit;
  }

  // Must stay declared before the body, which is created from it; members are initialised in the
  // order of declaration.
  SceneObject& object;
  Rigidbody3D& body;
  std::vector<WheelCollider*> wheels;
};

TEST(Physics3D, EveryShapeComesToRestOnTheGroundAndFallsWhenItGoes) {
  Collider3D& road = FlatRoad();
  const auto cube = std::make_shared<CollisionMesh>(std::vector<Vec3>{{-.5, -.5, -.5},
                                                                      {.5, -.5, -.5},
                                                                      {-.5, .5, -.5},
                                                                      {.5, .5, -.5},
                                                                      {-.5, -.5, .5},
                                                                      {.5, -.5, .5},
                                                                      {-.5, .5, .5},
                                                                      {.5, .5, .5}});
  const std::vector<Collider3D*> shapes{&Place({0, 2, 1}).Add<BoxCollider3D>(),
                                        &Place({3, 2, 1}).Add<SphereCollider3D>(),
                                        &Place({6, 2, 1}).Add<CapsuleCollider3D>(0.5f, 2, CapsuleCollider3D::Z),
                                        &Place({9, 2, 1}).Add<MeshCollider3D>(cube)};
  // The drag brings the round shapes to a halt; otherwise they might roll on and never fall
  // asleep.
  for (Collider3D* shape : shapes) shape->Object().Add<Rigidbody3D>().angularDrag = 2;
  RunSeconds(5);
  for (Collider3D* shape : shapes) {
    // The four shapes all reach 0.5 below their centres, so one height fits them all.
    EXPECT_NEAR(shape->Trans().Position().y, 0.5f, 0.04f);
    EXPECT_TRUE(shape->AttachedBody()->IsSleeping());
  }
  // The bodies are asleep by now and have to notice that their support is gone.
  road.SetEnabled(false);
  RunSeconds(1);
  for (Collider3D* shape : shapes) EXPECT_LT(shape->Trans().Position().y, -3);
}

TEST(Physics3D, AFastBodyHitsThinGroundAndThinWallsWithItsFullSpeed) {
  FlatRoad();
  Place({20, 50, 50}).Add<BoxCollider3D>(Vec3(20, 20, 0.05f));
  Rigidbody3D &diver = Crate({0, 40, 0}), &bullet = Crate({20, 50, 0});
  diver.SetVelocity({0, -150, 20});
  bullet.SetVelocity({0, 0, 150});
  auto &dive = diver.Object().Add<Listener>(), &shot = bullet.Object().Add<Listener>();
  RunSeconds(2);

  EXPECT_GT(diver.Position().y, 0.4f);
  // The fall of 39.5 raises the speed from 150 to the root of 150² + 2 * 9.81 * 39.5, about 152.6.
  // The sign is positive because the velocity is that of the other side relative to the diver.
  EXPECT_NEAR(dive.firstHit.relativeVelocity.y, 152, 3);
  EXPECT_EQ(dive.firstHit.rigidbody, nullptr);
  EXPECT_NEAR(dive.firstHit.contacts.at(0).point.y, 0, 0.05f);
  EXPECT_NEAR(dive.firstHit.contacts.at(0).normal.y, 1, 0.01f);
  // At 150 the bullet covers 2.5 a frame, fifty times the thickness of the wall.
  EXPECT_LT(bullet.Position().z, 50);
  EXPECT_NEAR(shot.firstHit.relativeVelocity.z, -150, 1);
}

TEST(Physics3D, ASlipperyBodySlidesOverTheSeamsOfAMeshInOneCollision) {
  FlatRoad();
  Rigidbody3D &icy = Crate({0, 0.5f, 0}), &rough = Crate({5, 0.5f, 0});
  // Combining by the minimum lets the 0 win whatever friction the road has.
  icy.Get<Collider3D>()->SetMaterial({{.friction = 0, .frictionCombine = PhysicsMaterial3D::Combine::Minimum}});
  auto& heard = icy.Object().Add<Listener>();
  icy.SetVelocity({0, 0, 60});
  rough.SetVelocity({0, 0, 6});
  RunSeconds(3);
  EXPECT_NEAR(icy.Position().z, 180, 2);
  EXPECT_NEAR(icy.Position().y, 0.5f, 0.03f);
  // Sliding across some 45 seams must neither end the contact nor start another one.
  EXPECT_EQ(heard.hits, 1);
  // The stopping distance v² / (2 * friction * g) for a speed of 6 and a friction of 0.6, about
  // 3.06.
  EXPECT_NEAR(rough.Position().z, 36 / (2 * 0.6f * 9.81f), 0.4f);

  // An impulse of 100 on a mass of 10 gives 10 upwards, enough to part from the road.
  icy.AddForce({0, 100, 0}, ForceMode::Impulse);
  RunSeconds(0.3);
  EXPECT_EQ(heard.partings, 1);
}

TEST(Physics3D, AThinTriggerFiresAtAnySpeedForSolidsTriggersAndRidersButNotForATeleport) {
  SceneObject& gate = Place({0, 0, 100});
  gate.Add<BoxCollider3D>(Vec3(10, 10, 0.01f)).SetTrigger(true);
  auto& atGate = gate.Add<Listener>();

  SceneObject& car = Place({});
  auto& body = car.Add<Rigidbody3D>();
  body.useGravity = false;
  auto& onCar = car.Add<Listener>();
  car.AddChild("Hull").Add<BoxCollider3D>().SetTrigger(true);
  SceneObject& rider = car.AddChild("Rider", {2, 0, 0});
  // A body of its own makes the rider's collider separate from the car's, so its entry is not
  // reported to the car.
  rider.Add<Rigidbody3D>().SetKinematic(true);
  rider.Add<SphereCollider3D>(0.1f).SetTrigger(true);
  // And a solid one beside them.
  SceneObject& van = Place({-3, 0, 0});
  auto& vanBody = van.Add<Rigidbody3D>();
  vanBody.useGravity = false;
  van.Add<BoxCollider3D>();
  // Some 7 a frame against a gate 0.01 thick.
  body.SetVelocity({0, 0, 430});
  vanBody.SetVelocity({0, 0, 430});
  RunSeconds(1);
  EXPECT_EQ(onCar.entries, 1);
  // The hull, the rider and the solid van, once each.
  EXPECT_EQ(atGate.entries, 3);
  EXPECT_EQ(atGate.exits, 3);

  // Without this the car would go on from its new place, and the exact position below could not
  // hold.
  body.SetVelocity({});
  // The way back leads across the gate at 100, but a jump is not a passage and must not count.
  body.MovePosition({0, 0, -50});
  RunFrames(5);
  EXPECT_EQ(atGate.entries, 3);
  EXPECT_EQ(car.Trans().Position(), Vec3(0, 0, -50));
}

TEST(Physics3D, LayersAndIgnoredPairsLetBodiesThrough) {
  Collider3D& road = FlatRoad();
  Rigidbody3D &ghost = Crate({0, 1, 1}), &excused = Crate({3, 1, 1}), &plain = Crate({6, 1, 1});
  Physics3D::SetLayersCollide(DefaultLayer, 5, false);
  // Long enough for the fall of 0.5 to the road, so the changes are made to crates that have
  // already landed.
  RunSeconds(0.6);
  ghost.Object().SetLayer(5);
  Physics3D::IgnoreCollision(*excused.Get<Collider3D>(), road);
  RunSeconds(1);
  EXPECT_LT(ghost.Position().y, -2);
  EXPECT_LT(excused.Position().y, -2);
  EXPECT_GT(plain.Position().y, 0.4f);
}

TEST(Physics3D, CollidersFollowTheirTransformsEvenToNothingAndOutOfTheWorld) {
  Crate({0, 1000, 50});
  Transform& block = Place({}).Add<BoxCollider3D>().Trans();
  // The height of whatever lies below the point (0, 10, 0), or -1 when the ray meets nothing.
  const auto top = [] {
    const auto hit = Physics3D::Raycast({0, 10, 0}, -axis::Up);
    return hit ? hit->point.y : -1;
  };
  EXPECT_NEAR(top(), 0.5f, 0.01f);
  block.SetLocalScale({1, 4, 1});
  // No frame has run since the scaling, so the query itself must see the current transform.
  EXPECT_NEAR(top(), 2, 0.01f);
  block.SetLocalScale({1, 0, 1});
  RunFrames(3);
  // A box flattened to no height drops out of the world instead of leaving a degenerate shape
  // behind.
  EXPECT_EQ(top(), -1);
  block.SetLocalScale(Vec3(1));
  block.SetPosition({0, 0, -3.4028235e38f});
  RunFrames(3);
  EXPECT_EQ(top(), -1);
  // After having been unusable twice, the collider has to come back in its proper place.
  block.SetPosition({0, 3, 0});
  EXPECT_NEAR(top(), 3.5f, 0.01f);
  // Ends at a height of 5, above the top at 3.5.
  EXPECT_FALSE(Physics3D::Raycast({0, 10, 0}, -axis::Up, 5));
  EXPECT_FALSE(Physics3D::Raycast({0, 10, 0}, -axis::Up, 50, MaskOf(3)));
}

TEST(Physics3D, ForcesConstraintsAndBlasts) {
  Physics3D::SetGravity({});
  Rigidbody3D &held = Crate({0, 50, 0}), &near = Crate({0, 0, 5}), &far = Crate({2, 0, 30});
  // Lies 9 to the side, out of reach of the sphere of radius 3, so the cast below finds two crates
  // and not three.
  Crate({9, 0, 30});
  held.SetConstraints(Rigidbody3D::FreezePositionX | Rigidbody3D::FreezeRotationY);
  held.Object().Add<ConstantForce3D>().force = {20, 0, 20};
  held.AddTorque({1, 1, 0}, ForceMode::VelocityChange);

  const auto hits = Physics3D::SphereCastAll({}, 3, axis::Forward);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].rigidbody, &near);
  // The near face of the crate is at 4.5, and the sphere touches it when its centre has gone 4.5 -
  // 3.
  EXPECT_NEAR(hits[0].distance, 1.5f, 0.02f);
  for (const RaycastHit3D& hit : hits) hit.rigidbody->AddExplosionForce(3000, {}, 10);
  RunSeconds(1.01);

  EXPECT_NEAR(near.Velocity().z, 3, 0.01f);
  // At a distance of 30 it is well outside the blast radius of 10 and gets nothing at all.
  EXPECT_EQ(far.Velocity(), Vec3(0));
  // The force of 20 on a mass of 10 gives 2 along z after a second; the same share along x is
  // taken away by the constraint.
  EXPECT_NEAR(Distance(held.Velocity(), {0, 0, 2}), 0, 0.05f);
  // The turn about y is frozen, while the one about x loses a little to drag.
  EXPECT_NEAR(Distance(held.AngularVelocity(), {0.95f, 0, 0}), 0, 0.02f);
}

TEST(Physics3D, AMovingBodyIsDrawnEvenlyBetweenSteps) {
  Physics3D::SetGravity({});
  Rigidbody3D& body = Crate({});
  body.SetVelocity({0, 0, 60});
  RunFrames(4);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = body.Trans().Position().z;
    RunFrames();
    // As 60 a second is 1 a frame, an uneven step would show here at once.
    EXPECT_NEAR(body.Trans().Position().z - before, 1, 0.001f);
  }
}

TEST(Wheels, RestAtTheirOriginsThenDriveSteerAndBrake) {
  FlatRoad();
  Cart cart({0, 0.1f, 0});
  RunSeconds(2);
  EXPECT_NEAR(cart.body.Position().y, 0, 0.01f);
  // Each wheel carries a quarter of the mass of 1000.
  EXPECT_NEAR(cart.Ground(0).force, 250 * 9.81f, 20);

  for (const int rear : {2, 3}) cart.wheels[rear]->motorTorque = 300;
  RunSeconds(5);
  // Two wheels at a torque of 300 push with 600 / 0.35, about 1714; over 5 s that makes a speed of
  // some 8.2.
  EXPECT_NEAR(cart.body.Velocity().z, 5 * 600 / 0.35f / 1040, 0.5f);
  EXPECT_GT(cart.Ground(2).forwardSlip, 0.05f);

  for (const int front : {0, 1}) cart.wheels[front]->steerAngle = 10;
  RunSeconds(1);
  EXPECT_GT(cart.body.Position().x, 1);

  for (WheelCollider* wheel : cart.wheels) {
    wheel->motorTorque = 0;
    wheel->brakeTorque = 5000;
  }
  RunSeconds(0.3);
  // Taken while the cart is still moving: a slip near -1 means that the wheel is locked and
  // slides.
  EXPECT_LT(cart.Ground(0).forwardSlip, -0.9f);
  RunSeconds(4);
  EXPECT_LT(Length(cart.body.Velocity()), 0.01f);
}

TEST(Wheels, TheHardStopCarriesADownForceThroughARampAtTopSpeedAndTheLandingIsReported) {
  constexpr float Radius = 40, Angle = 30 * DegToRad, Speed = 150;
  std::vector<Vec2> profile{{-10, 0}};
  // Fifteen chords approximate the arc up to 30 degrees; the straight piece added afterwards
  // carries on in the same direction.
  for (int i = 0; i <= 15; ++i) {
    profile.push_back({60 + Radius * std::sin(Angle * i / 15), Radius * (1 - std::cos(Angle * i / 15))});
  }
  profile.push_back(profile.back() + 15.f * Vec2(std::cos(Angle), std::sin(Angle)));
  Road(profile);
  Road({{100, 0}, {5000, 0}});

  Cart cart({});
  cart.object.Get<Suspension>()->naturalFrequency = 5;
  auto& downForce = cart.object.Add<ConstantForce3D>();
  downForce.relativeForce = {0, -10000, 0};
  auto& heard = cart.object.Add<Listener>();
  RunSeconds(1);
  // The down force has pressed the springs in, so the cart rides 0.15 below its usual height.
  EXPECT_NEAR(cart.body.Position().y, -0.15f, 0.01f);

  // On a radius of 40 this speed means an acceleration of 150² / 40, over 560, far more than
  // springs this soft could carry.
  cart.body.SetVelocity({0, 0, Speed});
  ASSERT_TRUE(test::RunUntil([&] { return cart.body.Position().z > profile.back().x; }, 2));
  // Switched off once the ramp is behind, or it would bend the flight.
  downForce.SetEnabled(false);
  const Vec3 velocity = cart.body.Velocity();
  // The cart must leave along the ramp: sinking through it or being thrown off early would change
  // the angle.
  EXPECT_NEAR(std::atan2(velocity.y, velocity.z), Angle, 0.04f);
  EXPECT_NEAR(Length(velocity), Speed * 0.96f, Speed * 0.04f);
  // Driving over the ramp, however hard it presses, is not a collision.
  EXPECT_EQ(heard.hits, 0);

  cart.body.SetConstraints(Rigidbody3D::FreezeRotation);
  // Level and unable to turn, the cart comes down on its four wheels together.
  cart.body.MoveRotation({});
  // Rising at about 75, the cart needs some 15 s to come down, so this covers the landing and a
  // little more.
  RunSeconds(17);
  EXPECT_GE(heard.hits, 4);
  // The landing was caught by the road; the cart did not break through.
  EXPECT_GT(cart.body.Position().y, -0.2f);
}

}  // namespace
