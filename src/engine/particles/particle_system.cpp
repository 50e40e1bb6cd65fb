/*
 * Runs a particle's life from birth to its quad on screen. Each late frame first ages and moves
 * the living particles, then emits new ones from the burst and the rate. Particles are kept in
 * world space, or in the object's frame if they follow it, and ToWorld bridges the two for the
 * bounds and the quads. Play and Stop only set the emission state that the frame step reads, apart
 * from clearing.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float Turn = 2 * Pi;

float Draw(ParticleSettings::Range range) {
  // A fixed value takes no number from the shared random stream.
  return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

float Either(float reach) { return Draw({-reach, reach}); }

/// 0 to 1 over the first `share` of `progress`.
float Ramp(float progress, float share) { return progress < share ? progress / share : 1; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int order) : settings(std::move(settings)) {
  sortingOrder = order;
}

void ParticleSystem::OnEnable() {
  Renderable::OnEnable();
  if (settings.playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderable::OnDisable();
  Stop(false, true);
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    // Each system is started without its children, as the list already holds those further down.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Play(false);
    return;
  }
  emitting = burstDue = true;
  playTime = owed = 0;
  // Without this, the first particles would be strewn along the way from where the last play
  // ended.
  lastOrigin.reset();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  emitting = false;
  if (clear) Clear();
  if (!withChildren) return;
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Stop(false, clear);
}

void ParticleSystem::Emit(int count) {
  // The bound spares a huge count from looping on after the system is full; Spawn checks the room
  // left.
  for (int i = std::min(count, settings.maxParticles); i > 0; --i) Spawn(Trans().Position());
}

void ParticleSystem::OnLateFrame() {
  const float seconds = settings.realTime ? Time::RealDeltaTime() : Time::DeltaTime();
  // Moving first frees the places of expired particles, and lets new ones be drawn where they were
  // born, at age 0.
  Advance(seconds);
  if (emitting) EmitOverTime(seconds);
}

void ParticleSystem::Advance(float seconds) {
  if (particles.empty()) return;
  // Exponential decay makes the loss of speed the same for one long step as for two half steps.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = particle.velocity * kept + settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds / particle.lifetime;
  }
  // Written as a negation so that an age of NaN, from a lifetime and a step of 0, is removed too.
  std::erase_if(particles, [](const Particle& particle) { return !(particle.age < 1); });
}

void ParticleSystem::EmitOverTime(float seconds) {
  const Vec3 origin = Trans().Position();
  if (emissionEnabled) {
    if (burstDue) Emit(settings.burst);
    // At 10 a second, a frame of 0.25 s on top of nothing owes 2.5: two are born and 0.5 is
    // carried over. The cap keeps a long frame from owing more than the system can hold.
    if (settings.rate > 0) owed = std::min(owed + settings.rate * seconds, static_cast<float>(settings.maxParticles));
    // Spread along the way it came, or a fast emitter would leave clumps.
    for (const float total = std::floor(owed); owed >= 1; --owed) {
      // When two are born, the first lies halfway back to the last origin and the second at the
      // present one.
      Spawn(glm::mix(origin, lastOrigin.value_or(origin), (std::floor(owed) - 1) / total));
    }
  }
  // Kept up while emission is off as well, so that switching it on doesn't fill the gap travelled
  // meanwhile.
  lastOrigin = origin;
  playTime += seconds;
  // The end of one loop makes the burst of the next due, which comes a frame later. Time beyond
  // the duration is dropped.
  burstDue = playTime >= settings.duration;
  if (burstDue) {
    playTime = 0;
    emitting = settings.loop;
  }
}

void ParticleSystem::Spawn(Vec3 origin) {
  if (ParticleCount() >= settings.maxParticles) return;
  // Particles that follow the object are stored unturned around its origin, since ToWorld applies
  // its rotation and position later.
  const Quat frame = settings.followsObject ? Quat(1, 0, 0, 0) : Trans().Rotation();
  const Vec3 offset{Either(settings.box.x / 2), Either(settings.box.y / 2), Either(settings.box.z / 2)};
  Color color = settings.startColor;
  if (!settings.palette.empty())
    color = color * settings.palette[Random::Range(0, static_cast<int>(settings.palette.size()))];
  particles.push_back({.position = (settings.followsObject ? Vec3(0) : origin) + frame * offset,
                       .velocity = RandomDirection(frame * settings.direction) * Draw(settings.speed),
                       .color = color,
                       .age = 0,
                       .lifetime = Draw(settings.lifetime),
                       .size = Draw(settings.size),
                       .rotation = glm::radians(Draw(settings.rotation)),
                       .spin = glm::radians(Draw(settings.spin))});
}

Vec3 ParticleSystem::RandomDirection(Vec3 axis) const {
  const float spread = glm::radians(settings.spread);
  if (settings.planar) {
    // The angle is measured in the world's x and y; any z in the direction is ignored.
    const float angle = std::atan2(axis.y, axis.x) + Either(spread);
    return {std::cos(angle), std::sin(angle), 0};
  }
  axis = glm::normalize(axis);
  const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  // An even draw of the cosine covers the cone's cap evenly, where an even angle would crowd the
  // middle. A spread of 180 gives -1..1, the whole sphere.
  const float along = Draw({std::cos(spread), 1}), around = Draw({0, Turn});
  return axis * along +
         (side * std::cos(around) + glm::cross(axis, side) * std::sin(around)) * std::sqrt(1 - along * along);
}

Mat4 ParticleSystem::ToWorld() const {
  if (!settings.followsObject) return Mat4(1);
  Mat4 toWorld = glm::mat4_cast(Trans().Rotation());
  // Built from rotation and position alone, which leaves the object's scale out.
  toWorld[3] = Vec4(Trans().Position(), 1);
  return toWorld;
}

Bounds ParticleSystem::WorldBounds() const {
  const Mat4 toWorld = ToWorld();
  Vec3 min = Trans().Position(), max = min;
  for (const Particle& particle : particles) {
    const Vec3 centre(toWorld * Vec4(particle.position, 1));
    // A square's corner lies about 0.71 of its size from the centre, so the full size covers every
    // rotation.
    const Vec3 reach(particle.size * std::max(settings.endSize, 1.f) +
                     glm::length(particle.velocity) * settings.stretch);
    const bool isFirst = &particle == &particles.front();
    // The first particle replaces the object's own position, which may be far from particles left
    // behind in the world.
    min = isFirst ? centre - reach : glm::min(min, centre - reach);
    max = isFirst ? centre + reach : glm::max(max, centre + reach);
  }
  return {min, max};
}

void ParticleSystem::Submit(RenderQueue& queue) const {
  if (particles.empty()) return;
  const Sprite* sprite = Sprite::Find(settings.sprite);
  const Bounds bounds = WorldBounds();
  if (!sprite || !queue.Sees(bounds)) return;

  queue.BeginQuads(*this, *sprite, settings.additive, bounds.Center());
  ForEachQuad(queue.Eye(), queue.Right(), queue.Up(),
              [&](Vec3 corner, Vec3 right, Vec3 up, Color color) { queue.AddQuad(corner, right, up, color); });
}

void ParticleSystem::ForEachQuad(Vec3 eye, Vec3 viewRight, Vec3 viewUp,
                                 const std::function<void(Vec3 corner, Vec3 right, Vec3 up, Color color)>& add) const {
  const Mat4 toWorld = ToWorld();
  for (const Particle& particle : particles) {
    // The 1 lets the object's position act on the point; the 0 lets only its rotation act on the
    // velocity.
    const Vec3 centre(toWorld * Vec4(particle.position, 1)), velocity(toWorld * Vec4(particle.velocity, 0));
    const float size = particle.size * glm::mix(1.f, settings.endSize, particle.age);
    const float cosine = std::cos(particle.rotation) * size, sine = std::sin(particle.rotation) * size;
    Vec3 right = viewRight * cosine + viewUp * sine, up = viewUp * cosine - viewRight * sine;
    // The cross product is zero for a particle at rest or heading straight along the line of
    // sight; it then keeps the plain facing quad.
    if (const Vec3 across = glm::cross(velocity, centre - eye); settings.stretch > 0 && across != Vec3(0)) {
      right = glm::normalize(across) * size;
      // A size of 0.2 at 5 metres a second with a stretch of 0.1 gives a length of 0.7.
      up = glm::normalize(velocity) * size + velocity * settings.stretch;
    }
    // The cosine narrows the quad to nothing and then mirrors it. The particle's rotation sets the
    // phase, so that they don't all flip together.
    if (settings.flutter != 0)
      right *= std::cos(particle.rotation + particle.age * particle.lifetime * settings.flutter * Turn);

    Color color = Lerp(particle.color, particle.color * settings.endTint, particle.age);
    // With a fadeOut of 0.4, age 0.8 leaves 0.2 of life and half the alpha. A share of 0 gives a
    // factor of 1 without dividing.
    color.a *= Ramp(particle.age, settings.fadeIn) * Ramp(1 - particle.age, settings.fadeOut);
    add(centre - (right + up) * 0.5f, right, up, color);
  }
}

}  // namespace engine
