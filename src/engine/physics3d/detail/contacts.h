#pragma once

#include <LinearMath/btVector3.h>

#include <map>
#include <vector>

#include "engine/physics3d/collision_3d.h"

namespace engine::physics3d {

class Fixture;

/// Remembers which colliders touch or overlap from step to step, and tells their components when that changes.
class Contacts {
 public:
  /// Two solid fixtures touch in this step; the normal points from the second to the first.
  void NoteTouch(Fixture& first, Fixture& second, const btVector3& point, const btVector3& normal);
  /// Tests the triggers that the disturbed fixture may have met on its way.
  void FindOverlaps(Fixture& fixture);
  /// Drops the fixture's contacts without a word.
  void Forget(const Fixture& fixture);

  /// Works out what began, goes on and ended in this step. Call it while the fixtures are still marked as disturbed.
  void EndStep();
  /// Calls the components, which may change anything.
  void Deliver();

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Point {
    Vec3 position, normal;
  };
  struct Pair {
    Fixture *first, *second;
    bool isTrigger = false;
    bool announced = false;
    uint64_t lastStep = 0;
    Vec3 relativeVelocity;  ///< Of the second, seen from the first.
    std::vector<Point> points;
  };
  struct Message {
    Phase phase;
    bool isTrigger;
    Ref<Collider3D> first, second;
    Vec3 relativeVelocity;
    std::vector<Point> points;
  };
  using Key = std::pair<uint64_t, uint64_t>;

  static Key KeyOf(const Fixture& a, const Fixture& b);
  bool HasEnded(Pair& pair) const;
  static void Tell(const Message& message, Collider3D& own, Collider3D& other, float sign);

  std::map<Key, Pair> pairs;
  std::vector<Message> messages;
  uint64_t step = 1;
};

}  // namespace engine::physics3d
