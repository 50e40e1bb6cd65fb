#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// The finish zone of a level, for both cars: where it is, and whether the car is in it.
class FinishTrigger : public engine::Component {
 public:
  /// Zero in a level without a finish.
  static engine::Vec3 FinishWorldPos();

  /// A car is in the finish zone.
  static inline bool IsDone = false;
  /// A car is in this zone.
  bool done = false;

  /// The finish point, if it is not the zone's own position.
  engine::Ref<engine::Transform> overrideEndPosition;
  /// Where the 3D car is put at the end; the zone itself by default.
  engine::Ref<engine::Transform> endPosTrans;
  bool ignoreExitTrigger = false;         ///< Leaving the zone does not undo the finish.
  bool disableCarRigidOnTrigger = false;  ///< Brake the 2D car hard or freeze the 3D one, and stop watching it.
  /// For the 2D car. The exit is also raised at the start.
  engine::Event<> OnFinishEnterEvent, OnFinishExitEvent;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnTriggerExit3D(engine::Collider3D& other) override;
  bool AwaitsEntry() const { return Enabled() && !done; }
  bool AwaitsExit() const { return Enabled() && done && !ignoreExitTrigger; }

  static inline engine::Ref<engine::Transform> ZoneTrans, OverrideTrans;
};

}  // namespace game
