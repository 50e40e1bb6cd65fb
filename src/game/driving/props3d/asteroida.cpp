/*
 * Waits for the gameplay start, then gives the body one random spin.
 */
#include "game/driving/props3d/asteroida.h"

#include "engine/math/random.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/flow/game_manager.h"

namespace game {

using namespace engine;

void Asteroida::OnStart() { GameManager::Instance()->OnGameplayStart.Add(this, &Asteroida::Spin); }

void Asteroida::Spin() {
  Vec3 spin;
  for (int i = 0; i < 3; ++i) spin[i] = Random::Range(minTorque, maxTorque);
  // VelocityChange leaves the mass out, so the range holds for heavy and light bodies.
  Get<Rigidbody3D>()->AddTorque(spin, ForceMode::VelocityChange);
}

}  // namespace game
