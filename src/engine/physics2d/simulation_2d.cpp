/*
 * Keeps a Box2D world in agreement with the scene's bodies, colliders and joints, and steps it.
 * Components sign in and out through Add and Remove, and their changes wait as flags until
 * Synchronize carries them into Box2D before a step or raycast. A step takes in moves made by
 * hand, synchronizes, simulates in sub-steps, reads the poses back into the transforms, and then
 * collects contacts. Joints break and contact calls go out last, when the results are in place.
 * The Box2D handles kept in the components are made and destroyed here.
 */
#include "engine/physics2d/simulation_2d.h"

#include "engine/math/scalars.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/support/guard.h"

namespace engine {
namespace {

// Box2D moves a body at most 2 m and a quarter turn in one of its steps, so a physics step is cut into as many
// sub-steps as the fastest body needs.
constexpr float MetresPerSubStep = 0.8f;
constexpr float RadiansPerSubStep = 1.2f;
constexpr int FewestSubSteps = 2, MostSubSteps = 24;
constexpr int VelocityIterations = 10, PositionIterations = 4;

/// A transform that differs by less than this (metres, radians) from what it was given has only been rounded.
constexpr float PoseTolerance = 2e-3f;

// The result lies within half a turn either way: from 3 to -3 it is about 0.28, not -6.
float ShortestTurn(float from, float to) { return std::remainder(to - from, 2 * Pi); }

bool IsSamePose(Pose2D a, Pose2D b) {
  return Distance(a.position, b.position) < PoseTolerance && std::abs(ShortestTurn(a.angle, b.angle)) < PoseTolerance;
}

int Depth(const SceneObject& object) { return object.Parent() ? 1 + Depth(*object.Parent()) : 0; }

/// Changes whenever the object moves relative to `frame`, itself or an object above it.
uint32_t MountingVersion(const SceneObject& object, const SceneObject& frame) {
  // The frame's own version is left out, so a body that merely moves does not have its fixtures
  // remade.
  return &object == &frame ? 0 : object.Trans().LocalVersion() + MountingVersion(*object.Parent(), frame);
}

// Box2D reports fixtures in no particular order. Returning the fraction cuts the ray off at this
// hit, so that a later report can only be nearer; -1 goes on as if the fixture were not there.
struct NearestSolid : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float PassThrough = -1;
    Collider2D& collider = ColliderOf(*fixture);
    if (fixture->IsSensor() || !InMask(collider.Object().Layer(), mask)) return PassThrough;
    hit = {&collider, FromBox2D(point), FromBox2D(normal)};
    return fraction;
  }
  LayerMask mask = AllLayers;
  std::optional<RayHit2D> hit;
};

}  // namespace

Simulation2D& Simulation2D::Get() {
  // Never destroyed, so that it outlives whatever components are left at exit.
  static Simulation2D& simulation = *new Simulation2D;
  return simulation;
}

void Simulation2D::ResetWorld() {
  world = std::make_unique<b2World>(ToBox2D(gravity));
  // Forces must last through all the sub-steps of a step; Simulate clears them at its end.
  world->SetAutoClearForces(false);
  world->SetContactFilter(&contacts);
  world->SetContactListener(&contacts);
}

// A world remembers its past in the order of its tables; with a new one, each load of a level plays out alike.
void Simulation2D::ResetWorldIfEmpty() {
  // Joints need no check, because a joint has a handle only while both its bodies do, and removing
  // a body detaches them.
  if (bodies.empty() && colliders.empty()) ResetWorld();
}

void Simulation2D::SetGravity(Vec2 value) {
  gravity = value;
  world->SetGravity(ToBox2D(gravity));
  // A sleeping body would not feel the change.
  for (Body2D* body : bodies) body->handle->SetAwake(true);
}

void Simulation2D::SetLayersCollide(int layerA, int layerB, bool collide) {
  contacts.SetLayersCollide(layerA, layerB, collide);
  for (Collider2D* collider : colliders) Refilter(*collider);
}

// Box2D looks at the pairs again in its next step. The moved flag does the same for triggers,
// which are tested outside Box2D.
void Simulation2D::Refilter(Collider2D& collider) {
  for (b2Fixture* fixture : collider.fixtures) fixture->Refilter();
  if (collider.body) collider.body->handle->SetAwake(true);
  collider.moved = true;
}

void Simulation2D::Add(Body2D& body) {
  const b2BodyDef definition;
  body.handle = world->CreateBody(&definition);
  body.Teleport(Pose2D::Of(body.Trans()));
  // With the shown pose equal to the body's own, the next ShowPoses does not take the starting
  // place for a move by hand.
  body.writtenPose = body.shownPose = body.pose;
  body.makeChanged = true;
  // These may hang on a body higher up or stand as scenery, and must change over to this one.
  for (Collider2D* collider : body.AttachedColliders()) collider->stale = true;
  bodies.push_back(&body);
  orderStale = true;
}

void Simulation2D::Add(Collider2D& collider) {
  collider.stale = true;
  colliders.push_back(&collider);
}

void Simulation2D::Add(Joint2D& joint) { joints.push_back(&joint); }

void Simulation2D::Remove(Body2D& body) {
  // Destroying a Box2D body destroys its joints too, which would leave dangling handles in the
  // components. Each Detach takes one joint off the list, so the loop ends. The components stay
  // signed in, and get a new joint once both bodies are there again.
  while (b2JointEdge* edge = body.handle->GetJointList()) {
    Detach(*reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer));
  }
  // Their fixtures would die with the body as well. Now stale, they find another body or become
  // scenery at the next synchronization.
  for (Collider2D* collider : colliders) {
    if (collider->body == &body) Detach(*collider);
  }
  world->DestroyBody(std::exchange(body.handle, nullptr));
  std::erase(bodies, &body);
  orderStale = true;
  ResetWorldIfEmpty();
}

void Simulation2D::Remove(Collider2D& collider) {
  Detach(collider);
  std::erase(colliders, &collider);
  ResetWorldIfEmpty();
}

void Simulation2D::Remove(Joint2D& joint) {
  Detach(joint);
  std::erase(joints, &joint);
}

// Does no harm to a collider that holds nothing, so it can precede each Attach.
void Simulation2D::Detach(Collider2D& collider) {
  if (collider.body) {
    for (b2Fixture* fixture : collider.fixtures) collider.body->handle->DestroyFixture(fixture);
    // Destroying a fixture makes Box2D work out the mass afresh from densities, so ApplyMass has
    // to set it again.
    std::exchange(collider.body, nullptr)->makeChanged = true;
  }
  if (collider.fixedHandle) world->DestroyBody(std::exchange(collider.fixedHandle, nullptr));
  collider.fixtures.clear();
  collider.stale = true;
}

void Simulation2D::Detach(Joint2D& joint) {
  if (joint.handle) world->DestroyJoint(std::exchange(joint.handle, nullptr));
}

void Simulation2D::Attach(Collider2D& collider) {
  Body2D* body = collider.AttachedBody();
  // A body that is not in the simulation has no handle. The collider stays stale without fixtures,
  // and is tried again at each synchronization; so is scenery out of reach below.
  if (body && !body->handle) return;
  if (body) {
    collider.body = body;
    body->makeChanged = true;
  } else {
    const Pose2D pose = Pose2D::Of(collider.Trans());
    if (!IsWithinReach(pose.position)) return;
    b2BodyDef definition;
    definition.position = ToBox2D(pose.position);
    definition.angle = pose.angle;
    collider.fixedHandle = world->CreateBody(&definition);
  }

  const Surface2D surface = collider.surface ? *collider.surface : Surface2D();
  // Turns negative, infinite and undefined settings into 0. The density stays at its default of 0,
  // as ApplyMass sets the body's mass as a whole.
  const auto sane = [](float value) { return IsFinite(value) ? std::max(value, 0.f) : 0; };
  b2FixtureDef definition;
  definition.friction = sane(surface.friction);
  definition.restitution = sane(surface.bounciness);
  definition.isSensor = collider.isTrigger;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  const SceneObject& frame = body ? body->Object() : collider.Object();
  ForEachShape(collider, frame, [&](const b2Shape& shape) {
    // The shape lives only during this call; CreateFixture makes its own copy.
    definition.shape = &shape;
    collider.fixtures.push_back((body ? body->handle : collider.fixedHandle)->CreateFixture(&definition));
  });
  collider.seenMounting = MountingVersion(collider.Object(), frame);
  collider.seenScale = collider.Trans().WorldScale();
  collider.stale = false;
  collider.moved = true;
}

void Simulation2D::Synchronize(Collider2D& collider) {
  const Transform& transform = collider.Trans();
  if (std::exchange(collider.seenVersion, transform.Version()) != transform.Version() && !collider.stale) {
    // Scenery is remade after any change of its transform. On a body, the version also changes as
    // the body moves, so only a new scale or a shift relative to the body counts.
    collider.stale = !collider.body || Vec2(transform.WorldScale()) != collider.seenScale ||
                     MountingVersion(collider.Object(), collider.body->Object()) != collider.seenMounting;
  }
  if (!collider.stale) return;
  Detach(collider);
  Attach(collider);
}

// Colliders that are switched off count too: a body's balance must not change with them.
void Simulation2D::ApplyMass(Body2D& body) {
  // Adds up the shapes at a density of 1. Until it is divided below, the centre is a sum weighted
  // by mass, and the inertia is about the body's origin.
  b2MassData whole{0, {0, 0}, 0};
  for (const Collider2D* collider : body.AttachedColliders()) {
    ForEachShape(*collider, body.Object(), [&](const b2Shape& shape) {
      b2MassData piece;
      shape.ComputeMass(&piece, 1);
      whole = {whole.mass + piece.mass, whole.center + piece.mass * piece.center, whole.I + piece.I};
    });
  }
  const bool hasArea = whole.mass > 0;
  const b2Vec2 middle = hasArea ? 1 / whole.mass * whole.center : b2Vec2(0, 0);
  constexpr float LeastGyration = 1e-3f;
  // Inertia per kilogram about the shapes' own middle. A 2 by 1 box centred on (3, 0) has 18.83 /
  // 2 - 9 = 0.417. The lower bound keeps the inertia positive for tiny shapes, and a body without
  // area, such as one of edges only, gets 1.
  const float gyration = hasArea ? std::max(whole.I / whole.mass - middle.LengthSquared(), LeastGyration) : 1;
  const b2Vec2 center = body.centerOfMass ? ToBox2D(*body.centerOfMass) : middle;
  // Box2D expects the inertia about the body's origin, so the centre's distance goes back in: at 6
  // kg the same box gets 6 * (0.417 + 9) = 56.5.
  const b2MassData scaled{body.mass, center, body.mass * (gyration + center.LengthSquared())};
  body.handle->SetMassData(&scaled);
}

// The order matters. A new Box2D body is static and ignores velocities, so its type comes first;
// changing the type or the mass can also alter mass data and velocity, so ApplyMass follows
// SetType and the velocities are written last. That is why both earlier blocks ask for the third.
void Simulation2D::Synchronize(Body2D& body) {
  b2Body& handle = *body.handle;
  if (std::exchange(body.poseChanged, false)) {
    handle.SetTransform(ToBox2D(body.pose.position), body.pose.angle);
    body.motionChanged = true;
  }
  if (std::exchange(body.makeChanged, false)) {
    handle.SetType(body.kinematic ? b2_kinematicBody : b2_dynamicBody);
    handle.SetLinearDamping(body.linearDrag);
    handle.SetAngularDamping(body.angularDrag);
    if (!body.kinematic) ApplyMass(body);
    body.motionChanged = true;
  }
  if (std::exchange(body.motionChanged, false)) {
    handle.SetAwake(true);
    handle.SetLinearVelocity(ToBox2D(body.velocity));
    handle.SetAngularVelocity(body.angularVelocity * DegToRad);
  }
}

void Simulation2D::Synchronize(Joint2D& joint) {
  if (!joint.handle) {
    const Body2D* own = joint.Get<Body2D>();
    const Body2D* connected = joint.connectedBody;
    // Tried again at each synchronization until both bodies are in the simulation and distinct.
    if (!own || !own->handle || !connected || !connected->handle || own == connected) return;
    // Settled once and then kept, so a joint that is made again pulls the bodies back to how they
    // first stood.
    if (!joint.connectedAnchor) {
      const b2Vec2 inWorld = own->handle->GetWorldPoint(ToBox2D(joint.anchor));
      joint.connectedAnchor = FromBox2D(connected->handle->GetLocalPoint(inWorld));
    }
    joint.handle = joint.Create(*world, *own->handle, *connected->handle, joint.anchor, *joint.connectedAnchor);
    // Lets Remove find the component from the Box2D joint.
    joint.handle->GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
  }
  joint.Prepare(*joint.handle);
}

void Simulation2D::Synchronize() {
  // Colliders come first because attaching one makes its body work out its mass anew, and joints
  // last because their anchors are taken from the bodies' current poses.
  for (Collider2D* collider : colliders) Synchronize(*collider);
  for (Body2D* body : bodies) Synchronize(*body);
  for (Joint2D* joint : joints) Synchronize(*joint);
}

std::optional<RayHit2D> Simulation2D::Raycast(Vec2 from, Vec2 to, LayerMask mask) {
  // Brings in changes made since the last step, so that the ray meets the scene as it now stands.
  Synchronize();
  NearestSolid nearest;
  nearest.mask = mask;
  world->RayCast(&nearest, ToBox2D(from), ToBox2D(to));
  if (nearest.hit) nearest.hit->distance = Distance(from, nearest.hit->point);
  return nearest.hit;
}

void Simulation2D::SortParentsFirst() {
  // ShowPoses relies on parents coming first. Creation order settles ties the same way in every
  // run.
  std::ranges::sort(bodies, {}, [](Body2D* body) { return std::pair(Depth(body->Object()), body->CreationOrder()); });
  for (Body2D* body : bodies) {
    const SceneObject* parent = body->Object().Parent();
    body->hasCarrier = parent && parent->GetInParents<Body2D>();
  }
}

void Simulation2D::ShowPoses(float blend) {
  if (std::exchange(orderStale, false)) SortParentsFirst();
  // All moves by hand are read before any transform is written, because writing a parent moves the
  // bodies below it. A carried body is passed over, as its transform follows its carrier.
  for (Body2D* body : bodies) {
    if (body->Trans().Version() == body->shownVersion || body->IsCarried()) continue;
    const Pose2D found = Pose2D::Of(body->Trans());
    if (!IsSamePose(found, body->shownPose)) body->Teleport(found);
  }
  for (Body2D* body : bodies) {
    Transform& transform = body->Trans();
    // The angle can be blended directly because it counts whole turns: halfway from 6.2 to 6.4 is
    // 6.3, with no jump at a full circle.
    const Pose2D wanted = blend >= 1 ? body->pose
                                     : Pose2D{Lerp(body->previousPose.position, body->pose.position, blend),
                                              Lerp(body->previousPose.angle, body->pose.angle, blend)};
    // Parents have been written by now, so a body below a moved one shows a new version and is put
    // back in its own place even if its pose is unchanged.
    if (transform.Version() == body->shownVersion && (wanted == body->writtenPose || body->IsCarried())) continue;
    if (!body->IsCarried()) {
      transform.SetPose(Vec3(wanted.position, transform.Position().z),
                        AngleAxis(wanted.angle * RadToDeg, axis::Forward));
      body->writtenPose = wanted;
    }
    // Read back rather than copied, since the transform may round. For a carried body this is
    // where its carrier has taken it.
    body->shownPose = Pose2D::Of(transform);
    body->shownVersion = transform.Version();
  }
}

int Simulation2D::SubStepsFor(float seconds) const {
  float needed = 0;
  for (const Body2D* body : bodies) {
    needed = std::max({needed, Length(body->velocity) * seconds / MetresPerSubStep,
                       std::abs(body->angularVelocity) * DegToRad * seconds / RadiansPerSubStep});
  }
  // At 100 m/s and 0.02 s a body goes 2 m, which needs 2 / 0.8 = 2.5 and so 3 sub-steps.
  return Clamp(CeilToInt(needed), FewestSubSteps, MostSubSteps);
}

void Simulation2D::Simulate(float seconds) {
  for (Body2D* body : bodies) {
    // Taken once for the whole step; Box2D goes on applying it in each sub-step until ClearForces.
    const Vec2 force = std::exchange(body->pendingForce, {});
    if (force != Vec2(0)) body->handle->ApplyForceToCenter(ToBox2D(force), true);
  }
  const int subSteps = SubStepsFor(seconds);
  for (int i = 0; i < subSteps; ++i) {
    world->Step(seconds / subSteps, VelocityIterations, PositionIterations);
    contacts.ApplySoftness(seconds / subSteps);
    for (Joint2D* joint : joints) {
      // Asked for with an inverse time of 1, the reaction force is the impulse of this sub-step.
      if (joint->handle) joint->impulseInStep += FromBox2D(joint->handle->GetReactionForce(1));
    }
  }
  world->ClearForces();
}

void Simulation2D::ReadBack() {
  for (Body2D* body : bodies) {
    body->previousPose = body->pose;
    body->pose = {FromBox2D(body->handle->GetPosition()), body->handle->GetAngle()};
    body->velocity = FromBox2D(body->handle->GetLinearVelocity());
    body->angularVelocity = body->handle->GetAngularVelocity() * RadToDeg;
  }
  // Writing the poses moves carried bodies along with their carriers; the loop below then takes
  // their new poses from the transforms.
  ShowPoses(1);
  for (Body2D* body : bodies) {
    if (body->IsCarried() && IsWithinReach(body->shownPose.position)) {
      // A transform knows no whole turns, so only the shortest turn is added: from 6.2 to a shown
      // 0.1 gives about 6.38.
      body->pose = {body->shownPose.position, body->pose.angle + ShortestTurn(body->pose.angle, body->shownPose.angle)};
      body->handle->SetTransform(ToBox2D(body->pose.position), body->pose.angle);
    }
    body->moved |= body->pose != body->previousPose;
  }
}

void Simulation2D::BreakOverloadedJoints(float seconds) {
  // Gathered first, because switching a joint off takes it out of the list being walked.
  std::vector<Joint2D*> broken;
  for (Joint2D* joint : joints) {
    // The summed impulse over the step's time is the average force: 5 N s in 0.02 s is 250 N. The
    // sum starts again from zero for the next step.
    if (Length(std::exchange(joint->impulseInStep, {})) / seconds > joint->breakForce) broken.push_back(joint);
  }
  for (Joint2D* joint : broken) {
    joint->SetEnabled(false);
    joint->Destroy();
    Guard([&] { joint->Broke.Raise(*joint); }, joint);
  }
}

void Simulation2D::Step(float seconds) {
  // Replaces the blended poses drawn between steps with the true ones, after taking in moves by
  // hand.
  ShowPoses(1);
  for (Body2D* body : bodies) {
    // The carrier was moved since the last step, so the carried body is put where its transform
    // now is.
    if (body->IsCarried() && !IsSamePose(body->shownPose, body->pose)) body->Teleport(body->shownPose);
  }
  Synchronize();
  Simulate(seconds);
  ReadBack();
  contacts.Collect(*world, colliders);
  // Cleared after Collect, which reads the flags, and before the calls below, so that moves made
  // in those calls count for the next step.
  for (Body2D* body : bodies) body->moved = false;
  for (Collider2D* collider : colliders) collider->moved = false;
  BreakOverloadedJoints(seconds);
  contacts.Deliver();
}

}  // namespace engine
