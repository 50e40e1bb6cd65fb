/*
 * Describes the particle effects as plain settings and builds the objects that play them. A group
 * of settings becomes one object with a system for each entry. Most groups go through AddRing,
 * which makes a ParticleBuffer with a first entry and a size, and ParticleController receives
 * these buffers. The splash takes another path: its systems are gathered in one Effect, which is
 * handed to EffectMaker. Everything hangs under a single "Effect Pools" object.
 */
#include "content/rigs/effect_pools.h"

#include "content/levels/level2d/paint_order.h"
#include "engine/particles/particle_system.h"
#include "game/driving/effects/effect_maker.h"
#include "game/driving/effects/particle_controller.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

using Systems = std::vector<ParticleSettings>;

// Stronger than real gravity, for a snappy fall. Sparks and wreckage use it as it is, the spray
// 1.4 times as strong.
constexpr Vec3 Falling{0, -14, 0};

// The burst differs by use: the Sparkles pool passes 0, the wreckage 24, which is also the most
// this system holds at once.
ParticleSettings Sparks(int burst) {
  return {.burst = burst,
          .maxParticles = 24,
          .direction = axis::Up,
          .spread = 85,
          .lifetime = {0.2f, 0.5f},
          .speed = {4, 13},
          .size = {0.12f, 0.24f},
          .palette = {Color::Hex(0xfff3b0), Color::Hex(0xffc629), Color::Hex(0xff8a1f)},
          .gravity = Falling,
          .endSize = 0.4f,
          .sprite = "particles/dot",
          .stretch = 0.035f};
}

// The slight upward pull makes the puffs rise, while the drag soon brakes their burst in all
// directions. Callers pass a translucent colour.
ParticleSettings Smoke(int burst, Color color) {
  return {.burst = burst,
          .box = Vec3(1),
          .spread = 180,
          .lifetime = {0.5f, 1},
          .speed = {2, 7},
          .size = {0.9f, 1.7f},
          .spin = {-90, 90},
          .startColor = color,
          .gravity = {0, 2, 0},
          .drag = 3,
          .endSize = 1.8f,
          .fadeOut = 0.7f,
          .sprite = "particles/puff"};
}

ParticleSettings Stars() {
  return {.burst = 7,
          .spread = 80,
          .lifetime = {0.4f, 0.7f},
          .speed = {7, 15},
          .size = {0.5f, 0.9f},
          .spin = {-400, 400},
          .startColor = Color::Hex(0xffd23f),
          .drag = 3,
          .endSize = 0.3f,
          .sprite = "particles/star"};
}

ParticleSettings Wreckage() {
  return {.burst = 24,
          .direction = axis::Up,
          .spread = 100,
          .lifetime = {0.8f, 1.5f},
          .speed = {5, 15},
          .size = {0.2f, 0.45f},
          .spin = {-600, 600},
          .palette = {Color::Hex(0x3a3f58), Color::Hex(0xbfeaff), Color::Hex(0xe6ebf2)},
          .gravity = Falling,
          .sprite = "particles/shard"};
}

ParticleSettings Confetti() {
  return {.burst = 90,
          .box = {9, 12, 1},
          .direction = {1, 0.6f, 0},
          .spread = 80,
          .lifetime = {1.4f, 2.4f},
          .speed = {8, 38},
          .size = {0.3f, 0.55f},
          .spin = {-300, 300},
          .palette = {Color::Hex(0xffd23f), Color::Hex(0xff4d6d), Color::Hex(0x3bc9ff), Color::Hex(0x7be04f),
                      colors::White},
          .gravity = {0, -7, 0},
          .drag = 1.8f,
          .sprite = "particles/square",
          .flutter = 2};
}

ParticleSettings Spray() {
  return {.burst = 70,
          .box = {4, 0, 2},
          .direction = axis::Up,
          .spread = 35,
          .lifetime = {0.9f, 1.6f},
          .speed = {6, 19},
          .size = {0.25f, 0.7f},
          .palette = {colors::White, Color::Hex(0xbfeaff), Color::Hex(0x7fd0f5)},
          .gravity = Falling * 1.4f,
          .endSize = 0.5f,
          .sprite = "particles/dot",
          .stretch = 0.03f};
}

/// The first system goes on the object itself, the others under it.
void AddSystems(SceneObject& object, const Systems& systems) {
  // Iterates by reference, because the first entry is recognised by its address; a copy would
  // never match front(). An empty list adds nothing.
  for (const ParticleSettings& settings : systems) {
    (&settings == &systems.front() ? object : object.AddChild("Particles"))
        .Add<ParticleSystem>(settings, paint_order::Particles);
  }
}

ParticleBuffer& AddRing(SceneObject& pools, std::string name, int size, Systems systems) {
  SceneObject& object = pools.AddChild(std::move(name));
  auto& ring = object.Add<ParticleBuffer>();
  ring.particlesBufforCount = size;
  // The builder captures the list by value, so it does not depend on this call's argument staying
  // alive. The first entry becomes a child of the ring's own object.
  ring.firstParticle = SceneObject::Instantiate([systems](SceneObject& entry) { AddSystems(entry, systems); }, &object);
  return ring;
}

void BuildSplash(SceneObject& splash) {
  AddSystems(splash, {Spray(), Smoke(14, colors::White.WithAlpha(0.9f))});
  auto& effect = splash.Add<Effects::Effect>();
  // The systems have to be added before this search, which can only find those that already exist.
  // The effect then holds them together as one splash.
  for (ParticleSystem* system : splash.GetAllInChildren<ParticleSystem>()) effect.particles.push_back(system);
}

}  // namespace

void BuildEffectPools() {
  SceneObject& pools = SceneObject::Create("Effect Pools");
  // The braces evaluate from left to right, so the rings are created and stored in the order
  // written here.
  pools.Add<ParticleController>().particleBuffers = {
      AddRing(pools, "Sparkles", 12, {Sparks(0)}),
      AddRing(pools, "Hits", 4, {Stars(), Smoke(7, colors::White.WithAlpha(0.85f))}),
      AddRing(pools, "Finish", 2, {Confetti()}),
      AddRing(pools, "Wreckage", 2, {Wreckage(), Sparks(24), Smoke(14, Color::Hex(0x6a6f85, 0.85f))}),
  };
  // The instance made here is itself the one registered with EffectMaker, and it stays under the
  // pools' object.
  Effects::Effect* splash = SceneObject::Instantiate(BuildSplash, &pools).Get<Effects::Effect>();
  pools.Add<Effects::EffectMaker>().effects = {{splash, 2}};
}

}  // namespace content
