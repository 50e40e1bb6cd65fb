#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// What the 2D car hits to win stars: the flag's pole, a target worth a set number, or a single star to collect.
class FinishFlagTrigger2D : public engine::Component {
 public:
  /// The flag is to measure the car's height.
  static inline engine::Event<> OnFlagHittedEvent;
  /// The flag is to give that many stars.
  static inline engine::Event<int> OnFlagForceStarsEvent;

  engine::Event<> OnFlagHitEvent;
  bool increaseStarsCount = false;  ///< It adds one star, once.
  int forceReachStars = 0;          ///< Above 0 it is worth that many, at any height.

 private:
  void OnCreate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& hit) override;
  void HitBy(const engine::SceneObject& other);

  bool wasHitted = false;
};

}  // namespace game
