#pragma once

#include "engine/scene/component.h"

namespace game {

class AnimatedObject;

/// Shows the player that the 2D car is in a zone that forgives being too slow or lying on the roof.
class IgnoreGameOverAnim : public engine::Component {
 public:
  /// Plays forwards, looping or once, or else once backwards. Nothing happens if that is the state already.
  void DoAnim(bool state, bool loop);

  /// Loop while the car is in such a zone.
  bool animOnEnterIgnoreGameOverVelocity = false, animOnEnterIgnoreGameOverUpsideDown = false;
  /// Play once whenever the zone keeps the run from ending.
  bool animOnTryGameOverVelocity = false, animOnTryGameOverUpsideDown = false;
  std::vector<engine::Ref<AnimatedObject>> anims;

 private:
  void OnCreate() override;
  void PlayOnce();

  bool animState = false;
};

}  // namespace game
