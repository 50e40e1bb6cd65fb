/*
 * Builds the ring at start and routes each way of showing particles through HandOut, which picks,
 * activates and places the next entry. The callers then emit, play or enable emission on it.
 * Before the start the ring is empty and requests do nothing.
 */
#include "game/driving/effects/particle_buffer.h"

#include "engine/particles/particle_system.h"

using namespace engine;

namespace game {

void ParticleBuffer::OnStart() {
  for (int i = 0; i < particlesBufforCount; ++i) {
    SceneObject& entry = i == 0 ? *firstParticle : firstParticle->Copy(&Object());
    particleSystems.push_back(entry.Get<ParticleSystem>());
    entry.SetActive(false);
  }
}

ParticleSystem* ParticleBuffer::HandOut(Vec3 position) {
  if (particleSystems.empty()) return nullptr;
  ParticleSystem& entry = *particleSystems[bufferIndex];
  // Wraps at the end: with 100 entries, 99 is followed by 0, so the 101st request reuses the first
  // entry.
  bufferIndex = (bufferIndex + 1) % particleSystems.size();
  entry.Object().SetActive(true);
  entry.Trans().SetPosition(position);
  return &entry;
}

void ParticleBuffer::ShowParticle(Vec3 position, int emitCount) {
  if (ParticleSystem* entry = HandOut(position)) entry->Emit(emitCount);
}

void ParticleBuffer::ShowParticle(Vec3 position, Color color) {
  if (ParticleSystem* entry = HandOut(position)) {
    // The colour stays on the entry, and later uses keep it until another coloured call.
    entry->settings.startColor = color;
    entry->Emit(singleEmitCount);
  }
}

void ParticleBuffer::EnableEmission(Vec3 position) {
  if (ParticleSystem* entry = HandOut(position)) entry->emissionEnabled = true;
}

void ParticleBuffer::PlayParticles(Vec3 position, const Transform* lookAt) {
  if (ParticleSystem* entry = HandOut(position)) {
    // Turned after HandOut has placed it, since the direction depends on its position.
    if (lookAt) entry->Trans().LookAt(lookAt->Position());
    entry->Play();
  }
}

void ParticleBuffer::DisableEmission() {
  for (ParticleSystem* entry : particleSystems) entry->emissionEnabled = false;
}

void ParticleBuffer::StopParticles(bool clear) {
  for (ParticleSystem* entry : particleSystems) {
    if (!entry->IsPlaying()) continue;
    entry->Stop(true, clear);
    // Without `clear` the object stays on, so particles already out are not hidden with it.
    if (clear) entry->Object().SetActive(false);
  }
}

}  // namespace game
