/*
 * While enabled, aims the particle system along the body's velocity and scales its rate by the
 * speed; fading shrinks that scale, then disables the component.
 */
#include "game/driving/readouts/speed_particles_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace game {

using namespace engine;

void SpeedParticlesController::OnStart() {
  particle = Get<ParticleSystem>();
  particle->settings.rate = 0;
  SetEnabled(false);
}

void SpeedParticlesController::OnFrame() {
  const Vec3 velocity = bodyRigid ? bodyRigid->Velocity() : Vec3();
  Trans().SetRotation(LookRotation(velocity));
  // The last step of FadeOut can take emissionFactor below 0, which the max turns into a rate of
  // 0.
  particle->settings.rate = Length(velocity) * std::max(emissionFactor, 0.f);
}

Routine SpeedParticlesController::FadeOut() {
  do {
    emissionFactor -= Time::DeltaTime();
    co_await NextFrame{};
  } while (emissionFactor > 0);
  SetEnabled(false);
}

}  // namespace game
