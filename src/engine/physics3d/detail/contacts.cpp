/*
 * Turns touches and overlaps into enter, stay and exit calls. During a step, NoteTouch and
 * FindOverlaps stamp the pairs they find with the step's number; EndStep compares the stamps,
 * queues messages and moves on to the next step. Deliver then works from the queue alone, so the
 * components it calls may change the pairs. These hold plain pointers, so Forget must run before a
 * fixture dies.
 */
#include "engine/physics3d/detail/contacts.h"

#include "engine/physics3d/detail/world.h"

namespace engine::physics3d {
namespace {

/// A collision lasts this many steps past its last touch, so that a sliding body does not hit anew at every bump.
constexpr uint64_t GraceSteps = 3;
constexpr size_t MaxPoints = 4;

btVector3 VelocityAt(const Fixture& fixture, const btVector3& point) {
  return fixture.Owner() ? fixture.Owner()->VelocityBeforeStep(point) : btVector3(0, 0, 0);
}

bool IsAtRest(const Fixture& fixture) { return !fixture.disturbed; }

/// Makes the call on the collider's object and on its body's.
void ToOwners(Collider3D& collider, const std::function<void(Component&)>& call) {
  const Ref<Rigidbody3D> body = collider.AttachedBody();
  Broadcast(collider.Object(), call);
  if (body && &body->Object() != &collider.Object()) Broadcast(body->Object(), call);
}

}  // namespace

Contacts::Key Contacts::KeyOf(const Fixture& a, const Fixture& b) {
  return {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id())};
}

void Contacts::NoteTouch(Fixture& first, Fixture& second, const btVector3& point, const btVector3& normal) {
  Pair& pair = pairs.try_emplace(KeyOf(first, second), Pair{&first, &second}).first->second;
  // Only the first touch of a step clears the old points and measures the velocity. A new pair has
  // stamp 0 while steps start at 1, so it comes through here too.
  if (std::exchange(pair.lastStep, step) != step) {
    pair.points.clear();
    pair.relativeVelocity = FromBullet(VelocityAt(*pair.second, point) - VelocityAt(*pair.first, point));
  }
  if (pair.points.size() < MaxPoints) {
    // The pair keeps the order in which it was first seen, so the normal is turned if the fixtures
    // now come the other way round.
    pair.points.push_back({FromBullet(point), FromBullet(pair.first == &first ? normal : -normal)});
  }
}

void Contacts::FindOverlaps(Fixture& fixture) {
  if (!fixture.Shape()) return;
  // A pair needs a trigger in it, so a solid fixture looks among the triggers alone.
  const bool triggersOnly = !fixture.collider.IsTrigger();
  // The fixture already stands at its new pose, so the search runs back along its motion.
  for (Fixture* other : World::Get().Near(*fixture.Shape(), fixture.Pose(), -fixture.motion, triggersOnly)) {
    if (other == &fixture || !(fixture.collider.IsTrigger() || other->collider.IsTrigger())) continue;
    if (!(fixture.Owner() || other->Owner()) || !fixture.Meets(*other)) continue;
    const Key key = KeyOf(fixture, *other);
    const auto known = pairs.find(key);
    if (known != pairs.end() && known->second.lastStep == step) continue;

    // A trigger is always convex, so one of the two is.
    const Fixture& convex = fixture.ConvexShape() ? fixture : *other;
    // Seen from a target held still, the path also runs backwards: a convex shape that moved by 2
    // past a resting target is swept by -2 from where it is now.
    const Fixture& target = &convex == &fixture ? *other : fixture;
    if (TouchesAlong(*convex.ConvexShape(), convex.Pose(), target.motion - convex.motion, *target.Shape(),
                     target.Pose())) {
      pairs.try_emplace(known, key, Pair{&fixture, other, true})->second.lastStep = step;
    }
  }
}

void Contacts::Forget(const Fixture& fixture) {
  std::erase_if(pairs,
                [&](const auto& entry) { return entry.second.first == &fixture || entry.second.second == &fixture; });
}

// A pair at rest may go unstamped without having parted, so it does not end. Otherwise a pair last
// seen in step 10 ends in step 11 if it is a trigger's, and in step 14 if it is solid.
bool Contacts::HasEnded(Pair& pair) const {
  if (IsAtRest(*pair.first) && IsAtRest(*pair.second)) return false;
  return pair.lastStep + (pair.isTrigger ? 0 : GraceSteps) < step;
}

void Contacts::EndStep() {
  for (auto entry = pairs.begin(); entry != pairs.end();) {
    Pair& pair = entry->second;
    const bool ended = pair.announced && HasEnded(pair);
    if (ended || pair.lastStep == step) {
      // The exchange marks the pair as announced and yields the old mark, so its first message is
      // Enter and later ones are Stay.
      const Phase phase = ended ? Phase::Exit : std::exchange(pair.announced, true) ? Phase::Stay : Phase::Enter;
      messages.push_back(
          {phase, pair.isTrigger, pair.first->collider, pair.second->collider, pair.relativeVelocity, pair.points});
    }
    entry = ended ? pairs.erase(entry) : std::next(entry);
  }
  ++step;
}

void Contacts::Deliver() {
  for (const Message& message : std::exchange(messages, {})) {
    if (!message.first || !message.second) continue;
    Tell(message, *message.first, *message.second, 1);
    Tell(message, *message.second, *message.first, -1);
  }
}

// Normals and velocity are stored as the first collider sees them. A sign of -1 turns them for the
// second, so a velocity of (0, -3, 0) becomes (0, 3, 0).
void Contacts::Tell(const Message& message, Collider3D& own, Collider3D& other, float sign) {
  const size_t phase = static_cast<size_t>(message.phase);
  if (message.isTrigger) {
    static constexpr std::array Calls{&Component::OnTriggerEnter3D, &Component::OnTriggerStay3D,
                                      &Component::OnTriggerExit3D};
    return ToOwners(own, [&](Component& component) { (component.*Calls[phase])(other); });
  }

  Rigidbody3D* otherBody = other.AttachedBody();
  Collision3D collision{&other, otherBody, otherBody ? &otherBody->Object() : &other.Object(),
                        message.relativeVelocity * sign};
  for (const Point& point : message.points) {
    collision.contacts.push_back({point.position, point.normal * sign, &own, &other});
  }
  static constexpr std::array Calls{&Component::OnCollisionEnter3D, &Component::OnCollisionStay3D,
                                    &Component::OnCollisionExit3D};
  ToOwners(own, [&](Component& component) { (component.*Calls[phase])(collision); });
}

}  // namespace engine::physics3d
