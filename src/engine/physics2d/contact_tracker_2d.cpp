/*
 * Follows which colliders meet and turns that into enter, stay and exit calls. While Box2D steps,
 * its callbacks note solid contacts and record the drag of soft surfaces, which ApplySoftness
 * spends after each sub-step. Collect then completes the solid contacts and finds the trigger
 * overlaps, and Deliver compares both tables with what was already known. Collect needs the moved
 * flags of bodies and colliders, so these may be cleared only after it.
 */
#include "engine/physics2d/contact_tracker_2d.h"

#include <box2d/b2_time_of_impact.h>

#include "engine/math/scalars.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"

namespace engine {
namespace {

// The values index the Calls arrays below, so the orders must agree.
enum Stage { Enter, Stay, Exit };

// All the fixture pairs of two colliders share one Touch, so the points could otherwise pile up.
constexpr size_t MostPointsPerContact = 4;
/// Shapes that moved less than this against each other in a step cannot have passed through one another unseen.
constexpr float ShortestSweep = 0.02f;

/// Soft ground gives way under an impact instead of stopping a body dead. Metres a second squared.
constexpr float HardestSoftBraking = 160;
/// At this speed, in metres a second, soft ground holds back twice as much as at a crawl.
constexpr float DoubleSoftnessSpeed = 20;

struct FixturesInBox : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> found;
};

// The path of a body that ends at its present pose and began `travel` earlier. The present angle
// is used throughout, so turning is left out. With the local centre at zero, the path is that of
// the body's origin and not of its centre of mass.
b2Sweep StraightSweep(const b2Body& body, Vec2 travel) {
  b2Sweep sweep{};
  sweep.localCenter.SetZero();
  sweep.c = body.GetPosition();
  sweep.c0 = sweep.c - ToBox2D(travel);
  sweep.a0 = sweep.a = body.GetAngle();
  return sweep;
}

/// Whether two fixtures overlap now, or came to at some time on their way here.
bool Met(const b2Fixture& a, Vec2 travelA, const b2Fixture& b, Vec2 travelB) {
  if (b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform())) {
    return true;
  }
  if (Distance(travelA, travelB) < ShortestSweep) return false;
  // Catches what passed right through: a body that went 1 m in the step can lie beyond a trigger
  // 0.1 m thick without overlapping it at either end.
  b2TOIInput input;
  input.proxyA.Set(a.GetShape(), 0);
  input.proxyB.Set(b.GetShape(), 0);
  input.sweepA = StraightSweep(*a.GetBody(), travelA);
  input.sweepB = StraightSweep(*b.GetBody(), travelB);
  input.tMax = 1;
  b2TOIOutput output;
  b2TimeOfImpact(&output, &input);
  // A pair that overlapped at the start and is apart now comes back with t at 0. It does not count
  // as met, so its exit call can follow.
  return output.state == b2TOIOutput::e_touching && output.t > 0;
}

/// Makes a call on the collider's object, and on its body's if that is another.
void Tell(Collider2D& collider, const std::function<void(Component&)>& call) {
  Body2D* body = collider.AttachedBody();
  Broadcast(collider.Object(), call);
  if (body && &body->Object() != &collider.Object()) Broadcast(body->Object(), call);
}

void TellCollision(Stage stage, Collider2D& own, Collider2D& other, std::span<const Vec2> points) {
  constexpr std::array Calls{&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                             &Component::OnCollisionExit2D};
  const Collision2D collision{&other.Object(), &other, other.AttachedBody(), points};
  Tell(own, [&](Component& component) { (component.*Calls[stage])(collision); });
}

// The unused points give it the same signature as TellCollision, so that Deliver can call either.
void TellOverlap(Stage stage, Collider2D& own, Collider2D& other, std::span<const Vec2>) {
  constexpr std::array Calls{&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D};
  Tell(own, [&](Component& component) { (component.*Calls[stage])(other); });
}

}  // namespace

void ContactTracker2D::SetLayersCollide(int layerA, int layerB, bool collide) {
  // Written in both directions, because MayMeet looks up only the first collider's layer.
  for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
    LayerMask& excluded = excludedLayers.at(layer);
    excluded = collide ? excluded & ~MaskOf(other) : excluded | MaskOf(other);
  }
}

// Two colliders without a body both have a null one here and so do not meet, whether solid or
// trigger.
bool ContactTracker2D::MayMeet(const Collider2D& a, const Collider2D& b) const {
  return a.body != b.body && !InMask(b.Object().Layer(), excludedLayers[a.Object().Layer()]) &&
         std::ranges::count(a.ignored, b.CreationOrder()) == 0;
}

// Reads the table as the last delivery left it. Either side of a touch may be the body's, and a
// collider that has since been destroyed leaves an empty reference.
bool ContactTracker2D::IsTouching(const Body2D& body, LayerMask mask) const {
  const auto joins = [&](const Collider2D* own, const Collider2D* other) {
    return own && other && own->body == &body && InMask(other->Object().Layer(), mask);
  };
  return std::ranges::any_of(solids, [&](const auto& entry) {
    return joins(entry.second.first, entry.second.second) || joins(entry.second.second, entry.second.first);
  });
}

// Turning sensors down here leaves triggers to FindOverlaps alone.
bool ContactTracker2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() && MayMeet(ColliderOf(*a), ColliderOf(*b));
}

// Swaps the two if need be, so that colliders 7 and 3 land under the key (3, 7) whichever way
// Box2D names them.
ContactTracker2D::Touch& ContactTracker2D::Note(Touches& touches, Collider2D& a, Collider2D& b) {
  if (a.CreationOrder() > b.CreationOrder()) return Note(touches, b, a);
  const auto [place, isNew] = touches.try_emplace({a.CreationOrder(), b.CreationOrder()});
  Touch& touch = place->second;
  if (isNew) touch = {a, b};
  // The first note of a pair in a step drops the points of the step before; later notes in the
  // same step add theirs.
  if (!std::exchange(touch.present, true)) touch.points.clear();
  return touch;
}

void ContactTracker2D::NoteSolid(b2Contact& contact) {
  b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  Touch& touch = Note(solids, ColliderOf(a), ColliderOf(b));
  touch.active = a.GetBody()->IsAwake() || b.GetBody()->IsAwake();
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  for (int i = 0; i < contact.GetManifold()->pointCount && touch.points.size() < MostPointsPerContact; ++i) {
    touch.points.push_back(FromBox2D(manifold.points[i]));
  }
}

// A bounce can begin and end between two sub-steps.
void ContactTracker2D::BeginContact(b2Contact* contact) { NoteSolid(*contact); }

void ContactTracker2D::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  b2Fixture *a = contact->GetFixtureA(), *b = contact->GetFixtureB();
  // Either side may be the soft one, and if both are, each slows the other. The comparison below
  // also turns away a softness that is not a number.
  for (const auto& [ground, mover] : {std::pair(a, b), std::pair(b, a)}) {
    const Surface2D* surface = ColliderOf(*ground).surface.get();
    if (!surface || !(surface->softness > 0)) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    float load = 0;
    for (int i = 0; i < impulse->count; ++i) load += impulse->normalImpulses[i];
    // Only recorded here, along the surface and in proportion to how hard it was pressed in this
    // sub-step.
    drags.push_back({mover->GetBody(), manifold.normal.Skew(), load * surface->softness});
  }
}

void ContactTracker2D::ApplySoftness(float seconds) {
  for (const Drag& drag : drags) {
    const float speed = b2Dot(drag.body->GetLinearVelocity(), drag.tangent);
    const float momentum = speed * drag.body->GetMass();
    const float ploughing = drag.impulse * (1 + std::abs(speed) / DoubleSoftnessSpeed);
    // Take 2 kg at 10 m/s, a recorded impulse of 0.5 and a sub-step of 0.01 s. Ploughing is 0.5 *
    // (1 + 10 / 20) = 0.75, below the limit of 160 * 0.01 * 2 = 3.2, so the body loses 0.375 m/s.
    const float limit = std::min(ploughing, HardestSoftBraking * seconds * drag.body->GetMass());
    // Clamping the momentum itself means the drag can stop a body but not push it backwards.
    drag.body->ApplyLinearImpulseToCenter(-Clamp(momentum, -limit, limit) * drag.tangent, false);
  }
  drags.clear();
}

bool ContactTracker2D::HasMoved(const Collider2D& collider) {
  return collider.moved || (collider.body && collider.body->moved);
}

Vec2 ContactTracker2D::Travel(const Collider2D& collider) {
  return collider.body ? collider.body->pose.position - collider.body->previousPose.position : Vec2(0);
}

void ContactTracker2D::FindOverlaps(const b2World& world, Collider2D& collider) {
  const Vec2 travel = Travel(collider);
  FixturesInBox nearby;
  for (const b2Fixture* fixture : collider.fixtures) {
    b2AABB swept;
    fixture->GetShape()->ComputeAABB(&swept, fixture->GetBody()->GetTransform(), 0);
    // Covers the start of the way as well as its end: a box from 0 to 1 that travelled 3 is
    // searched from -3 to 1.
    swept.Combine({swept.lowerBound - ToBox2D(travel), swept.upperBound - ToBox2D(travel)});
    nearby.found.clear();
    world.QueryAABB(&nearby, swept);
    for (b2Fixture* candidate : nearby.found) {
      if (!fixture->IsSensor() && !candidate->IsSensor()) continue;
      Collider2D& other = ColliderOf(*candidate);
      // The query also finds the collider's own fixtures; MayMeet turns them away, as they share
      // its body.
      if (MayMeet(collider, other) && Met(*fixture, travel, *candidate, Travel(other))) {
        Note(overlaps, collider, other).active = true;
      }
    }
  }
}

void ContactTracker2D::Collect(b2World& world, const std::vector<Collider2D*>& colliders) {
  // A contact that lasts gets no new begin call, so the whole list is gone through after each
  // step.
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) NoteSolid(*contact);
  }
  const auto isUnchanged = [](const Collider2D* collider) {
    return collider && !collider->fixtures.empty() && !HasMoved(*collider);
  };
  // An overlap of two colliders that both stayed put is kept without a test, and stays inactive so
  // that it brings no stay calls. Others must be found again below, or they end. A collider
  // without fixtures, such as one switched off, ends its overlaps too.
  for (auto& [key, overlap] : overlaps) {
    overlap.present = isUnchanged(overlap.first) && isUnchanged(overlap.second);
    overlap.active = false;
  }
  for (Collider2D* collider : colliders) {
    if (HasMoved(*collider)) FindOverlaps(world, *collider);
  }
}

void ContactTracker2D::Deliver() {
  // What the calls do takes effect in the next step, so the tables stay as they are meanwhile.
  const auto deliver = [](Touches& touches, auto tell) {
    for (auto entry = touches.begin(); entry != touches.end();) {
      Touch& touch = entry->second;
      // Clears `present` for the next step while reading it. A pair noted in steps 1 and 2 but not
      // in 3 gets Enter, Stay and Exit in turn, and is then erased.
      const Stage stage = !std::exchange(touch.present, false) ? Exit : std::exchange(touch.known, true) ? Stay : Enter;
      if (stage == Exit) touch.points.clear();
      // Enter and exit go out even for resting pairs, but nothing is told once either collider is
      // gone.
      if (touch.first && touch.second && (stage != Stay || touch.active)) {
        tell(stage, *touch.first, *touch.second, touch.points);
        tell(stage, *touch.second, *touch.first, touch.points);
      }
      entry = stage == Exit ? touches.erase(entry) : std::next(entry);
    }
  };
  deliver(overlaps, TellOverlap);
  deliver(solids, TellCollision);
}

}  // namespace engine
