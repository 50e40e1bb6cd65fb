/*
 * Runs one reusable effect: Show claims it and plays its systems, and UpdateEffect has to be
 * polled to release it.
 */
#include "game/driving/effects/effect.h"

#include "engine/particles/particle_system.h"

using namespace engine;

namespace Effects {

void Effect::Show(Vec3 position) {
  if (std::exchange(isUsed, true)) return;
  Trans().SetPosition(position + positionOffset);
  for (ParticleSystem* system : particles) system->Play();
}

void Effect::UpdateEffect() {
  // With no systems any_of is false, so an empty effect is free again at the next update.
  isUsed = isUsed && std::ranges::any_of(particles, [](const ParticleSystem* system) { return system->IsPlaying(); });
}

void Effect::Reset(bool clear) {
  if (isUsed) return;
  for (ParticleSystem* system : particles) system->Stop(true, clear);
}

void Effect::SetParticles(std::vector<Ref<ParticleSystem>> systems) {
  if (!systems.empty()) particles = std::move(systems);
}

}  // namespace Effects
