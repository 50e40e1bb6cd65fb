#pragma once

#include "engine/scene/component.h"

namespace engine {
class Joint2D;
struct Surface2D;
}  // namespace engine

namespace game {

class CarController;

/// A part of the 2D car on joints that can break once the launch boost is over. Broken off, it fades away.
class Part2D : public engine::Component {
 public:
  /// Makes it a free body on breakable joints.
  void EnablePart();
  bool AllJointsAreBreaked() const;
  bool IsColliderEnabled() const;
  void EnableCollider(bool state);

  float brakeForce = 1000;     ///< Newtons at which a joint breaks.
  bool enabledOnStart = true;  ///< Otherwise it holds until another part releases it.
  bool isObligatory = false;   ///< Losing it ends the run.
  /// Released when this one has broken off.
  std::vector<engine::Ref<Part2D>> partsToEnable;
  std::shared_ptr<engine::Surface2D> physicMaterialAfterJump;

 private:
  void OnCreate() override;
  void HandleJumpDelay();
  void HandleJointBreak(engine::Joint2D& joint);
  void SetBreakForce(float newtons);
  engine::Routine WeakenOtherJoints();
  engine::Routine DisableAfterDelay();

  engine::Ref<CarController> myCarController;
  std::vector<engine::Ref<engine::Joint2D>> myJoints;
};

}  // namespace game
