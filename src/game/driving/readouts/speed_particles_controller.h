#pragma once

#include "game/flow/scene_singleton.h"

namespace engine {
class ParticleSystem;
class Rigidbody3D;
}  // namespace engine

namespace game {

/// Speed streaks along the 3D car's way, from the particle system on its object: the faster, the more.
class SpeedParticlesController : public Utils::SceneSingleton<SpeedParticlesController> {
 public:
  void ShowParticle() { SetEnabled(true); }
  /// Takes about `emissionFactor` seconds, and is for good.
  void FadeOutParticle() { StartRoutine(FadeOut()); }

  engine::Ref<engine::Rigidbody3D> bodyRigid;
  /// Particles a second for each metre a second.
  float emissionFactor = 1;

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Routine FadeOut();

  engine::Ref<engine::ParticleSystem> particle;
};

}  // namespace game
