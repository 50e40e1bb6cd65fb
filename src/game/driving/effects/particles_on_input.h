#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Lets the particle systems on and under its object emit only while the screen is held.
class ParticlesOnInput : public engine::Component {
 private:
  void OnStart() override;
  void OnFrame() override;
  void SetEmission(bool on);

  std::vector<engine::Ref<engine::ParticleSystem>> particles;
};

}  // namespace game
