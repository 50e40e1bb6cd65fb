#pragma once

#include "engine/scene/component.h"
#include "game/progression/fwd.h"

namespace game {

/// The finish's confetti: the emitters among its children fire one after the other, each from a random place.
class ResultPageParticleController : public engine::Component {
 public:
  void Enable();
  void Disable();

  float particleShootDelay = 0.5f;  ///< Real seconds between shots, on average.
  int deltaX = 5;                   ///< Shots stand at up to twice this to either side.
  engine::Ref<engine::SceneObject> renderTextureObject;

 private:
  engine::Routine ParticlesCor();
};

}  // namespace game
