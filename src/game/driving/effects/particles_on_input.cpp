/*
 * Gathers the systems once at start, inactive ones included, then switches their emission when the
 * pointer goes down or up.
 */
#include "game/driving/effects/particles_on_input.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"

using namespace engine;

namespace game {

void ParticlesOnInput::OnStart() {
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(Include::Inactive)) {
    particles.push_back(system);
  }
  SetEmission(false);
}

void ParticlesOnInput::OnFrame() {
  // A release wins over a press in the same frame, so emission ends up off.
  if (Input::PointerReleased() || Input::PointerPressed()) SetEmission(!Input::PointerReleased());
}

void ParticlesOnInput::SetEmission(bool on) {
  for (ParticleSystem* system : particles) system->emissionEnabled = on;
}

}  // namespace game
