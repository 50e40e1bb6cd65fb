#pragma once

#include "engine/particles/particle_system.h"
#include "game/flow/scene_singleton.h"

namespace game {

/// The streamers over a 3D level's ramp.
class ParticlesManager : public Utils::SceneSingleton<ParticlesManager> {
 public:
  void PlayRampParticles() {
    for (engine::ParticleSystem* streamer : rampParticles) streamer->Play();
  }

  std::vector<engine::Ref<engine::ParticleSystem>> rampParticles;
};

}  // namespace game
