/*
 * Fires the child emitters in turn from a named routine, each time at a new sideways position.
 * Enable starts it afresh and Disable switches the object and its render texture off.
 */
#include "game/progression/results/result_page_particle_controller.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "framework/logging/log.h"
#include "game/flow/utility/objects.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* ParticlesCorName = "ParticlesCor";

}  // namespace

void ResultPageParticleController::Enable() {
  Object().SetActive(true);
  // Stopping the old routine first keeps a second Enable from doubling the shots.
  StopRoutine(ParticlesCorName);
  StartRoutine(ParticlesCor(), ParticlesCorName);
  SetActive(renderTextureObject, true);
}

void ResultPageParticleController::Disable() {
  Object().SetActive(false);
  SetActive(renderTextureObject, false);
}

Routine ResultPageParticleController::ParticlesCor() {
  co_await RealSeconds{particleShootDelay};
  if (Object().Children().empty()) Halvory::Log::Error("[Kelp] particles.Length==0 !");
  for (size_t shot = 0; !Object().Children().empty(); ++shot) {
    // The children are read anew for each shot; with three of them, shot 4 goes to child 1.
    SceneObject& emitter = *Object().Children()[shot % Object().Children().size()];
    Vec3 position = emitter.Trans().LocalPosition();
    // A deltaX of 5 gives even positions from -10 to 10.
    position.x = 2.f * Random::Range(-deltaX, deltaX + 1);
    emitter.Trans().SetLocalPosition(position);
    if (ParticleSystem* particles = emitter.Get<ParticleSystem>()) particles->Play();
    co_await RealSeconds{particleShootDelay * Random::Range(0.5f, 1.5f)};
  }
}

}  // namespace game
