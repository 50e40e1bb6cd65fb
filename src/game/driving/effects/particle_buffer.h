#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A ring of copies of one particle object, handed out in turn whether or not the last use is over.
class ParticleBuffer : public engine::Component {
 public:
  void ShowParticle(engine::Vec3 position) { ShowParticle(position, singleEmitCount); }
  void ShowParticle(engine::Vec3 position, int emitCount);
  void ShowParticle(engine::Vec3 position, engine::Color color);
  void EnableEmission(engine::Vec3 position);
  void PlayParticles(engine::Vec3 position, const engine::Transform* lookAt = nullptr);

  // On the whole ring.
  void DisableEmission();
  void StopParticles(bool clear);

  /// The ring's first entry, built from a template so that it can be copied.
  engine::Ref<engine::SceneObject> firstParticle;
  int particlesBufforCount = 100;
  int singleEmitCount = 1;

 private:
  void OnStart() override;
  /// The next entry, switched on and in place; none from an empty ring.
  engine::ParticleSystem* HandOut(engine::Vec3 position);

  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  size_t bufferIndex = 0;
};

}  // namespace game
