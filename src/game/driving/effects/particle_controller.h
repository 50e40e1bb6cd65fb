/*
 * Forwards each request to the ring that its type selects, so callers need to know a type and not
 * a buffer. It keeps no state beyond the list of rings, and how an entry is chosen and reused is
 * left to the ring.
 */
#pragma once

#include "game/driving/effects/particle_buffer.h"
#include "game/flow/scene_singleton.h"

namespace game {

/// The short effects that both cars ask for, each from a ring that is filled before the run.
class ParticleController : public Utils::SceneSingleton<ParticleController> {
 public:
  // The values are indexes into `particleBuffers`, so the list must keep this order:
  // destroyParticles is entry 3.
  enum class Type { sparkles, hitParticles, finishParticle, destroyParticles };

  void ShowParticle(engine::Vec3 position, Type type) { Ring(type).ShowParticle(position); }
  void ShowParticle(engine::Vec3 position, Type type, engine::Color color) { Ring(type).ShowParticle(position, color); }
  void ShowParticle(engine::Vec3 position, Type type, int emitCount) { Ring(type).ShowParticle(position, emitCount); }
  void EnableEmission(engine::Vec3 position, Type type) { Ring(type).EnableEmission(position); }
  void DisableEmission(Type type) { Ring(type).DisableEmission(); }
  void PlayParticles(engine::Vec3 position, Type type) { Ring(type).PlayParticles(position); }
  void PlayParticles(engine::Vec3 position, Type type, const engine::Transform& lookAt) {
    Ring(type).PlayParticles(position, &lookAt);
  }
  void StopParticles(Type type, bool clear) { Ring(type).StopParticles(clear); }

  /// By type.
  std::vector<engine::Ref<ParticleBuffer>> particleBuffers;

 private:
  // A list too short for the type makes at() throw std::out_of_range.
  ParticleBuffer& Ring(Type type) const { return *particleBuffers.at(static_cast<size_t>(type)); }
};

}  // namespace game
