#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animation;
class Rigidbody3D;
}  // namespace engine

namespace game {

/// A figure that plays random clips, while enabled, until the 3D car knocks it over.
class AnimatedFigure : public engine::Component {
 public:
  void PlayRandomAnim();

  std::vector<std::string> animationsNames;

 protected:
  /// Makes it a kinematic trigger that waits for the car.
  void Stand(engine::Animation* animation);
  virtual void OnKnockedOver(engine::Collider3D& /*by*/) {}

  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::Rigidbody3D> rigid;

 private:
  void OnFrame() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  engine::Ref<engine::Collider3D> coll;
};

}  // namespace game
